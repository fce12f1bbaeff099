/*
 * Builds the bar of counters and binds each one to the reactive value it displays for as long as
 * the bar is shown. The template's lambda lays out the objects and stores the pointers, OnCreation
 * resolves the managers, and OnShowBegin makes the subscriptions, so the three have to happen in
 * that order. The experience bar has two writers that take turns: the progress binding, and a
 * chain of colour legs after a level-up that drops the binding and restores it at the end. The
 * continents button has an available and a locked look, chosen by the total of levels gained.
 */
#include "game/screens/UIPInGameTopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/core/Operations.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/core/UtilityCalculations.h"
#include "game/feedback/MSound.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPCashShop.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {
constexpr float kPillHeight = 112.0f;
constexpr float kTop = -48.0f; // below the status bar of a phone without a notch
constexpr float kIconSide = 80.0f;
constexpr float kAddSide = 76.0f;
constexpr char32_t kPlus = 0xF067; // Font Awesome "plus"
// Each corner is used as both anchor and pivot, so positions are measured from the corner inwards:
// x is positive from the left, negative from the right.
const engine::Vector2 kTopLeft{0.0f, 1.0f};
const engine::Vector2 kTopRight{1.0f, 1.0f};

engine::RectTransform* Pill(engine::GameObject* root, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                            float width) {
    return ScreenLayout::Card(root, name, anchor, anchor, position, {width, kPillHeight}, ScreenPalette::Panel());
}

// A green round "+" at the right end of a counter.
tessmark::PIButton* AddButton(engine::GameObject* pill) {
    tessmark::PIButton* button = ScreenLayout::Button(pill, "AddButton", {1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 2.0f},
                                                      {kAddSide, kAddSide}, ScreenPalette::Go());
    engine::RectTransform* icon = ScreenLayout::Stretch(button->GetGameObject(), "Plus");
    // The insets leave a square in the 76-unit button: 76 - 20 - 20 = 36 wide and 76 - 22 - 18 =
    // 36 high, with its centre 2 units above the button's.
    icon->SetOffsetMin({20.0f, 22.0f});
    icon->SetOffsetMax({-20.0f, -18.0f});
    ScreenLayout::Fill(icon, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(kPlus));
    return button;
}

// The text starts 104 units from the pill's left end, to the right of the icon. The width has to
// stop short of the add button: in the money pill the text ends at 104 + 180 = 284 and the button
// begins at 380 - 18 - 76 = 286. The crystals pill leaves the same 2 units.
engine::Text* Counter(engine::GameObject* pill, const char* name, float width) {
    return ScreenLayout::Label(pill, name, {0.0f, 0.5f}, {0.0f, 0.5f}, {104.0f, 0.0f}, {width, 80.0f}, "0",
                               ScreenPalette::kButtonSize, ScreenPalette::BodyText(), true, engine::TextAnchor::MiddleLeft);
}

// The shop is resolved asynchronously, so it may open a little after the press; if there is none,
// the press does nothing. The tab is passed by value and therefore survives the wait.
engine::Task<void> OpenShopAsync(CashShopTabs tab) {
    UIPCashShop* shop = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCashShop>();
    if (shop != nullptr) shop->Show(tab);
}

void OpenShop(CashShopTabs tab) { tessmark::TaskExtension::RunParallel(OpenShopAsync(tab)); }
} // namespace

tessmark::ObjectTemplate UIPInGameTopPanel::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPInGameTopPanel>();
        // The blink alternates between these two colours, and the first is also the bar's normal
        // one.
        panel->_experienceFillColor = ScreenPalette::Accent();
        panel->_experienceFillBackColor = ScreenPalette::Go();

        // Level: a star, the level number and the experience bar under it.
        engine::GameObject* level = Pill(&root, "Level", kTopLeft, {24.0f, kTop}, 300.0f)->GetGameObject();
        panel->_levelIconRt = ScreenLayout::Icon(level, "LevelIcon", {0.0f, 0.5f}, {60.0f, 0.0f}, kIconSide,
                                                 ScreenLayout::Emoji("⭐"))->GetRectTransform();
        // The "1" is shown until the level is bound.
        panel->_currentLevelText = ScreenLayout::Label(level, "LevelText", {0.0f, 0.5f}, {0.0f, 0.5f}, {112.0f, 14.0f},
                                                       {170.0f, 60.0f}, "1", ScreenPalette::kButtonSize,
                                                       ScreenPalette::BodyText(), true, engine::TextAnchor::MiddleLeft);
        engine::RectTransform* barBack = ScreenLayout::Rect(level, "ExperienceBack", {0.0f, 0.5f}, {0.0f, 0.5f},
                                                            {112.0f, -30.0f}, {164.0f, 18.0f});
        // Half of the bar's height of 18, for fully rounded ends.
        ScreenLayout::Fill(barBack, ScreenPalette::Disabled(), 9.0f);
        engine::RectTransform* barFill = ScreenLayout::Stretch(barBack->GetGameObject(), "ExperienceFill");
        panel->_experienceFill = ScreenLayout::Fill(barFill, panel->_experienceFillColor, 9.0f);
        // With a filled image the progress is a single number, FillAmount from 0 to 1, which both
        // the binding and the blink write.
        panel->_experienceFill->Type = engine::ImageType::Filled;
        panel->_experienceFill->Method = engine::FillMethod::Horizontal;
        panel->_experienceFill->FillAmount = 0.0f;

        // Money, next to the level, with its shop button.
        engine::GameObject* money = Pill(&root, "Money", kTopLeft, {340.0f, kTop}, 380.0f)->GetGameObject();
        // The level pill spans 24 to 324 and this one 340 to 720, a gap of 16. A wider level pill
        // means moving this one too.
        panel->_moneyIconRt = ScreenLayout::Icon(money, "MoneyIcon", {0.0f, 0.5f}, {56.0f, 0.0f}, kIconSide,
                                                 ScreenLayout::Emoji("💰"))->GetRectTransform();
        panel->_currentMoneyText = Counter(money, "MoneyText", 180.0f);
        panel->_addMoneyButton = AddButton(money);

        // Crystals, on the right, with theirs.
        engine::GameObject* crystals = Pill(&root, "Crystals", kTopRight, {-24.0f, kTop}, 300.0f)->GetGameObject();
        panel->_crystalsIconRt = ScreenLayout::Icon(crystals, "CrystalsIcon", {0.0f, 0.5f}, {56.0f, 0.0f}, kIconSide,
                                                    ScreenLayout::Emoji("💎"))->GetRectTransform();
        panel->_currentCrystalsText = Counter(crystals, "CrystalsText", 100.0f);
        panel->_addCrystalsButton = AddButton(crystals);

        // Keys, under the crystals.
        const float secondRow = kTop - kPillHeight - 24.0f;
        // The second row's top is at -48 - 112 - 24 = -184, one pill and a gap of 24 below the
        // first. The continents button uses the same value.
        engine::GameObject* keys = Pill(&root, "Keys", kTopRight, {-24.0f, secondRow}, 200.0f)->GetGameObject();
        panel->_keyIconRt = ScreenLayout::Icon(keys, "KeyIcon", {0.0f, 0.5f}, {56.0f, 0.0f}, kIconSide,
                                               ScreenLayout::Emoji("🔑"))->GetRectTransform();
        panel->_currentKeysText = Counter(keys, "KeysText", 80.0f);

        // The continents button under the level, with its available and locked looks.
        tessmark::PIButton* button = ScreenLayout::Button(&root, "ContinentsButton", kTopLeft, kTopLeft, {24.0f, secondRow},
                                                          {300.0f, 104.0f}, ScreenPalette::Header());
        // The same colour as the enabled state, so the locked look differs by its icon and text
        // and not by a tint of the whole button.
        button->SetNotInteractableColor(ScreenPalette::Header());
        panel->_continentSelectButton = button;
        engine::GameObject* available = ScreenLayout::Stretch(button->GetGameObject(), "Available")->GetGameObject();
        ScreenLayout::Icon(available, "Icon", {0.0f, 0.5f}, {52.0f, 4.0f}, 68.0f, ScreenLayout::Emoji("🌍"));
        ScreenLayout::Label(available, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {94.0f, 4.0f}, {196.0f, 70.0f},
                            platform::Localization::Get("Continents"), ScreenPalette::kSmallSize, ScreenPalette::LightText(),
                            true, engine::TextAnchor::MiddleLeft);
        engine::GameObject* locked = ScreenLayout::Stretch(button->GetGameObject(), "Locked")->GetGameObject();
        ScreenLayout::Icon(locked, "Icon", {0.0f, 0.5f}, {52.0f, 4.0f}, 60.0f, ScreenLayout::Emoji("🔒"));
        // Empty here; UpdateLockedText writes it when the bar is shown.
        panel->_continentsButtonAvailableFromLevelText =
            ScreenLayout::Label(locked, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {94.0f, 4.0f}, {196.0f, 70.0f}, "",
                                ScreenPalette::kSmallSize, ScreenPalette::SecondaryText(), true, engine::TextAnchor::MiddleLeft);
        panel->_continentsButtonAvailableGO = available;
        panel->_continentsButtonNotAvailableGO = locked;
        // Starts with the locked look, so that the two looks don't lie over each other before the
        // first show decides.
        available->SetActive(false);
    };
    return result;
}

engine::Task<void> UIPInGameTopPanel::OnCreation() {
    engine::Handle<UIPInGameTopPanel> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MSound* sound = co_await tessmark::Managers::ResolveAsync<MSound>();
    MGiftFxSpawn* gifts = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    // One test after the last wait covers the members written below: the bar can be destroyed
    // while any of the managers is being awaited.
    if (!self) co_return;
    _mData = data;
    _mMeta = meta;
    _mConfig = config;
    _mSound = sound;
    // The flying keys land on this bar's key icon.
    if (gifts != nullptr && _keyIconRt != nullptr) gifts->KeysTarget = _keyIconRt->GetTransform();
}

// The active state of the available look is the only record of this; there is no separate flag to
// keep in step.
bool UIPInGameTopPanel::ContinentsButtonAvailable() const {
    return _continentsButtonAvailableGO != nullptr && _continentsButtonAvailableGO->IsActiveSelf();
}

// Swaps the two looks and the button's response together, so exactly one look is active after each
// call.
void UIPInGameTopPanel::SetContinentsButtonAvailable(bool available) {
    _continentsButtonAvailableGO->SetActive(available);
    _continentsButtonNotAvailableGO->SetActive(!available);
    // The locked look only tells the level; it takes no press.
    _continentSelectButton->Interactable = available;
}

void UIPInGameTopPanel::OnShowBegin() {
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    // Bound before the check below, so this button keeps its action even when the counters can't
    // be bound.
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_continentSelectButton).Subscribe([] {
        tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OpenContinentSelectionModeOperation>());
    }));
    MMeta* meta = _mMeta.Get();
    MData* data = _mData.Get();
    const CoreConfig* core = _mConfig ? _mConfig->Core() : nullptr;
    // All three are needed by the bindings that follow, so a missing one stops the setup here,
    // with a log entry.
    if (meta == nullptr || data == nullptr || core == nullptr) {
        LogError("The economy, the player's data or the configuration is missing; the bar shows nothing.");
        return;
    }
    // Comes before the level subscriptions, since a level-up has to find the binding in place to
    // replace it.
    BindProgressBarFill();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_addMoneyButton).Subscribe([] { OpenShop(CashShopTabs::Money); }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_addCrystalsButton).Subscribe([] {
        OpenShop(CashShopTabs::Crystals);
    }));

    // The shop buttons follow this continent's own level, not the levels gained over all.
    const int delayedFrom = core->ShowDelayedUiPanelsFromLevel;
    // The level is counted from 0 and displayed from 1, but the comparison uses the raw value:
    // with a threshold of 3, the shop buttons appear at level 3, which the bar shows as "4".
    bag.Add(meta->CCLevelRx.Subscribe([this, delayedFrom](const int& level) {
        _currentLevelText->SetText(std::to_string(level + 1));
        _addMoneyButton->GetGameObject()->SetActive(level >= delayedFrom);
        _addCrystalsButton->GetGameObject()->SetActive(level >= delayedFrom);
    }));
    // Skip(1) passes over the first value this subscription gets, which is the level at the time
    // of showing, so opening the bar doesn't play the level-up effect.
    bag.Add(meta->CCLevelRx.Skip(1).Subscribe([this](const int&) { StartLevelUpBlink(); }));
    bag.Add(meta->CCMoneyRx.Subscribe(
        [this](const double& money) { _currentMoneyText->SetText(UtilityCalculations::FormatDoubleLong(money)); }));
    // Crystals come from the player's data, while money and keys come from the economy manager.
    bag.Add(data->Crystals.DistinctUntilChanged().Subscribe([this](const int& crystals) {
        _currentCrystalsText->SetText(UtilityCalculations::FormatDoubleShort(static_cast<double>(crystals)));
    }));
    bag.Add(meta->CCKeysRx.Subscribe([this](const int& keys) { _currentKeysText->SetText(std::to_string(keys)); }));

    // Called once directly, because the event below reports only later changes of language.
    UpdateLockedText();
    bag.Add(Events::LocalizationLanguageChanged().Subscribe([this] { UpdateLockedText(); }));

    const int gate = core->GlobalLevelToShowContinentsButton;
    const bool openFromStart = _mConfig->Dev() != nullptr && _mConfig->Dev()->OpenEuropeFromStart;
    // The total is compared as a displayed level: with a gate of 10 the button opens at a total of
    // 9. If it is open already, there is nothing left to watch and the method returns.
    if (data->TotalLevelsGained.Value() + 1 >= gate || openFromStart) {
        SetContinentsButtonAvailable(true);
        return;
    }
    // Locks first and then watches the total. The first total that satisfies the gate unlocks the
    // button and ends that subscription, so later totals have no effect on it.
    SetContinentsButtonAvailable(false);
    // The gate only opens.
    bag.Add(data->TotalLevelsGained.Select([gate](const int& total) { return total + 1 >= gate; })
                .Where([](const bool& open) { return open; })
                .First()
                .Subscribe([this](const bool&) { SetContinentsButtonAvailable(true); }));
}

// Called at each show and again after each blink. Clearing first keeps the number of progress
// bindings at one.
void UIPInGameTopPanel::BindProgressBarFill() {
    _progressBarDisposable.Clear();
    // A blink cut short by hiding can leave a mixed colour behind, so the normal one is set again.
    _experienceFill->SetColor(_experienceFillColor);
    MMeta* meta = _mMeta.Get();
    if (meta == nullptr) return;
    engine::Disposable binding = meta->CCCurrentLevelProgressRx.Subscribe([this, meta](const double& progress) {
        // Read at each change of progress, because the need differs between levels. A progress of
        // 30 with a need of 120 fills a quarter; a need of 0 shows an empty bar instead of
        // dividing by zero.
        const double need = meta->CCPointsToCompleteLevel;
        _experienceFill->FillAmount = need > 0.0 ? static_cast<float>(progress / need) : 0.0f;
    });
    // Held in two places: the blink can drop this binding alone, and the end of the show drops it
    // with the others.
    _progressBarDisposable.Add(binding);
    ShowtimeDisposables().Add(binding);
}

// The binding goes first. Otherwise the progress of the new level would overwrite the full bar
// that is held during the blink.
void UIPInGameTopPanel::StartLevelUpBlink() {
    _progressBarDisposable.Clear();
    _experienceFill->FillAmount = 1.0f;
    // The sound is optional; without its manager the blink runs silently.
    if (_mSound) _mSound->PlaySound(SoundTypes::LevelUp);
    StartBlinkLeg(0);
}

void UIPInGameTopPanel::StartBlinkLeg(int leg) {
    // Normal to back, back to normal, ... seven legs, ending on the back colour; then the bar
    // follows the progress again in its normal colour. Each leg starts when the one before ends;
    // hiding the bar stops the leg that runs, and with it the rest.
    if (leg >= BLINK_LEGS) {
        BindProgressBarFill();
        return;
    }
    // Even legs go from normal to back and odd ones return, so legs 0, 2, 4 and 6 are the ones
    // towards the back colour.
    const bool towardsBack = leg % 2 == 0;
    const engine::Color from = towardsBack ? _experienceFillColor : _experienceFillBackColor;
    const engine::Color to = towardsBack ? _experienceFillBackColor : _experienceFillColor;
    // The routine's callbacks test this handle before they touch the bar, so a step that arrives
    // after its destruction does nothing.
    engine::Handle<UIPInGameTopPanel> self(this);
    tessmark::Routine routine = tessmark::CorCol::LerpValue01(
        BLINK_LEG_SECONDS, tessmark::TimeScaleType::NORMAL,
        [self, from, to](float t) {
            if (self) self->_experienceFill->SetColor(engine::Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
        },
        [self, leg] {
            // Starts the next leg from the end of this one, so a single leg of the chain runs at a
            // time and the last call restores the binding.
            if (self) self->StartBlinkLeg(leg + 1);
        });
    ShowtimeDisposables().Add(routine.StartOn(this));
}

// Writes the term in sentence case followed by the gate, so "LEVEL" with a gate of 10 reads "Level
// 10". It is rebuilt as a whole at each call, since the word changes with the language.
void UIPInGameTopPanel::UpdateLockedText() {
    std::string word = platform::Localization::Get(LEVEL_TERM);
    if (word.empty()) {
        LogError(fmt::format("The term \"{}\" has an empty translation; the locked look shows no word.", LEVEL_TERM));
    } else {
        // The cast to unsigned char is required: tolower and toupper are undefined for negative
        // values other than EOF, and a plain char can be negative.
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Indexing the first character is valid because the empty word took the other branch.
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    }
    const CoreConfig* core = _mConfig ? _mConfig->Core() : nullptr;
    // Falls back to 0 when the configuration is gone, so the text can still be formatted.
    const int gate = core != nullptr ? core->GlobalLevelToShowContinentsButton : 0;
    _continentsButtonAvailableFromLevelText->SetText(fmt::format("{} {}", word, gate));
}

} // namespace game
