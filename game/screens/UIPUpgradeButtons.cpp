/*
 * Runs the purchase of three upgrades, with each button's State deciding both what a tap does and
 * whether a repaint is needed. A showing starts with a forced repaint, then subscribes to the
 * money stream and binds the clicks. A tap either pays from the record or awaits a rewarded
 * advertisement, and both ways end in IncreaseUpgradeLevel followed by a forced repaint. Outside
 * the rework mode a timed routine also turns one unaffordable button into an offer and a timer
 * turns it back. OnCreation must have stored the managers before a showing can bind anything.
 */
#include "game/screens/UIPUpgradeButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/modules/MNetwork.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/ArgumentError.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/feedback/MSound.h"
#include "game/progression/MMissions.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIEUpgradeButton.h"
#include "game/screens/UIPAdBannerBackground.h"
#include "game/services/MAds.h"
#include "game/world/MMeta.h"

#include <string>

namespace game {
namespace {
// Above the banner band, the three side by side.
constexpr float kBottom = UIPAdBannerBackground::BAND_HEIGHT + 36.0f;
// Step from one button to the next: a button's width plus a gap of 40.
constexpr float kSpacing = UIEUpgradeButton::WIDTH + 40.0f;

// Has no exit of its own; SetUpUpgradeButtons puts the running routine into the showtime bag. The
// second wait lets an offer run out before the next cooldown starts: with a cooldown of 30 and a
// show time of 10, draws come at 30, 70 and 110 seconds. Taking the offer down again is the job of
// the timer in SetRandomButtonAds.
engine::Task<void> OfferCycle(UIPUpgradeButtons* panel, float cooldown, float showTime, engine::CancellationToken token) {
    while (true) {
        co_await tessmark::CorCol::Delay(cooldown, tessmark::TimeScaleType::UNSCALED).Run(token);
        panel->SetRandomButtonAds();
        co_await tessmark::CorCol::Delay(showTime, tessmark::TimeScaleType::UNSCALED).Run(token);
    }
}
} // namespace

tessmark::ObjectTemplate UIPUpgradeButtons::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPUpgradeButtons>();
        // The three land at -kSpacing, 0 and +kSpacing, so the middle one is centred.
        float x = -kSpacing;
        for (UpgradeButtonType type : {UpgradeButtonType::Speed, UpgradeButtonType::Income, UpgradeButtonType::Exp}) {
            panel->_upgradeButtons.emplace_back(type, UIEUpgradeButton::Create(&root, type, {x, kBottom}));
            x += kSpacing;
        }
    };
    return result;
}

// The panel can be destroyed during any of these awaits, so the results stay in locals and reach
// the members only after the handle has been checked.
engine::Task<void> UIPUpgradeButtons::OnCreation() {
    engine::Handle<UIPUpgradeButtons> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MSound* sound = co_await tessmark::Managers::ResolveAsync<MSound>();
    tessmark::MNetwork* network = co_await tessmark::Managers::ResolveAsync<tessmark::MNetwork>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MMissions* missions = co_await tessmark::Managers::ResolveAsync<MMissions>();
    if (!self) co_return;
    _mData = data;
    _mAds = ads;
    _mMeta = meta;
    _mSound = sound;
    _mNetwork = network;
    _mConfig = config;
    _mMissions = missions;
    // Stays null without a config, and SetUpUpgradeButtons then leaves the showing unbound.
    _coreConfig = config != nullptr ? config->Core() : nullptr;
}

UIEUpgradeButton* UIPUpgradeButtons::Button(UpgradeButtonType type) const {
    for (const auto& [t, button] : _upgradeButtons)
        if (t == type) return button;
    return nullptr;
}

// Without a config or its features this is false, which selects the timed offers.
bool UIPUpgradeButtons::Rework() const {
    const MConfig* config = _mConfig.Get();
    return config != nullptr && config->Features() != nullptr && config->Features()->EnableUpgradesForAdRework;
}

int UIPUpgradeButtons::GetUpgradeLevel(UpgradeButtonType type) const {
    const MData* data = _mData.Get();
    if (data == nullptr || data->CCData == nullptr) return 0;
    switch (type) {
    case UpgradeButtonType::Speed: return data->CCData->SpeedUpgradeLevel;
    case UpgradeButtonType::Income: return data->CCData->IncomeUpgradeLevel;
    case UpgradeButtonType::Exp: return data->CCData->ExpUpgradeLevel;
    }
    tessmark::ArgumentError::OutOfRange("type", static_cast<long long>(type));
    return 0;
}

// Asks for the level after the current one: at level 4 it is the cost of 5. Without MMeta the
// result is 0, which would read as affordable, so SetUpUpgradeButtons does not bind without it.
double UIPUpgradeButtons::NextLevelCost(UpgradeButtonType type) const {
    const MMeta* meta = _mMeta.Get();
    return meta != nullptr ? meta->CalculateUpgradeButtonCost(GetUpgradeLevel(type) + 1) : 0.0;
}

void UIPUpgradeButtons::OnShowBegin() { SetUpUpgradeButtons(); }

void UIPUpgradeButtons::SetUpUpgradeButtons() {
    if (!_mData || !_mMeta || _coreConfig == nullptr) return;
    _adInProgress = false;
    // Forced, because level or price may have changed while the state stayed the same, and because
    // an unforced pass would leave an earlier timed offer standing.
    UpdateAllUpgradeButtons(true);
    engine::CompositeDisposable& showtime = ShowtimeDisposables();
    showtime.Add(_mMeta.Get()->CCMoneyRx.Subscribe([this](const double&) { UpdateAllUpgradeButtons(false); }));
    for (const auto& [type, button] : _upgradeButtons) BindUpgradeButton(type, *button);
    // In the rework mode UpdateUpgradeButton itself chooses the advertisement look, so no draw is
    // needed.
    if (!Rework()) {
        const float cooldown = _coreConfig->UpgradeRewardedCooldown;
        const float showTime = _coreConfig->ShowUpgradeRewardedTime;
        tessmark::Routine cycle([this, cooldown, showTime](engine::CancellationToken token) { return OfferCycle(this, cooldown, showTime, token); });
        showtime.Add(cycle.StartOn(this));
    }
}

void UIPUpgradeButtons::UpdateAllUpgradeButtons(bool force) {
    for (const auto& [type, button] : _upgradeButtons) UpdateUpgradeButton(type, *button, force);
}

// Money decides first, then the mode and the network. At a price of 100, money of 120 gives
// Enough; money of 60 gives Ads in the rework mode while online, and NotEnough otherwise. Without
// force a view is set only when the state changes, so a caller that changed the level must pass
// force.
void UIPUpgradeButtons::UpdateUpgradeButton(UpgradeButtonType type, UIEUpgradeButton& button, bool force) {
    const bool rework = Rework();
    // A timed offer keeps its look through money changes, even once the level is affordable; only
    // a forced call or its timer ends it.
    if (!rework && button.State == UpgradeButtonState::Ads && !force) return;
    const MData* data = _mData.Get();
    if (data == nullptr || data->CCData == nullptr) return;
    const int level = GetUpgradeLevel(type);
    const double price = NextLevelCost(type);
    if (data->CCData->Money >= price) {
        if (button.State != UpgradeButtonState::Enough || force) button.SetEnoughView(level, price);
        return;
    }
    // Without a network manager the device counts as online.
    const bool offline = _mNetwork && _mNetwork.Get()->Status.Value() == tessmark::MNetwork::InternetStatus::NotReachable;
    if (!rework || offline) {
        if (button.State != UpgradeButtonState::NotEnough || force) button.SetNotEnoughView(level, price);
        return;
    }
    if (button.State != UpgradeButtonState::Ads || force) button.SetAdsView(level);
}

void UIPUpgradeButtons::BindUpgradeButton(UpgradeButtonType type, UIEUpgradeButton& button) {
    UIEUpgradeButton* b = &button;
    // State is read at the moment of the tap, so one binding serves all three looks and repaints
    // need no new subscription.
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(button.MainButton()).Subscribe([this, type, b](const engine::Unit&) {
        switch (b->State) {
        case UpgradeButtonState::Enough: {
            MData* data = _mData.Get();
            if (data == nullptr || data->CCData == nullptr) return;
            // Taken before the level rises, since afterwards the same call would return the price
            // of the following level. With 250 in the record and a price of 200, 50 remain.
            const double price = NextLevelCost(type);
            // The look may be a frame behind the record: the record's money decides.
            if (data->CCData->Money < price) {
                UpdateUpgradeButton(type, *b, true);
                return;
            }
            data->CCData->Money -= price;
            IncreaseUpgradeLevel(type);
            // The button may stay Enough while its level and price have changed, so this repaint
            // is forced. The others changed at most in what is affordable, and the unforced pass
            // covers that.
            UpdateUpgradeButton(type, *b, true);
            UpdateAllUpgradeButtons(false);
            return;
        }
        case UpgradeButtonState::NotEnough: return;
        case UpgradeButtonState::Ads:
            if (_adInProgress) return;
            tessmark::TaskExtension::RunParallel(UpgradeForAd(type, *b));
            return;
        }
        tessmark::ArgumentError::OutOfRange("State", static_cast<long long>(b->State));
    }));
}

// Both handles are taken before the await because the panel or the button may be gone when the
// advertisement ends; neither is touched until they have been checked.
engine::Task<void> UIPUpgradeButtons::UpgradeForAd(UpgradeButtonType type, UIEUpgradeButton& button) {
    engine::Handle<UIPUpgradeButtons> self(this);
    engine::Handle<UIEUpgradeButton> b(&button);
    _adInProgress = true;
    const bool earned = _mAds ? co_await _mAds.Get()->ShowRewarded(std::string(AD_PLACEMENT_PREFIX) + UpgradeButtonTypeName(type)) : false;
    if (!self || !b) co_return;
    // Released before the result is looked at, so an advertisement that earned nothing can be
    // tried again.
    _adInProgress = false;
    if (!earned) co_return;
    IncreaseUpgradeLevel(type);
    // Forced to get past the rule that keeps a timed offer; the offer's timer then finds another
    // state and does nothing.
    UpdateUpgradeButton(type, button, true);
    // The advertisement has been watched: the level reaches the disk now rather than with the next
    // save, so quitting right away neither loses it nor lets it be taken again.
    if (MData* data = _mData.Get()) data->SaveContinentData();
}

// Shared by both ways of buying: it neither takes money nor saves, which is left to the callers.
// Without a record it returns before the sound and the mission command.
void UIPUpgradeButtons::IncreaseUpgradeLevel(UpgradeButtonType type) {
    MData* data = _mData.Get();
    if (data == nullptr || data->CCData == nullptr) return;
    if (MSound* sound = _mSound.Get()) sound->PlaySound(SoundTypes::UpgradedStats);
    MMissions* missions = _mMissions.Get();
    switch (type) {
    case UpgradeButtonType::Speed:
        // The level rises before the command runs, so a mission that reads the record sees the new
        // value.
        ++data->CCData->SpeedUpgradeLevel;
        if (missions != nullptr) missions->SpeedUpgraded.Execute();
        return;
    case UpgradeButtonType::Income:
        ++data->CCData->IncomeUpgradeLevel;
        if (missions != nullptr) missions->IncomeUpgraded.Execute();
        return;
    case UpgradeButtonType::Exp:
        ++data->CCData->ExpUpgradeLevel;
        if (missions != nullptr) missions->ExperienceUpgraded.Execute();
        return;
    }
    tessmark::ArgumentError::OutOfRange("type", static_cast<long long>(type));
}

void UIPUpgradeButtons::SetRandomButtonAds() {
    // No offer is drawn unless an advertisement can be shown; the cycle simply tries again on its
    // next round.
    if (!_mAds || !_mAds.Get()->RewardedAvailable()) return;
    std::vector<std::pair<UpgradeButtonType, UIEUpgradeButton*>> candidates;
    for (const auto& entry : _upgradeButtons)
        if (entry.second->State == UpgradeButtonState::NotEnough) candidates.push_back(entry);
    if (candidates.empty()) return;
    const auto [type, button] = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    button->SetAdsView(GetUpgradeLevel(type));
    const double showTime = _coreConfig != nullptr ? _coreConfig->ShowUpgradeRewardedTime : 0.0;
    // Plain copies, because a lambda cannot portably capture structured bindings in C++17.
    UpgradeButtonType drawn = type;
    UIEUpgradeButton* drawnButton = button;
    ShowtimeDisposables().Add(engine::Observable<int64_t>::Timer(showTime, engine::DelayType::Unscaled).Subscribe([this, drawn, drawnButton](const int64_t&) {
        // The button may have been upgraded or repainted during the wait, so only one still in Ads
        // is turned back. Level and price are read now, not at the draw.
        if (drawnButton->State == UpgradeButtonState::Ads) drawnButton->SetNotEnoughView(GetUpgradeLevel(drawn), NextLevelCost(drawn));
    }));
}

} // namespace game
