#pragma once
// The look of every city of the played continent: its building by grade and city skin, its white
// circle (drawn by instancing unless the city says otherwise), its selection ring in the colour
// scheme's road-building colour, and the tap radius of its grade. A city's circle view in the light
// world follows its white circle at registration, every frame of the first second after it, and
// during grade changes; in between the stored matrix stands.
//
// A grade below 2 changes the look at once. From grade 2 on the change plays: the building shrinks
// (0.2 s) while the circle grows to its new size, the picture is swapped, the building grows past
// full size with the two curves crossed (0.35 s) and settles (0.15 s). Every grade plays it, the
// grade read at registration too; a change during a running animation starts from where it stopped.
// A stored city skin or colour scheme id the skins do not have keeps the current look (the lookup
// logs it).
#include "engine/core/Handle.h"
#include "framework/core/OnEntitySystem.h"
#include "game/config/AnimationCurve.h"
#include "game/map/CCity.h"

namespace game {

class MConfig;
class MData;
class MFastWorld;
struct SkinsConfig;

class ESCityView : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CCity> {
public:
    // Scene values: the building's x and y scale shape over each phase (0..1 in, 0..1 out).
    AnimationCurve CitySizeCurveX = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve CitySizeCurveY = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    static constexpr float kShrinkDuration = 0.2f;
    static constexpr float kGrowDuration = 0.35f;
    static constexpr float kSettleDuration = 0.15f;
    // The circle's scale of a grade (clamped to 0..5).
    static float CircleScaleForGrade(int grade);

    void CreateLCView(CCity& city);
    void UpdateLCView(CCity& city);
    void BindGradeChange(CCity& city, int grade);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    void SetBuildingSprite(CCity& city, int gradeIndex);

    const SkinsConfig* _skinsConf = nullptr;
    MFastWorld* _mFastWorld = nullptr;
    MData* _mData = nullptr;
    MConfig* _mConfig = nullptr;
};

} // namespace game
