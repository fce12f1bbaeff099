/*
 * Builds the settings popup, keeps its switch icons in step with the stored values, and handles
 * its taps. MakeTemplate creates the widgets, and OnCreation then waits for the save data and the
 * rate-us popup and subscribes the icons for the popup's lifetime. Each show lays the rows out
 * again and rebinds the buttons in OnShowBegin. A switch tap writes just the stored value, and the
 * icon changes through the subscription. Language taps go through StepLanguage, which relies on
 * the index that BindLocalization finds at each show.
 */
#include "game/screens/UIPSettingsPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/CashShopItemType.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPRateUsPopup.h"
#include "platform/consent/ConsentSettingsEntries.h"
#include "platform/localization/Localization.h"

namespace game {
namespace {

constexpr float kPanelWidth = 900.0f;
constexpr float kHeaderHeight = 150.0f;
// Rows start 190 below the panel's top: 150 of header and a gap of 40. With five rows at a pitch
// of 150, the last one ends at 190 + 4 * 150 + 130 = 920, which leaves 60 free in the default
// height of 980. A change to any of these sizes has to be matched in _defaultPanelHeight and
// _heightReductionPerButton.
constexpr float kRowsTop = kHeaderHeight + 40.0f;
constexpr float kRowHeight = 130.0f;
constexpr float kRowWidth = 780.0f;

// Every row is created at the first row's position, so they lie on top of one another until
// AdjustButtonsAndSize spreads them out at show time.
engine::RectTransform* Row(engine::GameObject* panel, const char* name) {
    return ScreenLayout::Rect(panel, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kRowsTop}, {kRowWidth, kRowHeight});
}

// A wide button of the row with an icon on its left and its label.
tessmark::PIButton* WideButton(engine::RectTransform* row, const char* name, engine::Color color, std::shared_ptr<engine::Sprite> icon,
                               const std::string& label) {
    // The button is as large as its row, so switching the button off leaves the whole row empty.
    tessmark::PIButton* button = ScreenLayout::Button(row->GetGameObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kRowWidth, kRowHeight}, color);
    ScreenLayout::Icon(button->GetGameObject(), "Icon", {0.0f, 0.5f}, {80.0f, 4.0f}, 76.0f, std::move(icon));
    ScreenLayout::Label(button->GetGameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 4.0f}, {560.0f, 80.0f}, label,
                        ScreenPalette::kButtonSize, ScreenPalette::LightText(), true);
    return button;
}

} // namespace

tessmark::ObjectTemplate UIPSettingsPopUp::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPSettingsPopUp>();
        // The dim layer is a raycast target so that it takes the taps that miss the card, instead
        // of letting them through to whatever lies below. No click handler is attached to it here,
        // so such a tap does not close the popup.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        // The height comes from the freshly added component, so the card starts at the same
        // default that AdjustButtonsAndSize later subtracts from.
        engine::RectTransform* panel = ScreenLayout::Card(&root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f},
                                                          {kPanelWidth, popup->_defaultPanelHeight}, ScreenPalette::Panel());
        popup->_panelRT = panel->GetParentRect(); // the holder: the body and its shadow stretch over it
        engine::GameObject* card = panel->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kPanelWidth, kHeaderHeight});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Label(header, platform::Localization::Get("Settings"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        tessmark::PIButton* close = ScreenLayout::Button(card, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -20.0f}, {110.0f, 110.0f},
                                                         ScreenPalette::Warning());
        ScreenLayout::Icon(close->GetGameObject(), "X", {0.5f, 0.5f}, {0.0f, 4.0f}, 56.0f, ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        popup->_closeButton1 = close;

        // The four sprites are kept as members because the icons swap between these same objects,
        // and SoundIconShowsOn and VibrationIconShowsOn compare against them.
        popup->_soundEnabledIconSprite = ScreenLayout::Emoji("🔊");
        popup->_soundDisabledIconSprite = ScreenLayout::Emoji("🔇");
        popup->_vibrationEnabledIconSprite = ScreenLayout::Emoji("📳");
        popup->_vibrationDisabledIconSprite = ScreenLayout::Emoji("📴");
        engine::RectTransform* switches = Row(card, "Switches");
        // Two switches share one row with a gap of 30 between them: (780 - 30) / 2 = 375 each.
        const float half = (kRowWidth - 30.0f) / 2.0f;
        tessmark::PIButton* sound = ScreenLayout::Button(switches->GetGameObject(), "Sound", {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {half, kRowHeight},
                                                         ScreenPalette::Go());
        popup->_soundIcon = ScreenLayout::Icon(sound->GetGameObject(), "Icon", {0.0f, 0.5f}, {70.0f, 4.0f}, 76.0f, popup->_soundEnabledIconSprite);
        ScreenLayout::Label(sound->GetGameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {45.0f, 4.0f}, {240.0f, 80.0f},
                            platform::Localization::Get("Sound"), ScreenPalette::kBodySize, ScreenPalette::LightText(), true);
        popup->_soundButton = sound;
        tessmark::PIButton* vibration = ScreenLayout::Button(switches->GetGameObject(), "Vibration", {1.0f, 0.5f}, {1.0f, 0.5f}, {},
                                                             {half, kRowHeight}, ScreenPalette::Go());
        popup->_vibrationIcon = ScreenLayout::Icon(vibration->GetGameObject(), "Icon", {0.0f, 0.5f}, {70.0f, 4.0f}, 76.0f,
                                                   popup->_vibrationEnabledIconSprite);
        ScreenLayout::Label(vibration->GetGameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {45.0f, 4.0f}, {240.0f, 80.0f},
                            platform::Localization::Get("Vibration"), ScreenPalette::kBodySize, ScreenPalette::LightText(), true);
        popup->_vibrationButton = vibration;

        engine::RectTransform* language = Row(card, "Language");
        ScreenLayout::Fill(ScreenLayout::Stretch(language->GetGameObject(), "Back"), engine::Color::FromBytes(226, 232, 240),
                           ScreenPalette::kCornerRadius);
        tessmark::PIButton* prev = ScreenLayout::Button(language->GetGameObject(), "Prev", {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {kRowHeight, kRowHeight},
                                                        ScreenPalette::Header());
        ScreenLayout::Icon(prev->GetGameObject(), "Arrow", {0.5f, 0.5f}, {0.0f, 4.0f}, 56.0f, ScreenLayout::Symbol(engine::SymbolGlyph::Back));
        popup->_prevLanguage = prev;
        tessmark::PIButton* next = ScreenLayout::Button(language->GetGameObject(), "Next", {1.0f, 0.5f}, {1.0f, 0.5f}, {}, {kRowHeight, kRowHeight},
                                                        ScreenPalette::Header());
        ScreenLayout::Icon(next->GetGameObject(), "Arrow", {0.5f, 0.5f}, {0.0f, 4.0f}, 56.0f, ScreenLayout::Symbol(engine::SymbolGlyph::Forward));
        popup->_nextLanguage = next;
        popup->_currentLanguage = ScreenLayout::Label(language->GetGameObject(), "Current", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {480.0f, 90.0f}, "",
                                                      ScreenPalette::kButtonSize, ScreenPalette::BodyText(), true);

        engine::RectTransform* gdprRow = Row(card, "Gdpr");
        engine::RectTransform* cmpRow = Row(card, "Cmp");
        engine::RectTransform* rateRow = Row(card, "RateUs");
        popup->_gdprButton = WideButton(gdprRow, "Gdpr", ScreenPalette::Header(), ScreenLayout::Emoji("🔒"),
                                        platform::Localization::Get("PrivacySettings"));
        popup->_cmpButton = WideButton(cmpRow, "Cmp", ScreenPalette::Header(), ScreenLayout::Emoji("📋"),
                                       platform::Localization::Get("ConsentManagement"));
        popup->_rateUsButton = WideButton(rateRow, "RateUs", ScreenPalette::Accent(), ScreenLayout::Emoji("⭐"),
                                          platform::Localization::Get("RateUs"));
        // Each entry pairs the rectangle to move with the object whose active flag tells whether
        // the row counts. The first two rows name themselves and are not switched off in this
        // class; the other three name their button, which is what gets hidden. The order here is
        // the order on screen.
        popup->_rows = {{switches, switches->GetGameObject()},
                        {language, language->GetGameObject()},
                        {gdprRow, popup->_gdprButton->GetGameObject()},
                        {cmpRow, popup->_cmpButton->GetGameObject()},
                        {rateRow, popup->_rateUsButton->GetGameObject()}};
    };
    return result;
}

// Until this finishes, _mData and _uipRateUs are empty and the language list has no entries. The
// popup copes with being shown that early: the switches and language buttons then do nothing, and
// the rate-us tap just closes it.
engine::Task<void> UIPSettingsPopUp::OnCreation() {
    // The popup may be destroyed while the coroutine waits. The handle is taken before the first
    // wait and tested after the last one, and no member is touched in between.
    engine::Handle<UIPSettingsPopUp> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    UIPRateUsPopup* rateUs = co_await tessmark::UIM::ResolveUIEntityAsync<UIPRateUsPopup>(30.0f);
    if (!self) co_return;
    _mData = data;
    _uipRateUs = rateUs;
    if (data != nullptr) {
        // For the whole run: the icons are right whenever the popup shows.
        data->SoundEnabled.Subscribe([this](const bool& on) { _soundIcon->SetSprite(on ? _soundEnabledIconSprite : _soundDisabledIconSprite); })
            .AddTo(_iconsDisposables);
        data->VibrationEnabled
            .Subscribe([this](const bool& on) { _vibrationIcon->SetSprite(on ? _vibrationEnabledIconSprite : _vibrationDisabledIconSprite); })
            .AddTo(_iconsDisposables);
    }
    // The list is read once, so _languageIndex refers to this copy and not to the localization's
    // own list.
    _allLocalizationLanguages = platform::Localization::Languages();
}

// Compares sprite objects, not what they look like. This works because the subscription hands the
// icon the stored sprite itself.
bool UIPSettingsPopUp::SoundIconShowsOn() const { return _soundIcon->GetSprite() == _soundEnabledIconSprite; }
bool UIPSettingsPopUp::VibrationIconShowsOn() const { return _vibrationIcon->GetSprite() == _vibrationEnabledIconSprite; }
float UIPSettingsPopUp::PanelHeight() const { return _panelRT->GetSizeDelta().y; }

// The layout is worked out at each show because the rating and the need for the consent entry can
// change between shows. A change while the popup is open takes effect the next time it is shown.
void UIPSettingsPopUp::OnShowBegin() {
    AdjustButtonsAndSize();
    BindLocalization();
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    // The reference to the bag is used just during this method; what outlives it is the
    // subscription, which holds its own copy of the action.
    auto clicks = [&bag](engine::Button* button, std::function<void()> action) {
        bag.Add(tessmark::IObservableExtension::OnClickAsObservable(button).Subscribe([action](const engine::Unit&) { action(); }));
    };
    clicks(_soundButton, [this] {
        // Flips the stored value and leaves the icon alone; the subscription from OnCreation swaps
        // the sprite. Setting it here as well would give the icon a second source that could drift
        // from the data.
        if (_mData) _mData->SoundEnabled.SetValue(!_mData->SoundEnabled.Value());
    });
    clicks(_vibrationButton, [this] {
        if (_mData) _mData->VibrationEnabled.SetValue(!_mData->VibrationEnabled.Value());
    });
    // Closes the settings even when there is no rate-us popup to open. OpenedFromManager is
    // cleared before Show, so the rate-us popup has the right value from the moment its show
    // begins.
    clicks(_rateUsButton, [this] {
        tessmark::TaskExtension::RunParallel(Hide(true));
        if (!_uipRateUs) return;
        _uipRateUs->OpenedFromManager = false;
        tessmark::TaskExtension::RunParallel(_uipRateUs->Show(true));
    });
    // Neither consent entry hides the settings, so the popup stays open behind whatever they bring
    // up.
    clicks(_gdprButton, [] { platform::ConsentSettingsEntries::OpenGdprDialogFromSettings(); });
    clicks(_cmpButton, [] { platform::ConsentSettingsEntries::OpenCmpScreenFromSettings(); });
    clicks(_closeButton1, [this] { tessmark::TaskExtension::RunParallel(Hide(true)); });
}

void UIPSettingsPopUp::AdjustButtonsAndSize() {
    // Without save data the status is taken as 0. Either rated outcome, five stars or fewer,
    // removes the entry.
    const int status = _mData ? _mData->RateUsStatus.Value() : 0;
    const bool rated = status == static_cast<int>(RateUsStatus::Rated5) || status == static_cast<int>(RateUsStatus::RatedLessThan5);
    _rateUsButton->GetGameObject()->SetActive(!rated);
    const bool cmpNeeded = platform::ConsentSettingsEntries::IsCmpEntryNeeded();
    _cmpButton->GetGameObject()->SetActive(cmpNeeded);
    // One row less for the consent-management entry, which most players never see, and one more
    // when the rate-us entry is hidden. Where the entry is needed its row keeps its place.
    const float hidden = (rated ? 1.0f : 0.0f) + (cmpNeeded ? 0.0f : 1.0f);
    // The width is kept and the height drops by 150 for each hidden entry: 980 with none hidden,
    // 830 with one and 680 with two. Since 150 is also the row pitch used below, the free space
    // under the last row stays at 60 in each case.
    _panelRT->SetSizeDelta({_panelRT->GetSizeDelta().x, _defaultPanelHeight - _heightReductionPerButton * hidden});
    // Visible rows close up from the top.
    float y = -kRowsTop;
    // With the consent-management entry hidden, the first three rows go to -190, -340 and -490,
    // and the rate-us row takes -640, where the hidden one would have been.
    for (const auto& [row, content] : _rows) {
        // Asks for the object's own flag, which the calls above have just set. That answer does
        // not depend on whether the popup around it is active yet.
        if (!content->IsActiveSelf()) continue;
        row->SetAnchoredPosition({0.0f, y});
        y -= _heightReductionPerButton;
    }
}

// Finds the current language again at each show, since it may have been changed elsewhere since
// the last one. If it is not in the list the index stays -1, which StepLanguage can still start
// from.
void UIPSettingsPopUp::BindLocalization() {
    _languageIndex = -1;
    const std::string& current = platform::Localization::CurrentLanguage();
    for (size_t i = 0; i < _allLocalizationLanguages.size(); ++i)
        if (_allLocalizationLanguages[i] == current) _languageIndex = static_cast<int>(i);
    ShowCurrentLanguage();
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_prevLanguage).Subscribe([this](const engine::Unit&) { StepLanguage(-1); }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_nextLanguage).Subscribe([this](const engine::Unit&) { StepLanguage(1); }));
}

// Expects a direction of -1 or 1; the wrap goes to the opposite end of the list and does not count
// extra steps.
void UIPSettingsPopUp::StepLanguage(int direction) {
    const int count = static_cast<int>(_allLocalizationLanguages.size());
    // No languages: both buttons do nothing (there is nothing to step to).
    if (count == 0) return;
    // With three languages, going forward from 2 gives 3, which wraps to 0, and going back from 0
    // gives -1, which wraps to 2. From the unknown index -1, forward gives 0 and back gives -2,
    // which also wraps to 2.
    int index = _languageIndex + direction;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    _languageIndex = index;
    // The localization announces the switch itself (Events::LocalizationLanguageChanged), once.
    platform::Localization::SetLanguage(_allLocalizationLanguages[static_cast<size_t>(index)]);
    // Has to follow SetLanguage, because the label is read from the localization's current
    // language.
    ShowCurrentLanguage();
}

// Uses the localization's own current language and not _languageIndex, so the name is right even
// when that language is missing from the list.
void UIPSettingsPopUp::ShowCurrentLanguage() {
    _currentLanguage->SetText(platform::Localization::LanguageName(platform::Localization::CurrentLanguage()));
}

} // namespace game
