#pragma once
// The map component of a continent: its scene data (names, camera values, counts, the objects of its
// looks) and its live State. When created it hides its map (ActiveGO) and shows its cover
// (InactiveGO), so none of its map entities register before the continent becomes Active; the
// continent system then drives State and the looks. Links are checked handles: a map object that is
// destroyed reads as missing. Set the fields before the object is first active (the builder does).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/EntityComponent.h"
#include "game/map/CitiesByIdDictionary.h"
#include "game/map/ContinentState.h"

#include <string>
#include <vector>

namespace game {

class CArea;

class CContinent : public tessmark::EntityComponent<CContinent> {
public:
    int UniqueID = -1;                 // key of its save record and of LastSelectedContinent
    std::string Name;                  // analytics and notification channels
    std::string LocalizedName;         // key of the name shown on the selection screen
    bool ComingSoon = false;           // shown, not playable; its record is not loaded
    engine::ReactiveProperty<ContinentState> State{ContinentState::Active};

    engine::Handle<engine::GameObject> ActiveGO;       // parent of regions, areas, cities and roads
    engine::Handle<engine::GameObject> InactiveGO;     // the flat cover shown while not played
    engine::Handle<engine::SpriteRenderer> InactiveSR; // the cover's sprite, whose colour is faded
    engine::Handle<engine::SpriteMask> InactiveSM;     // mask of the progress fill, on in Preview only
    engine::Handle<engine::Transform> ProgressFillParent; // vertical scale 0..1 = connected share
    engine::Handle<engine::SpriteRenderer> ProgressFillSR;
    engine::Handle<engine::GameObject> CountryBordersParent;
    engine::Handle<engine::GameObject> OuterCollidersParent; // the sea's collider; on only while Active

    engine::Vector2 MinMaxZoomSize;    // smallest (x) and largest (y) camera size while playing
    float DefaultZoom = 5.0f;          // camera size after launching the continent
    engine::Rect CameraBoundsRect;     // the camera view stays inside it
    float ObjectsScale = 1.0f;         // divides road prices, multiplies car speeds and sizes
    engine::Handle<CArea> StartArea;   // open at the start; its region counts as started
    // The country border lines, coloured by the colour scheme.
    std::vector<engine::Handle<engine::LineRenderer>> CountryBorderSRs;
    engine::Handle<engine::Transform> SelectionCentrePosition; // camera target on the selection screen
    float SelectionZoom = 50.0f;

    // Sizes of the map; the save record's arrays are sized from them. CitiesCount is the completion target.
    int CountriesCount = -1;
    int RegionsCount = -1;
    int AreasCount = -1;
    int CitiesCount = -1;
    CitiesByIdDictionary CitiesById;

    engine::CompositeDisposable AnimationDisposable;           // state animations
    engine::CompositeDisposable AreasForUnlockCountDisposable; // level-to-slot binding while Active

protected:
    void OnComponentCreation() override;
};

} // namespace game
