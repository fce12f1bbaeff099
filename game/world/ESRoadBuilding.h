#pragma once
// Roads are built by dragging a finger from one city to another. For every movement of the finger
// this system casts the finger's path against the cities and the blockers, draws it with its
// selection lines (the building colour, or the blocked colour over a closed area or, under the chain
// rule, water), prices the pieces the path would add (pairs already joined cost nothing) and shows
// the price over the target city. On release it pays once and has the road builder build one road
// for every neighbouring pair on the path that is not yet joined; a city reached for the first time
// gets grade 1 and counts as connected.
//  - chain rule (FeaturesConfig::EnableRoadsRestrictionsRemoval off): every city the path passes
//    through, in order; direct rule (on): only the start and the target city.
//  - A second finger stops the drag's drawing; a release with two fingers builds nothing.
//  - An advertisement that starts ends a drag in progress without building anything.
//  - Each drag event uses preallocated buffers (16 hits, 16 cities, 2 line points); a path that
//    meets more cities than the lines allow is cut to the nearest and logged as "! -> {0}".
//  - Without selection lines it logs why when enabled and builds nothing.
// The selection lines are the line renderers of this object's direct children; they share one
// material, whose colour and "_MainTex" texture scale they all follow.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CCity.h"
#include "game/map/CDraggable.h"
#include "game/map/CHoverable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class PointerEventData;
}

namespace tessmark {
class UIManager;
}

namespace game {

class MAds;
class MCamera;
class MConfig;
class MData;
class MMeta;
class MMissions;
class MRoadBuilder;
class MSound;
class UIPCityUpgradePopup;
class UIPCostPopup;

class ESRoadBuilding : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CCity, CDraggable, CHoverable> {
public:
    static constexpr int HIT_BUFFER_SIZE = 16;
    // A price above this counts a paid release for the "cities in one go" missions.
    static constexpr double MISSION_COST_THRESHOLD = 50.0;
    // Selection lines sit in front of the map.
    static constexpr float LINE_Z = -5.0f;

    struct SceneValues {
        uint32_t CitiesLM = 0;
        uint32_t BlockerAsClosedStateAndWaterLM = 0;
        uint32_t BlockerAsClosedStateLM = 0;
        float LineOffset = 0.575f;
        float CircleCastSize = 0.15f;
    };
    void SetUp(const SceneValues& values);

    bool CheckIfDisconnected(const CCity& startCity, const CCity& targetCity) const;
    void SetSelectionPoint(engine::LineRenderer& line, engine::Vector3 start, engine::Vector3 end, bool snapped,
                           bool isNotBlocked);
    void TurnOffSelection();
    void ApplyContinentScale(float scale);
    void SpawnRoad(CCity& startCity, CCity& endCity);

    void BindSelectCity(CCity& city);
    void BindDeselectCity(CCity& city);
    void BindBeginDrag(engine::PointerEventData& pointer, CCity& city);
    void BindDrag(engine::PointerEventData& pointer, CCity& city);
    void BindEndDrag(CCity& city);

    // What a test or the bench reads of the current path.
    int HitSize() const { return _hitSize; }
    double CurrentCost() const { return _currentCost; }
    bool RoadIsBlocked() const { return _roadIsBlocked; }
    CCity* CityDraggedFrom() const { return _cityDraggedFrom.Get(); }
    size_t SelectionLineCount() const { return _selectionLines.size(); }
    const std::shared_ptr<engine::Material>& LinesMaterial() const { return _linesMaterial; }

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    // The release's clean-up: the popup hidden, no target, no drag, no selection.
    void EndDrag();
    bool DirectRule() const;
    void ComputeCost();
    void HideCostPopup();
    static CCity* CityOf(const engine::RaycastHit2D& hit);

    uint32_t _citiesLM = 0;
    uint32_t _blockerAsClosedStateAndWaterLM = 0;
    uint32_t _blockerAsClosedStateLM = 0;
    float _lineOffset = 0.575f;
    float _circleCastSize = 0.15f;
    std::vector<engine::Handle<engine::LineRenderer>> _selectionLines;
    std::shared_ptr<engine::Material> _linesMaterial;

    engine::Handle<MCamera> _mCamera;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MAds> _mAds;
    engine::Handle<MSound> _mSound;
    engine::Handle<tessmark::UIManager> _uiManager;
    engine::Handle<MRoadBuilder> _mRoadBuilder;
    engine::Handle<MMissions> _mMissions;
    engine::Handle<UIPCostPopup> _costPopup;
    engine::Handle<UIPCityUpgradePopup> _cityUpgradePopup;

    engine::Handle<CCity> _cityDraggedFrom;
    engine::Handle<CCity> _selectedCity;
    int _hitSize = 0;
    std::vector<engine::RaycastHit2D> _hitResults;
    std::vector<engine::RaycastHit2D> _blockerHits;
    std::array<engine::Handle<CCity>, HIT_BUFFER_SIZE> _hitResultsCities;
    double _currentCost = 0.0;
    std::vector<engine::Vector3> _linePoints;
    bool _roadIsBlocked = false;
    float _selectionCurveDefaultWidth = 0.0f;
    float _selectionCurveDefaultTiling = 1.0f;
    float _selectionDefaultLineOffset = 0.575f;
    float _selectionDefaultCircleCastSize = 0.15f;
};

} // namespace game
