#pragma once
// Animates and releases the popups, income and emoji alike, on the engine's scaled frame time: each
// rises from its start to its finish, scales and fades along the two curves over its life, and in
// the first frame its time reaches its duration it goes back to its pool and its entity ends. Only
// a popup that raised the income popups' count lowers it. Until MIncomeText and MPool are resolved
// the popups stand still; when they never come it says so once and stays idle.
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"
#include "game/config/AnimationCurve.h"
#include "game/world/LightSystem.h"

namespace game {

class MIncomeText;
class MPool;

class LSIncomeText : public tessmark::MBWithLog, public LightSystem {
public:
    // Scene values: uniform scale and alpha over the life fraction.
    AnimationCurve TextPopupSizeCurve;
    AnimationCurve TextPopupAlphaCurve;

    void Init(LightSystemGroup& group) override;
    void Run(LightSystemGroup& group) override;

private:
    engine::Task<void> ResolveManagers();

    MIncomeText* _mIncomeText = nullptr;
    MPool* _mPool = nullptr;
    bool _resolving = false;
    bool _reportedMissing = false;
};

} // namespace game
