#pragma once
// Turns a continent map (game/map/model) into its scene objects: the continent with its regions,
// countries, areas and cities, their sprites, the colliders the road building and the camera cast
// against, the unlock buttons, the city name plates, the country border lines, the cover shown
// while the continent is not played and the sea around it. Laid out as:
//
//   <Name>                    CContinent
//     Map (ActiveGO)          hidden until the continent is Active
//       Region <id>           CRegion, with its key button (CAreaUnlock, layer MapButtons)
//         Country <id>        CCountry
//           Area <id>         CArea, at its unlock button's point: Fill, Outline, Decor, Blocker
//                             (ClosedAreas), Unlock (CAreaUnlock, MapButtons), and its cities:
//             City <id>       CCity, CClickable, CDraggable, CHoverable, CCityName, circle
//                             collider (Cities): WhiteCircle, Building, Selection, Name
//       Lakes                 the blockers' sprites
//     Cover (InactiveGO)      the flat cover, its mask and the progress fill
//     Borders                 CountryBordersParent: one line per border between two countries
//     OuterColliders          the sea (everything outside the coast) and the blockers, layer Water
//     SelectionCentre         the camera's target on the selection screen
//
// The root is built inactive and activated last, so every component is created with its fields
// already set (CContinent hides its map when created). Colours are the first look only (MapPalette);
// the colour scheme takes over once the map systems run. The builder takes only a ValidContinentMap,
// so every id and reference it follows was checked, once, by the validator.
#include "engine/core/Scene.h"
#include "framework/core/ObjectTemplate.h"
#include "game/map/MapPalette.h"
#include "game/map/model/ContinentMap.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/map/model/ValidContinentMap.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Sprite;
}

namespace game {

class CContinent;
class CitySkin;
class CPairedRoad;
struct SkinsConfig;

struct ContinentSceneSettings {
    // Area fills and outlines, lakes and the cover are meshes: sharp at every zoom.
    float OutlineWidth = 0.16f;         // world units
    float BorderWidth = 0.14f;
    // Cities' white circles are drawn by the light world's instancing; without it their sprites draw.
    bool DrawCityCirclesViaInstancing = true;
    bool CityNames = true;              // the names' text is rendered at build time
    // The city skin whose grade-1 pictures the buildings show at build time; without one they show
    // nothing until the city view puts on the player's skin.
    std::shared_ptr<const CitySkin> BuildingSkin;
    float SeaMargin = 4.0f;             // how far the sea's collider reaches beyond the coast's bounds
    MapPalette Palette = MapPalette::Default();
};

class ContinentSceneBuilder {
public:
    // Fixed depths: a smaller z is drawn on top when sorting orders are equal. The area view moves an
    // open area's outline to 3.5 so it lies over the locked neighbours' outlines at 4.
    static constexpr float kOutlineZ = 4.0f;
    enum SortingOrders {
        kFillOrder = 10,
        kOutlineOrder = 11,
        kLakeOrder = 12,
        kDecorOrder = 13,
        kBorderOrder = 20,
        kSelectionOrder = 29,
        kRoadOrder = 25,
        kCarOrder = 27, // over the lanes, under the city circles they drive into
        kRoadSelectionOrder = 24,
        kCircleOrder = 30,
        kBuildingOrder = 31,
        kNamePlateOrder = 34,
        kNameOrder = 35,
        kButtonOrder = 36,
        kButtonLabelOrder = 37,
        kCoverOrder = 50,
        kProgressFillOrder = 51,
    };

    struct FolderResult {
        std::vector<CContinent*> Continents; // by continent id
        std::vector<std::string> Errors;     // one entry per refused file
    };

    explicit ContinentSceneBuilder(ContinentSceneSettings settings = {});
    ~ContinentSceneBuilder();
    ContinentSceneBuilder(const ContinentSceneBuilder&) = delete;
    ContinentSceneBuilder& operator=(const ContinentSceneBuilder&) = delete;

    // The continent's root component.
    CContinent* Build(const ValidContinentMap& map, engine::Scene* scene = nullptr);

    // Loads every continent file of the folder and builds each that loads; a refused or missing file is
    // skipped with its error and the others are still built. With the skins, a city whose sprite
    // variation some city skin lacks refuses its file too.
    FolderResult BuildFolder(const std::filesystem::path& folder, engine::Scene* scene = nullptr,
                             const SkinsConfig* skins = nullptr);

    // Per sprite-set colour, the sprite variations that every city skin offers (a skin for all colours
    // counts for each).
    static ContinentMapValidator::CityVariations CityVariationsOf(const SkinsConfig& skins);

    // The pooled road's template, inactive: its two lane squares, its selection sprite and its tap
    // collider (layer RoadClicks, on a child of the road object, as the camera's road taps expect).
    // The road behaviour lays them out; the parts carry no scale or rotation of their own.
    CPairedRoad* BuildRoadTemplate(engine::GameObject* parent = nullptr, engine::Scene* scene = nullptr) const;
    // The same road as a pool template named "Road" (the name CoreConfig::RoadPrefab gives).
    static tessmark::ObjectTemplate RoadObjectTemplate(const MapPalette& palette = MapPalette::Default());

    const ContinentSceneSettings& Settings() const { return _settings; }
    // The shared material the map camera drives; the borders built after this read it.
    void SetBorderMaterial(std::shared_ptr<const engine::Material> material) { _borderMaterial = std::move(material); }

private:
    struct SharedSprites;
    class Assembly;
    ContinentSceneSettings _settings;
    std::unique_ptr<SharedSprites> _sprites;
    std::shared_ptr<const engine::Material> _borderMaterial;
};

} // namespace game
