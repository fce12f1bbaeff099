/*
 * Builds a continent card in code and fills it from a continent and its saved summary. Create lays
 * out every part once and keeps pointers to those that change. AssignToContinent then picks a
 * PanelState, lets SetState switch the parts, and writes the texts and the go button's binding on
 * top. That order matters, because SetState leaves the fill and the percentage of an uncompleted
 * continent to its caller. The away-income mark is independent of the state and is set through
 * SetOfflineIndicator.
 */
#include "game/screens/UIEContinentPanel.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Operations.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/UtilityCalculations.h"
#include "game/map/CContinent.h"
#include "game/progression/LaunchContinentGameplayOperation.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIWContinentSelection.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr float kBarWidth = 620.0f;
constexpr float kBarHeight = 36.0f;
} // namespace

// Create is the place where the part pointers are set, and the other methods use them unchecked,
// so a panel added as a bare component would not work.
UIEContinentPanel* UIEContinentPanel::Create(engine::GameObject* parent, MData* data) {
    engine::RectTransform* rect = ScreenLayout::Card(parent, "ContinentCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                     {WIDTH, HEIGHT}, ScreenPalette::Panel());
    engine::GameObject* card = rect->GetGameObject();
    auto* panel = card->AddComponent<UIEContinentPanel>();
    panel->_mData = data;
    // The rectangle kept is that of the parent of the object Card returns, because the row has to
    // move the whole card and not just its inner content.
    panel->_cardRect = card->GetTransform()->GetParent()->GetGameObject()->GetComponent<engine::RectTransform>();
    const engine::Color text = ScreenPalette::BodyText();
    panel->_nameText = ScreenLayout::Label(card, "Name", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -36.0f}, {720.0f, 90.0f}, "",
                                           ScreenPalette::kTitleSize, text, true);

    panel->_levelPart = ScreenLayout::Rect(card, "Level", {0.5f, 1.0f}, {0.5f, 1.0f}, {-170.0f, -150.0f}, {330.0f, 80.0f})
                            ->GetGameObject();
    ScreenLayout::Icon(panel->_levelPart, "Icon", {0.0f, 0.5f}, {36.0f, 0.0f}, 64.0f, ScreenLayout::Emoji("⭐"));
    panel->_levelText = ScreenLayout::Label(panel->_levelPart, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f},
                                            {250.0f, 70.0f}, "", ScreenPalette::kBodySize, text, true,
                                            engine::TextAnchor::MiddleLeft);
    panel->_moneyPart = ScreenLayout::Rect(card, "Money", {0.5f, 1.0f}, {0.5f, 1.0f}, {170.0f, -150.0f}, {330.0f, 80.0f})
                            ->GetGameObject();
    ScreenLayout::Icon(panel->_moneyPart, "Icon", {0.0f, 0.5f}, {36.0f, 0.0f}, 64.0f, ScreenLayout::Emoji("💰"));
    panel->_moneyText = ScreenLayout::Label(panel->_moneyPart, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f},
                                            {250.0f, 70.0f}, "", ScreenPalette::kBodySize, text, true,
                                            engine::TextAnchor::MiddleLeft);

    engine::RectTransform* back = ScreenLayout::Rect(card, "ProgressBack", {0.5f, 1.0f}, {0.5f, 1.0f}, {-40.0f, -272.0f},
                                                     {kBarWidth, kBarHeight});
    panel->_progressPIBack = ScreenLayout::Fill(back, ScreenPalette::SecondaryText(), kBarHeight / 2.0f);
    panel->_progressPIFill = ScreenLayout::Fill(ScreenLayout::Stretch(back->GetGameObject(), "Fill"), ScreenPalette::Accent(),
                                                kBarHeight / 2.0f);
    // With a horizontal fill the image keeps its full size and FillAmount, from 0 to 1, decides
    // how much of it is drawn.
    panel->_progressPIFill->Type = engine::ImageType::Filled;
    panel->_progressPIFill->Method = engine::FillMethod::Horizontal;
    // Shares the right end of the bar with the completed mark below; SetState shows one or the
    // other, never both.
    panel->_progressText = ScreenLayout::Label(card, "ProgressText", {0.5f, 1.0f}, {0.0f, 1.0f}, {290.0f, -260.0f},
                                               {110.0f, 60.0f}, "0%", ScreenPalette::kBodySize, text, true,
                                               engine::TextAnchor::MiddleLeft);
    panel->_progressTextGO = panel->_progressText->GetGameObject();
    panel->_completedIconGO =
        ScreenLayout::Icon(card, "Completed", {0.5f, 1.0f}, {330.0f, -290.0f}, 72.0f, ScreenLayout::Emoji("✅"))->GetGameObject();

    // Takes the same place at the bottom as the go button, which works because SetState never
    // shows the two together.
    panel->_comingSoonPart = ScreenLayout::Rect(card, "ComingSoon", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {640.0f, 150.0f})
                                 ->GetGameObject();
    ScreenLayout::Icon(panel->_comingSoonPart, "Lock", {0.0f, 0.5f}, {60.0f, 0.0f}, 90.0f, ScreenLayout::Emoji("🔒"));
    ScreenLayout::Label(panel->_comingSoonPart, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {130.0f, 0.0f}, {500.0f, 90.0f},
                        platform::Localization::Get("ComingSoon"), ScreenPalette::kButtonSize, ScreenPalette::Disabled(), true,
                        engine::TextAnchor::MiddleLeft);

    tessmark::PIButton* go = ScreenLayout::Button(card, "Go", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 56.0f}, {480.0f, 150.0f},
                                                  ScreenPalette::Go());
    ScreenLayout::ButtonLabel(go, platform::Localization::Get("Play"), ScreenPalette::kTitleSize);
    panel->_goButton = go;
    panel->_goButtonGO = go->GetGameObject();

    engine::RectTransform* badge = ScreenLayout::Rect(card, "OfflineIncome", {1.0f, 1.0f}, {0.5f, 0.5f}, {-30.0f, -30.0f},
                                                      {110.0f, 110.0f});
    ScreenLayout::Fill(badge, ScreenPalette::Accent(), 55.0f);
    ScreenLayout::Icon(badge->GetGameObject(), "Icon", {0.5f, 0.5f}, {}, 80.0f, ScreenLayout::Emoji("💰"));
    panel->_hasOfflineIncomeIndicatorGO = badge->GetGameObject();
    // Hidden until SetOfflineIndicator asks for it, as SetState does not touch this mark.
    badge->GetGameObject()->SetActive(false);
    return panel;
}

// Adds a click binding without removing earlier ones, so the caller has to clear
// buttonBindingDisposable before giving the card another continent; otherwise the button would
// keep both.
void UIEContinentPanel::AssignToContinent(CContinent& continent, engine::CompositeDisposable& buttonBindingDisposable) {
    _nameText->SetText(fmt::format("{}", platform::Localization::Get(continent.LocalizedName)));
    // Returns before the save data is read and before the button is bound. The level and money
    // texts keep their old content, which does not show because SetState hides those parts.
    if (continent.ComingSoon) {
        SetState(PanelState::ComingSoon);
        return;
    }
    // A continent without a summary counts as untouched: no connected cities, level 0 and no
    // money.
    const SimplifiedContinentData* summary = _mData ? _mData->GetSimplifiedContinentData(continent) : nullptr;
    const float connected = summary != nullptr ? static_cast<float>(summary->ConnectedCitiesCount) : 0.0f;
    const float cities = static_cast<float>(continent.CitiesCount);
    // A continent with no cities gets 0 instead of a division by zero, and so counts as not
    // completed.
    const float f = cities > 0.0f ? connected / cities : 0.0f;
    if (f >= 1.0f) {
        SetState(PanelState::Completed);
    } else {
        SetState(PanelState::NotCompleted);
        _progressPIFill->FillAmount = f;
        // The cast cuts the fraction off, so 199 of 200 cities reads 99% and 100% is not shown
        // before the last city is connected.
        _progressText->SetText(fmt::format("{}%", static_cast<int>(f * 100.0f)));
    }
    const int level = summary != nullptr ? summary->Level : 0;
    // The stored level counts from 0 and is shown from 1: a stored 4 appears as 5.
    _levelText->SetText(fmt::format("{} {}", level + 1, platform::Localization::Get("Level")));
    _moneyText->SetText(UtilityCalculations::FormatDoubleLong(summary != nullptr ? summary->Money : 0.0));

    // The lambdas hold a handle, not the reference, because the continent may be gone by the time
    // of the click; the handle then tests false.
    engine::Handle<CContinent> target(&continent);
    buttonBindingDisposable.Add(tessmark::IObservableExtension::OnClickAsObservable(_goButton)
                                    .Where([target](const engine::Unit&) {
                                        // The state is read at the click, not at binding. As the
                                        // filter stands before First, clicks made outside the
                                        // preview are ignored without using up the one accepted
                                        // click.
                                        return target && target->State.Value() == ContinentState::Preview;
                                    })
                                    .First()
                                    .Subscribe([target](const engine::Unit&) {
                                        // All bindings go before the launch starts, so a quick
                                        // click on another card cannot start a second one.
                                        if (auto* window = tessmark::UIM::ResolveUIEntity<UIWContinentSelection>())
                                            window->ClearButtonBindings();
                                        if (!target) return;
                                        LaunchContinentGameplayOperationArgs args;
                                        args.Continent = target;
                                        tessmark::TaskExtension::RunParallel(
                                            tessmark::Operations::Run<LaunchContinentGameplayOperation>(std::any(args)));
                                    }));
}

// Each call sets every part's visibility and the colours both ways, so a card that was coming soon
// can be reused for a playable continent without leftovers. The percentage stays visible on a
// coming-soon card, greyed and at 0%.
void UIEContinentPanel::SetState(PanelState state) {
    const bool comingSoon = state == PanelState::ComingSoon;
    _comingSoonPart->SetActive(comingSoon);
    _progressTextGO->SetActive(state != PanelState::Completed);
    _completedIconGO->SetActive(state == PanelState::Completed);
    _levelPart->SetActive(!comingSoon);
    _goButtonGO->SetActive(!comingSoon);
    _moneyPart->SetActive(!comingSoon);
    _nameText->SetColor(comingSoon ? ScreenPalette::Disabled() : ScreenPalette::BodyText());
    _progressPIBack->SetColor(comingSoon ? ScreenPalette::Disabled() : ScreenPalette::SecondaryText());
    _progressText->SetColor(comingSoon ? ScreenPalette::Disabled() : ScreenPalette::BodyText());
    if (comingSoon) {
        _progressPIFill->FillAmount = 0.0f;
        _progressText->SetText("0%");
    } else if (state == PanelState::Completed) {
        // The text needs no value here, since it is hidden behind the completed mark.
        _progressPIFill->FillAmount = 1.0f;
    }
}

void UIEContinentPanel::SetOfflineIndicator(bool shown) { _hasOfflineIncomeIndicatorGO->SetActive(shown); }

bool UIEContinentPanel::GoButtonShown() const { return _goButtonGO->IsActiveSelf(); }
bool UIEContinentPanel::ComingSoonShown() const { return _comingSoonPart->IsActiveSelf(); }
bool UIEContinentPanel::CompletedShown() const { return _completedIconGO->IsActiveSelf(); }
bool UIEContinentPanel::OfflineIndicatorShown() const { return _hasOfflineIncomeIndicatorGO->IsActiveSelf(); }
float UIEContinentPanel::ProgressFill() const { return _progressPIFill->FillAmount; }

} // namespace game
