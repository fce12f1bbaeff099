/*
 * Advances each popup's clock, places and fades its text from that clock, and releases it when its
 * time is up. Init starts the wait for the two managers, and Run leaves the popups untouched until
 * both are there.
 */
#include "game/world/LSIncomeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/MPool.h"
#include "game/world/LCIncomeText.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"
#include "game/world/MIncomeText.h"

#include <algorithm>

namespace game {

void LSIncomeText::Init(LightSystemGroup& group) {
    (void)group;
    // Lets Run tell managers still awaited from managers that never came; only the second case is
    // logged.
    _resolving = true;
    tessmark::TaskExtension::RunParallel(ResolveManagers());
}

engine::Task<void> LSIncomeText::ResolveManagers() {
    engine::Handle<LSIncomeText> self(this);
    MIncomeText* incomeText = co_await tessmark::Managers::ResolveAsync<MIncomeText>();
    if (!self) co_return;
    MPool* pool = co_await tessmark::Managers::ResolveAsync<MPool>();
    if (!self) co_return;
    // Either may be null here; Run tests both.
    _mIncomeText = incomeText;
    _mPool = pool;
    _resolving = false;
}

void LSIncomeText::Run(LightSystemGroup& group) {
    if (_mIncomeText == nullptr || _mPool == nullptr) {
        // A popup could not be given back to its pool: they wait rather than leak.
        if (!_resolving && !_reportedMissing) {
            LogError("MIncomeText or MPool is not registered; popups are not animated or released");
            _reportedMissing = true;
        }
        return;
    }
    LightWorld& world = group.World();
    LightPool<LCIncomeText>& popups = world.GetPool<LCIncomeText>();
    const float dt = engine::Time::DeltaTime();
    world.Filter(LightWorld::Mask<LCIncomeText>(), 0, 512).ForEach([&](int entity) {
        LCIncomeText& p = popups.Get(entity);
        p.CurrentTravelTime += dt;
        // The fraction may pass 1 in the last frame: 2.1 of 2 seconds gives 1.05. The position is
        // clamped to the finish, while the curves receive 1.05 as it is.
        const float t = p.CurrentTravelTime / p.TravelTime;
        engine::Transform* text = p.TextT.Get();
        // The text object may be gone already; the clock still runs, so the count is lowered and
        // the entity ended on time.
        if (text != nullptr) {
            text->SetPosition(p.StartPos + (p.FinishPos - p.StartPos) * std::clamp(t, 0.0f, 1.0f));
            const float size = TextPopupSizeCurve.Evaluate(t);
            text->SetLocalScale({size, size, size});
        }
        if (engine::SpriteRenderer* sr = p.SR.Get()) sr->SetColor({p.StartColor.r, p.StartColor.g, p.StartColor.b, TextPopupAlphaCurve.Evaluate(t)});
        // A TravelTime of 0 gives infinity once time has passed, which ends the popup in that
        // frame.
        if (!(t >= 1.0f)) return;
        if (p.CountsAgainstCap) _mIncomeText->CurrentSpawnedTextCount -= 1;
        if (text != nullptr) _mPool->Despawn(text->GetGameObject(), _mPool->IncomeTextPool());
        // Comes last because p refers into the pool, where a removal moves another record into its
        // place. The filter is locked during ForEach, so deleting here does not disturb the
        // iteration.
        world.DelEntity(entity);
    });
}

} // namespace game
