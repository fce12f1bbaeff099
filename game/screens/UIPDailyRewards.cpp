/*
 * Builds the daily rewards card and keeps it in step with the reward state while it is shown.
 * Showing draws the strip and the days, then subscribes to the countdown, the waiting flag and the
 * level, and binds the buttons. ClaimFlow plays the gift flights before it claims, and SkipFlow
 * shortens the wait after an earned advertisement. Each raises a flag while it runs, and the click
 * filters read that flag to refuse a second start. UpdateRewards also records the selected day,
 * which ClaimFlow uses as the place the icons fly from.
 */
#include "game/screens/UIPDailyRewards.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/CountdownFormat.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MDailyReward.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIEDailyRewardsMilestoneCircle.h"
#include "game/screens/UIEDailyRewardsWeekProgressBar.h"
#include "game/screens/UIEDayRewardEntry.h"
#include "game/screens/UIERewardButton.h"
#include "game/services/MAds.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace game {
namespace {

constexpr engine::Vector2 kCardSize{1000.0f, 1560.0f};
constexpr float kStripY = -240.0f;
constexpr engine::Vector2 kEntrySize{290.0f, 310.0f};

// Each byte is taken as unsigned char because toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// The order of creation matters: _rewards[i] later stands for the week's first day plus i, and
// _weekProgressBars[k] lies between _milestoneCircles[k] and the next one.
tessmark::ObjectTemplate UIPDailyRewards::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPDailyRewards>();
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card =
            ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, kCardSize, ScreenPalette::Panel())
                ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardSize.x, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Icon(header->GetGameObject(), "Calendar", {0.0f, 0.5f}, {90.0f, 0.0f}, 96.0f, ScreenLayout::Emoji("📅"));
        ScreenLayout::Label(header->GetGameObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 110.0f},
                            platform::Localization::Get("DailyRewards"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        tessmark::PIButton* close = ScreenLayout::Button(header->GetGameObject(), "Close", {1.0f, 0.5f}, {1.0f, 0.5f},
                                                         {-24.0f, 0.0f}, {104.0f, 104.0f}, ScreenPalette::Warning());
        engine::RectTransform* cross = ScreenLayout::Stretch(close->GetGameObject(), "Cross");
        cross->SetOffsetMin({22.0f, 30.0f});
        cross->SetOffsetMax({-22.0f, -22.0f});
        ScreenLayout::Fill(cross, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        popup->_closeButton = close;

        // The strip: four bars between five circles.
        engine::RectTransform* strip = ScreenLayout::Rect(card, "Strip", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, kStripY}, {900.0f, 120.0f});
        // The bars are centred at -300, -100, 100 and 300 and the circles at -400 to 400 in steps
        // of 200, so each bar sits midway between two circles.
        for (int k = 0; k < 4; ++k)
            popup->_weekProgressBars.push_back(UIEDailyRewardsWeekProgressBar::Create(
                strip->GetGameObject(), "WeekBar", {-300.0f + 200.0f * static_cast<float>(k), 0.0f}, {104.0f, 26.0f}, 40.0f));
        for (int k = 0; k < 5; ++k)
            popup->_milestoneCircles.push_back(UIEDailyRewardsMilestoneCircle::Create(
                strip->GetGameObject(), "Milestone", {-400.0f + 200.0f * static_cast<float>(k), 0.0f}, 100.0f));

        // The days: two rows of three, then the seventh across the card with two gifts.
        for (int i = 0; i < 6; ++i) {
            // Columns lie at -310, 0 and 310, rows at -335 and -675. For i = 4, 4 % 3 = 1 gives x
            // = 0 and 4 / 3 = 1 gives y = -675; the division must stay in integers, or the rows
            // would slant.
            const float x = -310.0f + 310.0f * static_cast<float>(i % 3);
            const float y = -335.0f - 340.0f * static_cast<float>(i / 3);
            popup->_rewards.push_back(UIEDayRewardEntry::Create(card, "Day", {x, y}, kEntrySize, false));
        }
        // The wide entry continues the row step: -675 - 340 = -1015. Its width matches three
        // entries with the two gaps between them, 3 * 290 + 2 * 20 = 910.
        popup->_rewards.push_back(UIEDayRewardEntry::Create(card, "Day7", {0.0f, -1015.0f}, {910.0f, kEntrySize.y}, true));

        // Bottom: the claim, or the countdown with the skip.
        engine::RectTransform* claimPart = ScreenLayout::Rect(card, "ClaimPart", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {900.0f, 170.0f});
        popup->_claimPartGo = claimPart->GetGameObject();
        tessmark::PIButton* claim = ScreenLayout::Button(claimPart->GetGameObject(), "Claim", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                         {520.0f, 150.0f}, ScreenPalette::Go());
        ScreenLayout::ButtonLabel(claim, Upper(platform::Localization::Get("Claim")), ScreenPalette::kTitleSize);
        popup->_claimButton = claim;

        // It shares the claim part's place and size; the waiting-flag subscription in OnShowBegin
        // keeps just one of the two active.
        engine::RectTransform* timerPart = ScreenLayout::Rect(card, "TimerPart", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {900.0f, 170.0f});
        popup->_timerPartGo = timerPart->GetGameObject();
        ScreenLayout::Label(timerPart->GetGameObject(), "NextIn", {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 36.0f}, {440.0f, 56.0f},
                            platform::Localization::Get("NextRewardIn"), ScreenPalette::kBodySize, ScreenPalette::BodyText(), false,
                            engine::TextAnchor::MiddleLeft);
        popup->_nextRewardTimerText =
            ScreenLayout::Label(timerPart->GetGameObject(), "Timer", {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, -34.0f}, {440.0f, 80.0f},
                                "00:00:00", 72, ScreenPalette::BodyText(), true, engine::TextAnchor::MiddleLeft);
        tessmark::PIButton* skip = ScreenLayout::Button(timerPart->GetGameObject(), "Skip", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f},
                                                        {420.0f, 150.0f}, ScreenPalette::Accent());
        engine::RectTransform* ready = ScreenLayout::Stretch(skip->GetGameObject(), "AdAvailable");
        ScreenLayout::Icon(ready->GetGameObject(), "AdIcon", {0.0f, 0.5f}, {70.0f, 0.0f}, 80.0f, ScreenLayout::Emoji("📺"));
        popup->_skipForAdText = ScreenLayout::Label(ready->GetGameObject(), "SkipText", {0.0f, 0.5f}, {0.0f, 0.5f}, {124.0f, 0.0f},
                                                    {280.0f, 90.0f}, "", ScreenPalette::kButtonSize, ScreenPalette::LightText(), true,
                                                    engine::TextAnchor::MiddleLeft);
        engine::RectTransform* loading = ScreenLayout::Stretch(skip->GetGameObject(), "AdLoading");
        ScreenLayout::Icon(loading->GetGameObject(), "Wait", {0.5f, 0.5f}, {0.0f, 0.0f}, 90.0f, ScreenLayout::Emoji("⏳"));
        popup->_skipButton = skip->GetGameObject()->AddComponent<UIERewardButton>();
        popup->_skipButton->SetParts(skip, ready->GetGameObject(), loading->GetGameObject());
    };
    return result;
}

engine::Task<void> UIPDailyRewards::OnCreation() {
    engine::Handle<UIPDailyRewards> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MDailyReward* daily = co_await tessmark::Managers::ResolveAsync<MDailyReward>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MGiftFxSpawn* fx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    // One check after the last await is enough because only locals are written between the awaits.
    // Code that touches a member further up would need its own check.
    if (!self) co_return;
    _mConfig = config;
    _mData = data;
    _mMeta = meta;
    _mDailyReward = daily;
    _mAds = ads;
    _mGiftFx = fx;
}

// The development switch wins over the configured time. Until the configuration is resolved, the
// default held by CoreConfig is used, so the label can be filled even then.
int UIPDailyRewards::SkipSeconds() const {
    const MConfig* config = _mConfig.Get();
    if (config != nullptr && config->Dev() != nullptr && config->Dev()->SkipFullDailyRewardTimeForAd) return DEV_SKIP_SECONDS;
    return config != nullptr && config->Core() != nullptr ? config->Core()->DailyRewardTimeSkipForAd : CoreConfig{}.DailyRewardTimeSkipForAd;
}

void UIPDailyRewards::OnShowBegin() {
    _adInProgress = false;
    _claimAnimationInProgress = false;
    // The label tells the hours the skip really takes (the configured time, in whole hours).
    _skipForAdText->SetText(fmt::format("{} {}{}", platform::Localization::Get("Skip"), std::max(SkipSeconds() / 3600, 1),
                                        Upper(platform::Localization::Get("HourShort"))));
    UpdateProgressBar();
    UpdateRewards();
    MDailyReward* daily = _mDailyReward.Get();
    if (daily == nullptr || !_mData) return;
    engine::CompositeDisposable& show = ShowtimeDisposables();
    show.Add(daily->TimeTillNextReward.AsObservable().DistinctUntilChanged().Subscribe([this](const MDailyReward::TimeSpan& left) {
        // The cast cuts to whole hours, so 23:59:59 still goes to the formatter, while a full day
        // or more reads 24:00:00.
        if (std::chrono::duration_cast<std::chrono::hours>(left).count() >= 24)
            _nextRewardTimerText->SetText("24:00:00");
        else {
            CountdownFormat::HoursMinutesSeconds(left, _timerBuffer);
            _nextRewardTimerText->SetText(_timerBuffer);
        }
    }));
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this] {
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
    show.Add(daily->HasNotReceivedReward.AsObservable().DistinctUntilChanged().Subscribe([this](const bool& waiting) {
        _claimPartGo->SetActive(waiting);
        _timerPartGo->SetActive(!waiting);
        UpdateRewards();
    }));
    if (MMeta* meta = _mMeta.Get())
        show.Add(meta->CCLevelRx.AsObservable().DistinctUntilChanged().Subscribe([this](const int&) { UpdateRewards(); }));
    ButtonsBindingsDisposables().Add(_skipButton->OnAvailableClick.Where([this](const engine::Unit&) { return !_adInProgress; })
                                         .Subscribe([this](const engine::Unit&) { SkipFlow().Forget(); }));
    // The throttle only thins quick taps; the filter covers the whole claim, since the flag stays
    // up until ClaimFlow has redrawn the screen. It also drops a click when no reward waits.
    ButtonsBindingsDisposables().Add(
        tessmark::IObservableExtension::OnThrottledClickAsObservable(_claimButton, CLAIM_THROTTLE_SECONDS)
            .Where([this, daily](const engine::Unit&) { return daily->HasNotReceivedReward.Value() && !_claimAnimationInProgress; })
            .Subscribe([this](const engine::Unit&) { ClaimFlow().Forget(); }));
}

// Shows the rewarded advertisement and shortens the wait only if it was earned. The flag goes down
// before the result is looked at, so an unearned one leaves the button usable again. The countdown
// text is not touched here; it follows TimeTillNextReward.
engine::Task<void> UIPDailyRewards::SkipFlow() {
    engine::Handle<UIPDailyRewards> self(this);
    MAds* ads = _mAds.Get();
    if (ads == nullptr) co_return;
    _adInProgress = true;
    const bool earned = co_await ads->ShowRewarded(SKIP_PLACEMENT);
    if (!self) co_return;
    _adInProgress = false;
    if (!earned) co_return;
    if (MDailyReward* daily = _mDailyReward.Get()) daily->SkipTime(SkipSeconds());
}

engine::Task<void> UIPDailyRewards::ClaimFlow() {
    engine::Handle<UIPDailyRewards> self(this);
    MDailyReward* daily = _mDailyReward.Get();
    if (daily == nullptr) co_return;
    const DayRewardData entry = daily->GetCurrentDayRewardData();
    _claimAnimationInProgress = true;
    bool anyEffect = false;
    MGiftFxSpawn* fx = _mGiftFx.Get();
    const UIEDayRewardEntry* selected = _selectedReward.Get();
    // Without a selected day the icons fly from the claim button.
    const engine::RectTransform* button = _claimButton->GetGameObject()->GetComponent<engine::RectTransform>();
    // Starts one flight and returns without waiting for it. An empty name, an unknown gift, a
    // missing spawner or a gift type without an animation starts nothing and leaves anyEffect as
    // it is. The lambda holds references to locals, so it must not be kept beyond this method.
    const auto fly = [&](const std::string& giftName, const engine::RectTransform* from) {
        const std::shared_ptr<GiftBase> gift = giftName.empty() ? nullptr : GiftCatalogue::Get(giftName);
        if (fx == nullptr || gift == nullptr || !MGiftFxSpawn::HasAnimationForGiftType(gift->Type())) return;
        fx->SpawnGiftFx(gift->Type(), from != nullptr ? from : button).Forget();
        anyEffect = true;
    };
    fly(entry.Reward1, selected != nullptr ? selected->Reward1IconRt() : nullptr);
    fly(entry.Reward2, selected != nullptr ? selected->Reward2IconRt() : nullptr);
    // Both flights start together, so one delay covers them. With none started the claim follows
    // at once; anyEffect also guarantees here that fx is not null.
    if (anyEffect) co_await engine::Tasks::Delay(fx->AnimationDuration);
    if (MDailyReward* stillThere = _mDailyReward.Get()) stillThere->ClaimCurrentReward();
    if (!self) co_return;
    // Drawn above the other panels of its layer (an index past the end is the last place).
    GetGameObject()->SetSiblingIndex(SIZE_MAX);
    UpdateProgressBar();
    UpdateRewards();
    _claimAnimationInProgress = false;
}

void UIPDailyRewards::UpdateRewards() {
    const MData* data = _mData.Get();
    const MDailyReward* daily = _mDailyReward.Get();
    // Cleared before the early return, so a claim without data falls back to the button instead of
    // a day from an earlier draw.
    _selectedReward = nullptr;
    if (data == nullptr || daily == nullptr || !data->DailyRewardCurrentWeekData.has_value()) return;
    const DailyRewardWeekData& week = *data->DailyRewardCurrentWeekData;
    const int day = data->DailyRewardCurrentDay.Value();
    for (size_t i = 0; i < _rewards.size(); ++i) {
        // With FirstDay 8 and current day 10, entries 8 and 9 count as claimed, 10 is selected if
        // a reward waits, and 11 to 14 are still to come. With no reward waiting, day 10 is
        // neither claimed nor selected.
        const int entryDay = week.FirstDay + static_cast<int>(i);
        const bool selected = entryDay == day && daily->HasNotReceivedReward.Value();
        // A week with fewer stored rewards than entries gives the rest a default reward instead of
        // reading past the end.
        const DayRewardData reward = i < week.ChosenRewards.size() ? week.ChosenRewards[i] : DayRewardData{};
        _rewards[i]->UpdateView(entryDay, entryDay < day, selected, reward);
        if (selected) _selectedReward = _rewards[i];
    }
}

void UIPDailyRewards::UpdateProgressBar() {
    const MData* data = _mData.Get();
    if (data == nullptr || !data->DailyRewardCurrentWeekData.has_value() || _milestoneCircles.size() < 5 ||
        _weekProgressBars.size() < 4)
        return;
    const int d = data->DailyRewardCurrentDay.Value();
    const int f = data->DailyRewardCurrentWeekData->FirstDay;
    // Weeks start on days 1, 8, 15, 22 and so on: 15 gives (15 - 1) / 7 = 2 finished weeks. The
    // current day is not counted in progress, so day 10 of the week from 8 gives 2 / 7, about
    // 0.29.
    const int weeksDone = (f - 1) / 7;
    const float progress = static_cast<float>(d - f) / 7.0f;
    _milestoneCircles[0]->SetState(true, 0);
    // Weeks 1 to 3 use the fixed labels 7, 14, 21 and 28. For f = 15, circles 1 and 2 are reached,
    // bars 0 and 1 are full, bar 2 shows the progress and bar 3 is empty.
    if (f < 22) {
        for (int k = 1; k <= 4; ++k) _milestoneCircles[static_cast<size_t>(k)]->SetState(weeksDone >= k, 7 * k);
        for (int k = 0; k < 4; ++k)
            _weekProgressBars[static_cast<size_t>(k)]->SetProgress(k < weeksDone ? 1.0f : k > weeksDone ? 0.0f : progress);
        return;
    }
    for (int k = 0; k < 3; ++k) _weekProgressBars[static_cast<size_t>(k)]->SetProgress(1.0f);
    for (int k = 1; k <= 3; ++k) _milestoneCircles[static_cast<size_t>(k)]->SetState(true, 7 * k);
    _weekProgressBars[3]->SetProgress(progress);
    // The label is the week's last day: 22 + 6 = 28, the same as the fixed label, then 29 + 6 = 35
    // for the next week. It is not marked as reached, since the next week moves the goal on.
    _milestoneCircles[4]->SetState(false, f + 6);
}

} // namespace game
