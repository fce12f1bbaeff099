#include "game/screens/UIPInGameTopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/core/Operations.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr float kPillHeight = 112.0f;
constexpr float kTop = -48.0f; // below the status bar of a phone without a notch
constexpr float kIconSide = 80.0f;
const engine::Vector2 kTopLeft{0.0f, 1.0f};

engine::RectTransform* Pill(engine::GameObject* root, const char* name, engine::Vector2 anchor, engine::Vector2 pivot,
                            engine::Vector2 position, float width) {
    return ScreenLayout::Card(root, name, anchor, pivot, position, {width, kPillHeight}, ScreenPalette::Panel());
}
} // namespace

tessmark::ObjectTemplate UIPInGameTopPanel::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPInGameTopPanel>();
        const engine::Color text = ScreenPalette::BodyText();

        // Level: a star with the level number, the experience bar under the word.
        engine::GameObject* level = Pill(&root, "Level", kTopLeft, kTopLeft, {32.0f, kTop}, 340.0f)->GetGameObject();
        panel->_levelIconRt = ScreenLayout::Icon(level, "LevelIcon", {0.0f, 0.5f}, {64.0f, 0.0f}, kIconSide,
                                                 ScreenLayout::Emoji("⭐"))->GetRectTransform();
        panel->_currentLevelText = ScreenLayout::Label(level, "LevelText", {0.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 14.0f},
                                                       {200.0f, 60.0f}, "1", ScreenPalette::kButtonSize, text, true,
                                                       engine::TextAnchor::MiddleLeft);
        engine::RectTransform* barBack = ScreenLayout::Rect(level, "ExperienceBack", {0.0f, 0.5f}, {0.0f, 0.5f},
                                                            {120.0f, -30.0f}, {190.0f, 18.0f});
        ScreenLayout::Fill(barBack, ScreenPalette::Disabled(), 9.0f);
        engine::RectTransform* barFill = ScreenLayout::Stretch(barBack->GetGameObject(), "ExperienceFill");
        panel->_experienceFill = ScreenLayout::Fill(barFill, ScreenPalette::Accent(), 9.0f);
        panel->_experienceFill->Type = engine::ImageType::Filled;
        panel->_experienceFill->Method = engine::FillMethod::Horizontal;
        panel->_experienceFill->FillAmount = 0.0f;

        // Money, in the middle.
        engine::GameObject* money = Pill(&root, "Money", {0.5f, 1.0f}, {0.5f, 1.0f}, {40.0f, kTop}, 360.0f)->GetGameObject();
        panel->_moneyIconRt = ScreenLayout::Icon(money, "MoneyIcon", {0.0f, 0.5f}, {60.0f, 0.0f}, kIconSide,
                                                 ScreenLayout::Emoji("💰"))->GetRectTransform();
        panel->_currentMoneyText = ScreenLayout::Label(money, "MoneyText", {0.0f, 0.5f}, {0.0f, 0.5f}, {112.0f, 0.0f},
                                                       {230.0f, 80.0f}, "0", ScreenPalette::kButtonSize, text, true,
                                                       engine::TextAnchor::MiddleLeft);

        // Keys, on the right.
        engine::GameObject* keys = Pill(&root, "Keys", {1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, kTop}, 200.0f)->GetGameObject();
        panel->_keyIconRt = ScreenLayout::Icon(keys, "KeyIcon", {0.0f, 0.5f}, {60.0f, 0.0f}, kIconSide,
                                               ScreenLayout::Emoji("🔑"))->GetRectTransform();
        panel->_currentKeysText = ScreenLayout::Label(keys, "KeysText", {0.0f, 0.5f}, {0.0f, 0.5f}, {112.0f, 0.0f},
                                                      {76.0f, 80.0f}, "0", ScreenPalette::kButtonSize, text, true,
                                                      engine::TextAnchor::MiddleLeft);

        // The continents button under the level, with its available and locked looks.
        tessmark::PIButton* button = ScreenLayout::Button(&root, "ContinentsButton", kTopLeft, kTopLeft,
                                                          {32.0f, kTop - kPillHeight - 28.0f}, {340.0f, 104.0f},
                                                          ScreenPalette::Header());
        panel->_continentSelectButton = button;
        engine::GameObject* available = ScreenLayout::Stretch(button->GetGameObject(), "Available")->GetGameObject();
        ScreenLayout::Icon(available, "Icon", {0.0f, 0.5f}, {56.0f, 4.0f}, 68.0f, ScreenLayout::Emoji("🌍"));
        ScreenLayout::Label(available, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 4.0f}, {224.0f, 70.0f},
                            platform::Localization::Get("Continents"), ScreenPalette::kBodySize, ScreenPalette::LightText(),
                            true, engine::TextAnchor::MiddleLeft);
        engine::GameObject* locked = ScreenLayout::Stretch(button->GetGameObject(), "Locked")->GetGameObject();
        ScreenLayout::Icon(locked, "Icon", {0.0f, 0.5f}, {56.0f, 4.0f}, 60.0f, ScreenLayout::Emoji("🔒"));
        panel->_continentsButtonAvailableFromLevelText =
            ScreenLayout::Label(locked, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 4.0f}, {224.0f, 70.0f}, "",
                                ScreenPalette::kSmallSize, ScreenPalette::SecondaryText(), true, engine::TextAnchor::MiddleLeft);
        panel->_continentsButtonAvailableGO = available;
        panel->_continentsButtonNotAvailableGO = locked;
        available->SetActive(false);
    };
    return result;
}

engine::Task<void> UIPInGameTopPanel::OnCreation() {
    engine::Handle<UIPInGameTopPanel> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGiftFxSpawn* gifts = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    if (!self) co_return;
    _mData = data;
    _mMeta = meta;
    _mConfig = config;
    // The flying keys land on this bar's key icon.
    if (gifts != nullptr && _keyIconRt != nullptr) gifts->KeysTarget = _keyIconRt->GetTransform();
}

bool UIPInGameTopPanel::ContinentsButtonAvailable() const {
    return _continentsButtonAvailableGO != nullptr && _continentsButtonAvailableGO->IsActiveSelf();
}

void UIPInGameTopPanel::SetContinentsButtonAvailable(bool available) {
    _continentsButtonAvailableGO->SetActive(available);
    _continentsButtonNotAvailableGO->SetActive(!available);
}

void UIPInGameTopPanel::OnShowBegin() {
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_continentSelectButton).Subscribe([] {
        tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OpenContinentSelectionModeOperation>());
    }));
    MMeta* meta = _mMeta.Get();
    MData* data = _mData.Get();
    const CoreConfig* core = _mConfig ? _mConfig->Core() : nullptr;
    if (meta == nullptr || data == nullptr || core == nullptr) return;

    bag.Add(meta->CCCurrentLevelProgressRx.Subscribe([this, meta](const double& progress) {
        const double need = meta->CCPointsToCompleteLevel;
        _experienceFill->FillAmount = need > 0.0 ? static_cast<float>(std::clamp(progress / need, 0.0, 1.0)) : 0.0f;
    }));
    bag.Add(meta->CCLevelRx.Subscribe([this](const int& level) { _currentLevelText->SetText(std::to_string(level + 1)); }));
    bag.Add(meta->CCMoneyRx.Subscribe(
        [this](const double& money) { _currentMoneyText->SetText(UtilityCalculations::FormatDoubleLong(money)); }));
    bag.Add(meta->CCKeysRx.Subscribe([this](const int& keys) { _currentKeysText->SetText(std::to_string(keys)); }));

    // The locked look names the level: the word with its first letter upper-cased, then the number.
    std::string word = platform::Localization::Get("Level");
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    const int gate = core->GlobalLevelToShowContinentsButton;
    _continentsButtonAvailableFromLevelText->SetText(fmt::format("{} {}", word, gate));

    const bool openFromStart = _mConfig->Dev() != nullptr && _mConfig->Dev()->OpenEuropeFromStart;
    if (data->TotalLevelsGained.Value() + 1 >= gate || openFromStart) {
        SetContinentsButtonAvailable(true);
        return;
    }
    SetContinentsButtonAvailable(false);
    bag.Add(data->TotalLevelsGained.Where([gate](const int& total) { return total + 1 >= gate; }).First().Subscribe([this](const int&) {
        SetContinentsButtonAvailable(true);
    }));
}

} // namespace game
