/*
 * Puts the gameplay window together and decides at each show which extra panels come with it. The
 * template fixes the panels that accompany every show, OnCreation waits for the three managers,
 * and OnShowBegin then opens or postpones the rest from their data. Level-gated panels go through
 * OpenAtLevel, which opens now or leaves a one-time subscription on the total of levels gained.
 * The shows are started and not awaited, so they overlap.
 */
#include "game/screens/UIWGameplay.h"

#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIPDailyRewardsButton.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPSettingsButton.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/screens/UIPMiniMissions.h"
#include "game/screens/UIPNoAdsButton.h"
#include "game/screens/UIPShopButton.h"
#include "game/screens/UIPStarterPackOfferButton.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "game/screens/UIPAdBreakButton.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {
namespace {
// Wraps the asynchronous show in a plain void function, so that &Open<P> fits the
// std::function<void()> that OpenAtLevel takes.
template <class P>
void Open() {
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<P>(true));
}
} // namespace

tessmark::ObjectTemplate UIWGameplay::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* window = root.AddComponent<UIWGameplay>();
        window->AddAccompanyingPanel<UIPInGameTopPanel>();
        window->AddAccompanyingPanel<UIPSettingsButton>();
        window->AddAccompanyingPanel<UIPNoAdsButton>();
    };
    return result;
}

// The window can be destroyed during any of the three waits, so the results stay in locals and the
// handle is tested before a member is touched. Until the last manager has arrived all three fields
// stay empty, which is why the show code tests them.
engine::Task<void> UIWGameplay::OnCreation() {
    engine::Handle<UIWGameplay> self(this);
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mMeta = meta;
    _mData = data;
    _mConfig = config;
}

void UIWGameplay::OnShowBegin() {
    ShowOrBindShowDelayedPanels();
    MMeta* meta = _mMeta.Get();
    MData* data = _mData.Get();
    // Tested only now: while the window stays shown the economy shows the booster timer when a
    // booster starts, and the starter-pack popup its button when it closes.
    if (meta != nullptr && meta->TimeTillBoosterEnds.Value().count() > 0)
        ShowIfRegistered(tessmark::TypeKey::Of<UIPBoosterTimer>());
    if (data != nullptr && data->StarterPackOfferStatus.Value() == StarterPackOfferStatusEnum::InProgress)
        ShowIfRegistered(tessmark::TypeKey::Of<UIPStarterPackOfferButton>());
}

// Without the configuration or the data no gate can be computed, so all the gated panels are
// skipped for this show; OnShowBegin still goes on to its own two tests.
void UIWGameplay::ShowOrBindShowDelayedPanels() {
    const CoreConfig* core = _mConfig ? _mConfig->Core() : nullptr;
    if (core == nullptr || !_mData) {
        LogError("The configuration or the player's data is missing; no gated panel is opened.");
        return;
    }
    const int total = _mData->TotalLevelsGained.Value();
    // A missing Dev section counts as the switch being off.
    const bool openFromStart = _mConfig->Dev() != nullptr && _mConfig->Dev()->OpenEuropeFromStart;

    // With a gate of 5 and a total of 3 the buttons wait for level 5; with the development switch
    // on they open at once.
    OpenAtLevel(core->ShowUpgradeButtonsFromLevel, total >= core->ShowUpgradeButtonsFromLevel || openFromStart,
                &Open<UIPUpgradeButtons>);
    // The development switch does not open the missions early.
    OpenAtLevel(core->MiniMissionsUnlockedFromLevel, !(total < core->MiniMissionsUnlockedFromLevel), &Open<UIPMiniMissions>);
    // The action may be kept until a later level, so it holds a handle and does nothing once the
    // window is gone.
    engine::Handle<UIWGameplay> self(this);
    OpenAtLevel(core->ShowDelayedUiPanelsFromLevel, total >= core->ShowDelayedUiPanelsFromLevel || openFromStart, [self] {
        if (self) self->OpenAllDelayedPanels();
    });
}

void UIWGameplay::OpenAtLevel(int level, bool openNow, std::function<void()> open) {
    // Returning here leaves no subscription behind; otherwise a panel opened early by the switch
    // would be opened again when the total reached its level.
    if (openNow) {
        open();
        return;
    }
    // For level 5 and totals 4, 6, 7 the filter drops 4, First passes 6 and ends the subscription,
    // and 7 has no effect. The level is captured by value because the filter runs after this
    // method has returned.
    ButtonsBindingsDisposables().Add(_mData->TotalLevelsGained.Where([level](const int& v) { return v >= level; })
                                         .First()
                                         .Subscribe([open = std::move(open)](const int&) { open(); }));
}

void UIWGameplay::OpenAllDelayedPanels() {
    Open<UIPShopButton>();
    Open<UIPDailyRewardsButton>();
    Open<UIPAdBreakButton>();
}

void UIWGameplay::ShowIfRegistered(tessmark::TypeKey type) {
    tessmark::UIManager* manager = tessmark::Managers::Resolve<tessmark::UIManager>();
    tessmark::UIEntity* entity = manager != nullptr ? manager->ResolveUIEntity(type) : nullptr;
    // A missing manager ends here too, under the same message as a missing entity.
    if (entity == nullptr) {
        LogError(fmt::format("{} is not registered; it is not shown with the gameplay window.", type.Name()));
        return;
    }
    tessmark::TaskExtension::RunParallel(entity->Show(true));
}

} // namespace game
