/*
 * Builds the roulette card and runs it from spin to claim. Creation turns the configured names
 * into gifts and fixes how many entries are in use; each show shuffles the gifts, hands them to
 * those entries and resets the state. The spin is a coroutine that moves a highlight and keeps its
 * index, and the claims read that index. A showing counter stops a spin left over from an earlier
 * showing, and one claimed flag, shared by both claims, lets a single claim through per showing.
 */
#include "game/screens/UIPAdRewards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIAFade.h"
#include "framework/ui/UIAScale.h"
#include "framework/utilities/IListExtension.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftBase.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIEAdRewardEntry.h"
#include "game/screens/UIERewardButton.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace game {
namespace {

constexpr engine::Vector2 kCardSize{1000.0f, 1240.0f};
constexpr engine::Vector2 kEntrySize{290.0f, 300.0f};
// The distance between entry centres, used both ways: 316 leaves gaps of 26 across and 16 down. A
// row of three is 2 * 316 + 290 = 922 wide, inside the 1000 wide card.
constexpr float kEntryStep = 316.0f;
constexpr float kGridTop = -310.0f; // the first row's centre, from the card's top
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kDefaultFlySeconds = 0.75f; // the fly effects' own default

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Quick changes first, then ever longer ones: about 2.6 s for the whole spin.
AnimationCurve SpeedCurve() {
    return AnimationCurve({{0.0f, 0.55f, 0.0f, 0.6f}, {0.6f, 1.1f, 1.6f, 1.6f}, {1.0f, 3.4f, 8.0f, 0.0f}});
}

} // namespace

tessmark::ObjectTemplate UIPAdRewards::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPAdRewards>();
        panel->_spinSpeedCurve = SpeedCurve();
        // The dim takes the touches, so nothing behind the roulette can be tapped.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::RectTransform* cardRt =
            ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize, ScreenPalette::Panel());
        engine::GameObject* card = cardRt->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardSize.x, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Icon(header->GetGameObject(), "Gift", {0.0f, 0.5f}, {90.0f, 0.0f}, 96.0f, ScreenLayout::Emoji("🎁"));
        ScreenLayout::Label(header->GetGameObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {700.0f, 110.0f},
                            Upper(platform::Localization::Get("AdRewards")), ScreenPalette::kTitleSize, ScreenPalette::LightText(),
                            true);
        ScreenLayout::Label(card, "Hint", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -200.0f}, {900.0f, 60.0f},
                            platform::Localization::Get("AdRewardsHint"), ScreenPalette::kBodySize, ScreenPalette::BodyText());

        // All the entries are made at the same spot. Creation later places the ones in use and
        // switches the others off, once the number of gifts is known.
        engine::GameObject* grid =
            ScreenLayout::Rect(card, "Entries", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardSize.x, 700.0f})->GetGameObject();
        for (int i = 0; i < ENTRY_COUNT; ++i)
            panel->_rewards.push_back(UIEAdRewardEntry::Create(grid, "Entry", {0.0f, 0.0f}, kEntrySize));

        // Bottom: the spin alone, then the get and the get-all side by side.
        engine::RectTransform* buttons = ScreenLayout::Rect(card, "Buttons", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {920.0f, 170.0f});
        tessmark::PIButton* spin = ScreenLayout::Button(buttons->GetGameObject(), "Spin", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                        {560.0f, 160.0f}, ScreenPalette::Go());
        ScreenLayout::ButtonLabel(spin, Upper(platform::Localization::Get("Spin")), ScreenPalette::kTitleSize);
        // The button is kept for its clicks and its object for switching it on and off.
        panel->_spinButton = spin;
        panel->_spinButtonGo = spin->GetGameObject();

        // Get and get-all sit at -235 and 235, each 420 wide, leaving 50 between them. The spin
        // button in the middle overlaps both, so it must be off whenever they are on.
        tessmark::PIButton* get = ScreenLayout::Button(buttons->GetGameObject(), "Get", {0.5f, 0.5f}, {0.5f, 0.5f}, {-235.0f, 0.0f},
                                                       {420.0f, 160.0f}, ScreenPalette::Go());
        ScreenLayout::ButtonLabel(get, Upper(platform::Localization::Get("Get")), ScreenPalette::kTitleSize);
        panel->_getButton = get;
        panel->_getButtonGo = get->GetGameObject();

        tessmark::PIButton* getAll = ScreenLayout::Button(buttons->GetGameObject(), "GetAll", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                          {235.0f, 0.0f}, {420.0f, 160.0f}, ScreenPalette::Accent());
        engine::RectTransform* ready = ScreenLayout::Stretch(getAll->GetGameObject(), "AdAvailable");
        ScreenLayout::Icon(ready->GetGameObject(), "AdIcon", {0.0f, 0.5f}, {72.0f, 0.0f}, 84.0f, ScreenLayout::Emoji("📺"));
        ScreenLayout::Label(ready->GetGameObject(), "GetAllText", {0.0f, 0.5f}, {0.0f, 0.5f}, {128.0f, 0.0f}, {280.0f, 100.0f},
                            Upper(platform::Localization::Get("GetAll")), ScreenPalette::kButtonSize, ScreenPalette::LightText(), true,
                            engine::TextAnchor::MiddleLeft);
        // The ready and loading faces cover the same area of the button; SetParts hands both to
        // the reward button component together with the button itself.
        engine::RectTransform* loading = ScreenLayout::Stretch(getAll->GetGameObject(), "AdLoading");
        ScreenLayout::Icon(loading->GetGameObject(), "Wait", {0.5f, 0.5f}, {}, 90.0f, ScreenLayout::Emoji("⏳"));
        panel->_getAllButton = getAll->GetGameObject()->AddComponent<UIERewardButton>();
        panel->_getAllButton->SetParts(getAll, ready->GetGameObject(), loading->GetGameObject());
        panel->_getAllButtonGo = getAll->GetGameObject();

        auto* group = root.GetComponent<engine::CanvasGroup>();
        auto* fadeIn = engine::GameObject::Create("FadeIn", &root)->AddComponent<tessmark::UIAFade>();
        fadeIn->Setup(group, 0.0f, 1.0f, kOpenSeconds);
        // The growth lasts as long as the fade-in. There is no matching shrink: closing only
        // fades.
        auto* grow = engine::GameObject::Create("Grow", &root)->AddComponent<tessmark::UIAScale>();
        // The holder, so the shadow grows with the card.
        grow->Setup(cardRt->GetParentRect() != nullptr ? cardRt->GetParentRect() : cardRt, 0.85f, 1.0f, kOpenSeconds);
        auto* fadeOut = engine::GameObject::Create("FadeOut", &root)->AddComponent<tessmark::UIAFade>();
        fadeOut->Setup(group, 1.0f, 0.0f, kCloseSeconds);
        panel->AddOpenAnimation(fadeIn);
        panel->AddOpenAnimation(grow);
        panel->AddCloseAnimation(fadeOut);
    };
    return result;
}

// One check after three waits is enough here, since only local variables are written between them.
engine::Task<void> UIPAdRewards::OnCreation() {
    engine::Handle<UIPAdRewards> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGiftFxSpawn* fx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    if (!self) co_return;
    _mAds = ads;
    _mConfig = config;
    _mGiftFx = fx;
    if (ads != nullptr) _adsDisableId = ads->GetInterstitialTemporaryDisableId();

    // The gifts themselves, in the configured order; a name without a gift is left out (the
    // catalogue has named it).
    _possibleRewardsCopy.clear();
    // A missing manager and a missing config section both end as null here, which leaves the gift
    // list empty and the count at zero.
    const AdRewardsConfig* rewards = config != nullptr ? config->AdRewards() : nullptr;
    if (rewards == nullptr) {
        LogError("AdRewardsConfig.json is missing; the roulette has no gift.");
    } else {
        for (const std::string& name : rewards->PossibleRewards)
            if (std::shared_ptr<GiftBase> gift = GiftCatalogue::Get(name)) _possibleRewardsCopy.push_back(std::move(gift));
    }
    if (rewards != nullptr && _possibleRewardsCopy.size() < 2)
        LogError(fmt::format("AdRewardsConfig.json: PossibleRewards: {} gift(s) that exist; the roulette needs at least two to "
                             "spin, so its spin stops at once.",
                             _possibleRewardsCopy.size()));
    // The smaller of the two sizes: four gifts use four of the six entries, nine gifts use all
    // six. The count therefore never exceeds either list, and the loops and index checks below
    // rely on that for both.
    _rewardsCount = static_cast<int>(std::min(_rewards.size(), _possibleRewardsCopy.size()));
    for (size_t i = 0; i < _rewards.size(); ++i) _rewards[i]->GetGameObject()->SetActive(static_cast<int>(i) < _rewardsCount);
    LayOutEntries();
}

// Needs the count to be set first. With five entries the first row gets x -316, 0 and 316; the
// second holds two, so inRow is 2 and x becomes -158 and 158, with y at -310 - 316 = -626.
void UIPAdRewards::LayOutEntries() {
    const int columns = 3;
    for (int i = 0; i < _rewardsCount; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, _rewardsCount - row * columns);
        const float x = (static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2.0f) * kEntryStep;
        const float y = kGridTop - static_cast<float>(row) * kEntryStep;
        // The grid hangs from the card's top: an entry's centre is placed from there.
        engine::RectTransform* rt = _rewards[static_cast<size_t>(i)]->GetGameObject()->GetComponent<engine::RectTransform>();
        rt->SetAnchorMin({0.5f, 1.0f});
        rt->SetAnchorMax({0.5f, 1.0f});
        rt->SetAnchoredPosition({x, y});
    }
}

// Adds up the same waits that SpinFlow makes, so a change to one must be made in the other. The
// curve is sampled at 0/18 up to 17/18, never at 1. With fewer than two entries only the closing
// base wait is left.
float UIPAdRewards::SpinSeconds() const {
    float total = _spinChangeDuration;
    if (_rewardsCount < 2) return total;
    for (int i = 0; i < _changesPerSpin; ++i)
        total += _spinSpeedCurve.Evaluate(static_cast<float>(i) / static_cast<float>(_changesPerSpin)) * _spinChangeDuration;
    return total;
}

void UIPAdRewards::OnShowBegin() {
    // Raising the counter first makes a spin still waiting from an earlier showing stop at its
    // next check, before it can touch the highlights or buttons reset here.
    ++_showing;
    _claimed = false;
    _spinning = false;
    _getAllAdInProgress = false;
    _randomRewardIndex = -1;
    if (_mAds) _mAds->TemporaryDisableAdsWithId(_adsDisableId);
    // A new order at every showing; only the entries read it.
    tessmark::IListExtension::Shuffle(_possibleRewardsCopy);
    // Only the first gifts of the shuffled list are used, so when there are more gifts than
    // entries, the selection changes between showings as well as the order.
    for (int i = 0; i < _rewardsCount; ++i) _rewards[static_cast<size_t>(i)]->Setup(_possibleRewardsCopy[static_cast<size_t>(i)]);
    _spinButtonGo->SetActive(true);
    _getButtonGo->SetActive(false);
    _getAllButtonGo->SetActive(false);
}

// All three buttons are bound at once, although get and get-all are still switched off until the
// spin ends.
void UIPAdRewards::OnShowEnd() {
    engine::CompositeDisposable& bindings = ButtonsBindingsDisposables();
    bindings.Add(tessmark::IObservableExtension::OnFirstClickAsObservable(_spinButton).Subscribe([this](const engine::Unit&) {
        StartSpin();
    }));
    bindings.Add(tessmark::IObservableExtension::OnFirstClickAsObservable(_getButton).Subscribe([this](const engine::Unit&) {
        ClaimSpinReward();
    }));
    // Not limited to the first click, because an ad that earns nothing must leave the button
    // usable. The filter ignores taps while an ad is already under way.
    bindings.Add(_getAllButton->OnAvailableClick.Where([this](const engine::Unit&) { return !_getAllAdInProgress; })
                     .Subscribe([this](const engine::Unit&) { ClaimAllAfterAd().Forget(); }));
}

void UIPAdRewards::OnHideEnd() {
    if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
}

void UIPAdRewards::StartSpin() { SpinFlow().Forget(); }

engine::Task<void> UIPAdRewards::SpinFlow() {
    engine::Handle<UIPAdRewards> self(this);
    // A copy of the counter, compared after every wait. The handle alone would not notice that the
    // same panel was hidden and shown again.
    const uint64_t showing = _showing;
    _spinning = true;
    _spinButtonGo->SetActive(false);
    if (_rewardsCount > 0) {
        // The result is used directly as an index, so this relies on the upper bound being
        // excluded.
        int p = engine::Random::Range(0, _rewardsCount);
        _randomRewardIndex = p;
        _rewards[static_cast<size_t>(p)]->SetHighlighted(true);
        // With one entry there is nowhere to jump: the highlight stays where it is.
        for (int i = 0; _rewardsCount > 1 && i < _changesPerSpin; ++i) {
            // Step 9 of 18, for example, samples the curve at 0.5 and multiplies that by the 0.1 s
            // base time.
            const float wait = _spinSpeedCurve.Evaluate(static_cast<float>(i) / static_cast<float>(_changesPerSpin)) * _spinChangeDuration;
            co_await engine::Tasks::Delay(wait);
            if (!self || _showing != showing) co_return;
            // Draws again until the entry differs from the current one. This ends only because the
            // loop runs with at least two entries.
            int next = p;
            while (next == p) next = engine::Random::Range(0, _rewardsCount);
            // The stored index moves together with the highlight, so a claim pays the entry that
            // is lit.
            _randomRewardIndex = next;
            _rewards[static_cast<size_t>(p)]->SetHighlighted(false);
            _rewards[static_cast<size_t>(next)]->SetHighlighted(true);
            p = next;
        }
    }
    // This last wait also runs with one entry or none, so the result buttons come after it in
    // every case.
    co_await engine::Tasks::Delay(_spinChangeDuration);
    if (!self || _showing != showing) co_return;
    _spinning = false;
    _getButtonGo->SetActive(true);
    // Taking every gift means nothing without one.
    _getAllButtonGo->SetActive(_rewardsCount > 0);
}

// The flag and the cleared bindings keep further taps from paying again during the wait before the
// hide. An index of -1, left when there was no entry to pick, skips the gift but still closes the
// panel.
void UIPAdRewards::ClaimSpinReward() {
    if (_claimed) return;
    _claimed = true;
    ButtonsBindingsDisposables().Clear();
    if (_randomRewardIndex >= 0 && _randomRewardIndex < _rewardsCount) _rewards[static_cast<size_t>(_randomRewardIndex)]->Claim();
    HideAfterClaim().Forget();
}

// Same guard as the single claim. The highlight is removed first, since it no longer marks one
// winner when every entry in use is claimed.
void UIPAdRewards::ClaimAllRewards() {
    if (_claimed) return;
    _claimed = true;
    ButtonsBindingsDisposables().Clear();
    if (_randomRewardIndex >= 0 && _randomRewardIndex < _rewardsCount)
        _rewards[static_cast<size_t>(_randomRewardIndex)]->SetHighlighted(false);
    for (int i = 0; i < _rewardsCount; ++i) _rewards[static_cast<size_t>(i)]->Claim();
    HideAfterClaim().Forget();
}

// Holds the panel open for the gift effect's duration, or 0.75 s without the effects manager, then
// starts the hide without awaiting it.
engine::Task<void> UIPAdRewards::HideAfterClaim() {
    engine::Handle<UIPAdRewards> self(this);
    const float wait = _mGiftFx ? _mGiftFx->AnimationDuration : kDefaultFlySeconds;
    co_await engine::Tasks::Delay(wait);
    if (!self) co_return;
    tessmark::TaskExtension::RunParallel(Hide(true));
}

engine::Task<void> UIPAdRewards::ClaimAllAfterAd() {
    engine::Handle<UIPAdRewards> self(this);
    MAds* ads = _mAds.Get();
    if (ads == nullptr) co_return;
    // Set before the ad is awaited and cleared afterwards whatever the result, so the click filter
    // opens again. If nothing was earned, the bindings remain and the player can try again or take
    // the single gift.
    _getAllAdInProgress = true;
    const bool earned = co_await ads->ShowRewarded(CLAIM_ALL_PLACEMENT);
    if (!self) co_return;
    _getAllAdInProgress = false;
    if (earned) ClaimAllRewards();
}

} // namespace game
