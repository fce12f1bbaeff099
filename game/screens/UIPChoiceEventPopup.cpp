/*
 * Runs one choice event from the check of its configuration to the payment of a single answer.
 * Creation fetches the services, and each showing checks the configuration, fills the picture,
 * text and three answers, then waits out the input delay before it binds the clicks. The first
 * answer goes through a rewarded advertisement and the other two go straight to the shared paying
 * step, which hides the popup. A few flags tie these steps together: whether an event is shown,
 * whether answers react, whether an advertisement runs and whether an answer has been paid. The
 * clock and the interstitial blocker are taken and released in the show and hide callbacks, so
 * their order matters.
 */
#include "game/screens/UIPChoiceEventPopup.h"

#include "engine/core/DelayType.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/ChoiceEventsConfig.h"
#include "game/config/MConfig.h"
#include "game/core/MGameplayTime.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/RewardIcons.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIEEventChoice.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPSettingsPopUp.h"
#include "game/services/MAds.h"

#include <fmt/format.h>

namespace game {
namespace {

// These sizes depend on each other. The picture takes the top 400, the text starts 24 below it and
// is 190 high, so it ends at 614, just above the first choice at 640. Three choices of 190 with
// gaps of 20 end at 1250, which leaves 80 free at the bottom of the 1330 card. Changing one value
// means checking this sum again.
constexpr float kCardWidth = 940.0f;
constexpr float kCardHeight = 1330.0f;
constexpr float kPictureHeight = 400.0f;
constexpr float kChoiceHeight = 190.0f;
constexpr float kChoiceSpacing = 20.0f;
constexpr float kFirstChoiceTop = 640.0f;
// OnShowBegin fills choices 0, 1 and 2 by fixed index, so fewer than three would read past the end
// of the list.
constexpr int kChoices = 3;

} // namespace

tessmark::ObjectTemplate UIPChoiceEventPopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPChoiceEventPopup>();
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f},
                                                      {kCardWidth, kCardHeight}, ScreenPalette::Panel())
                                       ->GetGameObject();

        engine::RectTransform* picture = ScreenLayout::Rect(card, "Picture", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardWidth, kPictureHeight});
        ScreenLayout::Fill(picture, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        engine::RectTransform* halo = ScreenLayout::Rect(picture->GetGameObject(), "Halo", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {320.0f, 320.0f});
        // A corner radius of 160 is half of the 320 side, which turns the square into a circle.
        ScreenLayout::Fill(halo, engine::Color{1.0f, 1.0f, 1.0f, 0.14f}, 160.0f);
        // Created without a sprite; each showing sets the picture of its own event.
        popup->_eventImage = ScreenLayout::Icon(picture->GetGameObject(), "EventImage", {0.5f, 0.5f}, {}, 240.0f, nullptr);

        popup->_eventText = ScreenLayout::Label(card, "EventText", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kPictureHeight - 24.0f},
                                                {kCardWidth - 100.0f, 190.0f}, "", 46, ScreenPalette::BodyText(), true);
        popup->_eventText->SetWrap(true);

        for (int i = 0; i < kChoices; ++i) {
            // Tops are measured downward from the card's upper edge and negated for the layout:
            // choice 0 is at 640, choice 1 at 850 and choice 2 at 1060.
            const float top = kFirstChoiceTop + static_cast<float>(i) * (kChoiceHeight + kChoiceSpacing);
            const std::string name = fmt::format("Choice{}", i);
            popup->_choices.push_back(UIEEventChoice::Create(card, name.c_str(), {0.0f, -top}, {kCardWidth - 80.0f, kChoiceHeight}));
        }
    };
    return result;
}

// The popup can be destroyed while any of these waits is pending, so the handle is tested after
// each one before a member is written. Each service is stored as soon as it arrives, and later
// code tests for those that are null.
engine::Task<void> UIPChoiceEventPopup::OnCreation() {
    engine::Handle<UIPChoiceEventPopup> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mConfig = config;
    _eventsConfig = config != nullptr ? config->ChoiceEvents() : nullptr;
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _mAds = ads;
    // One id is taken for the popup's whole life; the same id must be used to hold interstitials
    // back and to let them go.
    if (ads != nullptr) _adsDisableId = ads->GetInterstitialTemporaryDisableId();
    MGameplayTime* clock = co_await tessmark::Managers::ResolveAsync<MGameplayTime>();
    if (!self) co_return;
    _mGameplayTime = clock;
}

// Checks run from the file to the lists to the gifts, and the first failure is returned, so a log
// line names one problem at a time. ForRewardedGift2 is not checked, because an empty name there
// simply means that the first answer has no second gift.
std::string UIPChoiceEventPopup::MissingEventData() const {
    const ChoiceEventsConfig* config = _eventsConfig;
    if (config == nullptr) return "the file is missing or could not be read";
    if (config->_eventSprites.empty()) return "_eventSprites is empty";
    if (config->_causeTexts.empty()) return "_causeTexts is empty";
    if (config->_tasks.empty()) return "_tasks is empty";
    const auto required = [](const char* field, const std::string& name) -> std::string {
        if (name.empty()) return fmt::format("{} is empty", field);
        if (!GiftCatalogue::Has(name)) return fmt::format("{}: gift \"{}\" does not exist", field, name);
        return {};
    };
    for (const auto& [field, name] : {std::pair<const char*, const std::string&>{"ForRewardedGift1", config->ForRewardedGift1},
                                      {"ForInterstitialGift1", config->ForInterstitialGift1},
                                      {"ForInterstitialGift2", config->ForInterstitialGift2}})
        if (std::string missing = required(field, name); !missing.empty()) return missing;
    return {};
}

bool UIPChoiceEventPopup::CanShowEvent() const {
    const std::string missing = MissingEventData();
    if (missing.empty()) return true;
    LogError(fmt::format("{}: {}; no choice event is shown", CONFIG_FILE, missing));
    return false;
}

// The flags of the previous showing are reset first. The configuration is checked before the
// interstitials are blocked, so a rejected showing takes no block.
void UIPChoiceEventPopup::OnShowBegin() {
    _answersActive = false;
    _answered = false;
    _showingEvent = CanShowEvent();
    if (!_showingEvent) {
        // Nothing to ask: the popup goes away before anyone sees it, holding nothing.
        tessmark::TaskExtension::RunParallel(HideNextFrame());
        return;
    }
    if (MAds* ads = _mAds.Get()) ads->TemporaryDisableAdsWithId(_adsDisableId);

    const ChoiceEventData data = _eventsConfig->GetEventData();
    _eventImage->SetSprite(RewardIcons::Get(data.EventSprite));
    _eventText->SetText(data.EventText);
    // An event with fewer than three answers gives an empty text for the rest instead of reading
    // past the list.
    const auto answer = [&data](size_t i) { return i < data.Answers.size() ? data.Answers[i] : std::string(); };
    const auto gift = [](const std::string& name) { return name.empty() ? nullptr : GiftCatalogue::Get(name); };
    _choices[0]->UpdateSetup(answer(0), true, gift(_eventsConfig->ForRewardedGift1), gift(_eventsConfig->ForRewardedGift2));
    _choices[1]->UpdateSetup(answer(1), false, gift(_eventsConfig->ForInterstitialGift1), nullptr);
    _choices[2]->UpdateSetup(answer(2), false, gift(_eventsConfig->ForInterstitialGift2), nullptr);
    CloseOpenedPopups();
}

// Waiting a frame lets the show that called OnShowBegin go on before the hide is asked for. By
// then the popup may be destroyed or already closed, so both are tested.
engine::Task<void> UIPChoiceEventPopup::HideNextFrame() {
    engine::Handle<UIPChoiceEventPopup> self(this);
    co_await engine::Tasks::NextFrame();
    if (self && self->IsOpen.Value()) co_await self->Hide(false);
}

// The show has no motion of its own; this delay is what keeps the answers from reacting to a tap
// meant for the screen before. It counts scaled time, and the clock is paused only afterwards, in
// OnShowEnd.
engine::Task<void> UIPChoiceEventPopup::ShowAnimation(engine::CancellationToken ct) {
    co_await engine::Tasks::Delay(_inputDelay, engine::DelayType::Scaled, ct);
}

// A rejected showing leaves here, so it neither pauses the clock nor binds a button.
void UIPChoiceEventPopup::OnShowEnd() {
    if (!_showingEvent) return;
    if (MGameplayTime* clock = _mGameplayTime.Get()) clock->PauseTime();
    _adInProgress = false;
    _answersActive = true;
    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_choices[0]->SelectButton()).Subscribe([this](const engine::Unit&) {
        // Dropped without a word while this showing's advertisement runs or none has loaded.
        if (_adInProgress || _mAds.Get() == nullptr || !_mAds->RewardedAvailable()) return;
        tessmark::TaskExtension::RunParallel(ChooseRewarded());
    }));
    // Starts at 1 because answer 0 has its own path through the advertisement. The index is
    // captured by value, so each callback keeps its own.
    for (int i = 1; i < kChoices; ++i) {
        bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_choices[static_cast<size_t>(i)]->SelectButton())
                    .Subscribe([this, i](const engine::Unit&) { tessmark::TaskExtension::RunParallel(Choose(i)); }));
    }
    if (MAds* ads = _mAds.Get()) ads->ResumeAdsForId(_adsDisableId);
}

// The flag goes up before the wait, so further taps on the first answer are dropped while the
// advertisement runs. The other answers stay bound, which is why the state is tested again
// afterwards.
engine::Task<void> UIPChoiceEventPopup::ChooseRewarded() {
    engine::Handle<UIPChoiceEventPopup> self(this);
    _adInProgress = true;
    const bool earned = co_await _mAds->ShowRewarded(REWARDED_PLACEMENT);
    if (!self) co_return;
    _adInProgress = false;
    // Another answer may have been chosen meanwhile; the popup pays one answer per showing.
    if (!earned || _answered || !_answersActive) co_return;
    co_await Choose(0);
}

// All three answers end here. The paid flag is set and the bindings are dropped before the first
// wait, so a second call during the gift animation returns at once. The hide starts only after
// ApplyGifts has finished.
engine::Task<void> UIPChoiceEventPopup::Choose(int index) {
    engine::Handle<UIPChoiceEventPopup> self(this);
    if (_answered) co_return;
    _answered = true;
    _answersActive = false;
    ButtonsBindingsDisposables().Clear();
    co_await _choices[static_cast<size_t>(index)]->ApplyGifts();
    if (!self) co_return;
    tessmark::TaskExtension::RunParallel(Hide(true));
}

// The clock is resumed without asking whether OnShowEnd had paused it, so a show cut short passes
// through here too.
void UIPChoiceEventPopup::OnHideBegin() {
    _answersActive = false;
    if (MGameplayTime* clock = _mGameplayTime.Get()) clock->ResumeTime();
}

void UIPChoiceEventPopup::OnHideEnd() {
    if (MAds* ads = _mAds.Get()) ads->ResumeAdsForId(_adsDisableId);
}

// Neither hide is awaited, so both popups can close while this one opens. A popup that does not
// resolve or is not open is skipped.
void UIPChoiceEventPopup::CloseOpenedPopups() {
    if (UIPDailyRewards* daily = tessmark::UIM::ResolveUIEntity<UIPDailyRewards>(); daily != nullptr && daily->IsOpen.Value())
        tessmark::TaskExtension::RunParallel(daily->Hide(true));
    if (UIPSettingsPopUp* settings = tessmark::UIM::ResolveUIEntity<UIPSettingsPopUp>(); settings != nullptr && settings->IsOpen.Value())
        tessmark::TaskExtension::RunParallel(settings->Hide(true));
}

} // namespace game
