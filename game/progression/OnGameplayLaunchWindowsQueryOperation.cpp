/*
 * Runs the greeting popups in sequence as one awaited task. It first gathers every popup and
 * manager, then lets the away-income check open its popup and waits for that to close, and only
 * then decides on the daily rewards. Game mode is tested before each of the two stages, because
 * play can end while the first popup is up. The task finishes after the last popup has closed, so
 * a caller can treat its end as the end of the greeting.
 */
#include "game/progression/OnGameplayLaunchWindowsQueryOperation.h"

#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "game/core/MGameMode.h"
#include "game/progression/MDailyReward.h"
#include "game/save/MData.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPOfflineIncomePopup.h"
#include "game/world/MOfflineIncome.h"

namespace game {

engine::Task<void> OnGameplayLaunchWindowsQueryOperation::Run() {
    engine::Handle<OnGameplayLaunchWindowsQueryOperation> self(this);
    const engine::CancellationToken token = engine::Tasks::DestroyToken(this);
    UIPOfflineIncomePopup* awayPopup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPOfflineIncomePopup>();
    UIPDailyRewards* dailyPopup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPDailyRewards>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    MOfflineIncome* income = co_await tessmark::Managers::ResolveAsync<MOfflineIncome>();
    MDailyReward* daily = co_await tessmark::Managers::ResolveAsync<MDailyReward>();
    // The operation can be destroyed during any of the awaits above.
    if (!self) co_return;
    if (awayPopup == nullptr || dailyPopup == nullptr || data == nullptr || mode == nullptr || income == nullptr ||
        daily == nullptr) {
        LogError("A popup or manager the greeting needs did not come; nothing is shown");
        co_return;
    }
    // Handles notice when a popup or the mode manager is destroyed during the long waits, which a
    // raw pointer cannot.
    engine::Handle<UIPOfflineIncomePopup> away(awayPopup);
    engine::Handle<UIPDailyRewards> rewards(dailyPopup);
    engine::Handle<MGameMode> modeHandle(mode);
    if (mode->CurrentGameMode.Value() != GameMode::ContinentGameplay) co_return;

    income->CheckForActivation();
    // The waits below read the popups' handles in this frame by reference: a copy held by a
    // predicate would be destroyed a second time when a pending wait is cancelled.
    co_await engine::Tasks::Frames(2, token);
    // Read two frames after the check, so a popup opened by it has had time to report itself open.
    if (away && away->IsOpen.Value()) {
        co_await engine::Tasks::WaitWhile([&away] { return away && away->IsOpen.Value(); }, token);
        co_await engine::Tasks::Frames(2, token);
    }
    if (!modeHandle || mode->CurrentGameMode.Value() != GameMode::ContinentGameplay) co_return;
    if (!(daily->HasNotReceivedReward.Value() || (daily->IsTimeLeftLessThanForAd() && data->UpgradeTutorialCompleted.Value())))
        co_return;
    if (!rewards) co_return;
    co_await rewards->Show(true);
    co_await engine::Tasks::Frames(2, token);
    // A destroyed popup makes the predicate false, so the wait ends instead of hanging.
    co_await engine::Tasks::WaitWhile([&rewards] { return rewards && rewards->IsOpen.Value(); }, token);
    co_await engine::Tasks::Frames(2, token);
}

} // namespace game
