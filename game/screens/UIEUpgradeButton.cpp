/*
 * Builds the upgrade button and switches it between its looks. The SetEnoughView, SetNotEnoughView
 * and SetAdsView calls each update the labels, store State, and go through SetStateView, which
 * picks the price or the offer part, to SetStateColors, which applies the colour table. State
 * keeps the last look, so ApplyStateView can redraw it after the table is replaced. Pings share
 * one disposable, so a new one replaces the one still running.
 */
#include "game/screens/UIEUpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/ArgumentError.h"
#include "framework/utilities/CorCol.h"
#include "game/config/Curves.h"
#include "game/core/UtilityCalculations.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {
constexpr float kOutline = 6.0f;

const char* TypeEmoji(UpgradeButtonType type) {
    switch (type) {
    case UpgradeButtonType::Speed: return "🚗";
    case UpgradeButtonType::Income: return "💵";
    case UpgradeButtonType::Exp: return "⭐";
    }
    // Reached only by a value outside the enumerators, which still gets an icon.
    return "⭐";
}

// A curve's value at a fraction clamped to 0..1; without the curve the fraction itself.
tessmark::CorCol::Curve Clamped(const AnimationCurve* curve) {
    // The lambda keeps the pointer, not a copy, so the curve must outlive the animation that uses
    // it.
    return [curve](float t) {
        const float c = std::clamp(t, 0.0f, 1.0f);
        return curve != nullptr ? curve->Evaluate(c) : c;
    };
}
} // namespace

// Only NotEnough fades the icons, to an alpha of 0.6, and gives one of its two labels the warning
// colour.
std::map<UpgradeButtonState, StateColors> UIEUpgradeButton::DefaultStateColors() {
    const engine::Color white = ScreenPalette::LightText();
    return {
        {UpgradeButtonState::Enough,
         {engine::Color::FromBytes(36, 120, 48), ScreenPalette::Go(), engine::Color::FromBytes(128, 214, 138), 1.0f, white, white,
          engine::FontCache::kRobotoBold}},
        {UpgradeButtonState::NotEnough,
         {engine::Color::FromBytes(110, 110, 110), ScreenPalette::Disabled(), engine::Color::FromBytes(196, 196, 196), 0.6f, white,
          ScreenPalette::Warning(), engine::FontCache::kRobotoBold}},
        {UpgradeButtonState::Ads,
         {engine::Color::FromBytes(184, 108, 24), ScreenPalette::Accent(), engine::Color::FromBytes(252, 208, 150), 1.0f, white, white,
          engine::FontCache::kRobotoBold}},
    };
}

UIEUpgradeButton* UIEUpgradeButton::Create(engine::GameObject* parent, UpgradeButtonType type, engine::Vector2 position) {
    engine::RectTransform* holder =
        ScreenLayout::Rect(parent, UpgradeButtonTypeName(type), {0.5f, 0.0f}, {0.5f, 0.0f}, position, {WIDTH, HEIGHT});
    engine::GameObject* root = holder->GetGameObject();
    auto* button = root->AddComponent<UIEUpgradeButton>();
    engine::RectTransform* outline = ScreenLayout::Stretch(root, "Outline");
    // Negative minimum and positive maximum offsets grow the outline by 6 on every side, to 312 by
    // 222. Its corner radius grows by the same 6, so the rim keeps an even width around the
    // corners.
    outline->SetOffsetMin({-kOutline, -kOutline});
    outline->SetOffsetMax({kOutline, kOutline});
    button->_outlinePI = ScreenLayout::Fill(outline, engine::Color::White(), ScreenPalette::kCornerRadius + kOutline);

    button->_mainButton = ScreenLayout::Button(root, "MainButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {WIDTH, HEIGHT}, ScreenPalette::Go());
    // The icons and labels below are children of the button's main part, so they follow its
    // transform.
    engine::GameObject* face = button->_mainButton->MainPartPI.Get()->GetGameObject();
    engine::RectTransform* topLine = ScreenLayout::Rect(face, "TopLine", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {WIDTH - 48.0f, 12.0f});
    button->_topLinePI = ScreenLayout::Fill(topLine, engine::Color::White(), 6.0f);

    button->_typeIconImage = ScreenLayout::Icon(face, "TypeIcon", {0.0f, 1.0f}, {66.0f, -76.0f}, 84.0f, ScreenLayout::Emoji(TypeEmoji(type)));
    // Level 0's text; SetLevelAndCostStrings writes it only when the level changes.
    button->_progressText = ScreenLayout::Label(face, "Progress", {0.0f, 1.0f}, {0.0f, 0.5f}, {116.0f, -76.0f}, {170.0f, 70.0f}, "100%",
                                                ScreenPalette::kButtonSize, engine::Color::White(), true, engine::TextAnchor::MiddleLeft);

    // The price part and the offer part occupy the same rectangle, so only one of them may be
    // active at a time.
    button->_forMoneyGO = ScreenLayout::Rect(face, "ForMoney", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f}, {WIDTH - 24.0f, 80.0f})->GetGameObject();
    button->_moneyIconImage = ScreenLayout::Icon(button->_forMoneyGO, "MoneyIcon", {0.0f, 0.5f}, {44.0f, 0.0f}, 62.0f, ScreenLayout::Emoji("💰"));
    button->_costText = ScreenLayout::Label(button->_forMoneyGO, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {84.0f, 0.0f}, {190.0f, 70.0f}, "",
                                            ScreenPalette::kButtonSize, engine::Color::White(), true, engine::TextAnchor::MiddleLeft);
    // A long price shrinks, down to size 24, to fit the label's 190 units.
    button->_costText->SetAutoSize(true, 24, ScreenPalette::kButtonSize);

    button->_forAdGO = ScreenLayout::Rect(face, "ForAd", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f}, {WIDTH - 24.0f, 80.0f})->GetGameObject();
    ScreenLayout::Icon(button->_forAdGO, "AdIcon", {0.0f, 0.5f}, {44.0f, 0.0f}, 62.0f, ScreenLayout::Emoji("📺"));
    engine::Text* free = ScreenLayout::Label(button->_forAdGO, "Free", {0.0f, 0.5f}, {0.0f, 0.5f}, {84.0f, 0.0f}, {190.0f, 70.0f},
                                             platform::Localization::Get("Free"), ScreenPalette::kButtonSize, engine::Color::White(), true,
                                             engine::TextAnchor::MiddleLeft);
    free->SetAutoSize(true, 24, ScreenPalette::kButtonSize);
    // Matches the initial State, Enough, which shows the price.
    button->_forAdGO->SetActive(false);

    // The table must be filled before colours are applied, and both come last because
    // SetStateColors uses the outline, icons and labels made above. Creation does not ping.
    button->_stateColors = DefaultStateColors();
    button->SetStateColors(UpgradeButtonState::Enough);
    return button;
}

engine::Image* UIEUpgradeButton::FillImage() const { return _mainButton != nullptr ? _mainButton->MainPartPI.Get() : nullptr; }

void UIEUpgradeButton::SetLevelAndCostStrings(int level, double cost) {
    // Labels are rewritten only when their value differs from the last one, so repeated calls with
    // the same numbers cost no formatting. Each level adds 5 points: level 1 gives 105%, level 10
    // gives 150%.
    if (level != _currentLevel) {
        _currentLevel = level;
        _progressText->SetText(fmt::format("{}%", 100 + 5 * level));
    }
    if (cost != _currentCost) {
        _currentCost = cost;
        _costText->SetText(UtilityCalculations::FormatDoubleShort(cost));
    }
}

// Every call pings, even when the button already has this look, so a caller that refreshes often
// should call it only on a change.
void UIEUpgradeButton::SetEnoughView(int level, double cost) {
    SetLevelAndCostStrings(level, cost);
    State = UpgradeButtonState::Enough;
    SetStateView(State);
    PingButton();
}

void UIEUpgradeButton::SetNotEnoughView(int level, double cost) {
    SetLevelAndCostStrings(level, cost);
    State = UpgradeButtonState::NotEnough;
    SetStateView(State);
}

void UIEUpgradeButton::SetAdsView(int level) {
    // Passing the stored cost back makes the comparison equal, which leaves the price label
    // untouched.
    SetLevelAndCostStrings(level, _currentCost);
    State = UpgradeButtonState::Ads;
    SetStateView(State);
    PingButton();
}

// Does not write State, so calling it directly changes the look without changing what
// ApplyStateView restores. A value outside the three looks is reported and leaves parts and
// colours as they were.
void UIEUpgradeButton::SetStateView(UpgradeButtonState state) {
    switch (state) {
    case UpgradeButtonState::Enough:
    case UpgradeButtonState::NotEnough:
        _forMoneyGO->SetActive(true);
        _forAdGO->SetActive(false);
        break;
    case UpgradeButtonState::Ads:
        _forMoneyGO->SetActive(false);
        _forAdGO->SetActive(true);
        break;
    default: tessmark::ArgumentError::OutOfRange("state", static_cast<long long>(state)); return;
    }
    SetStateColors(state);
}

void UIEUpgradeButton::SetStateColors(UpgradeButtonState state) {
    const auto found = _stateColors.find(state);
    // A replaced table may lack a look. The previous colours then stay, although SetStateView has
    // already switched the parts.
    if (found == _stateColors.end()) {
        LogError(fmt::format("The state colours have no entry for state {}.", static_cast<int>(state)));
        return;
    }
    const StateColors& colors = found->second;
    _outlinePI->SetColor(colors.OutlineColor);
    _mainButton->SetButtonColor(colors.FillColor);
    _topLinePI->SetColor(colors.TopLineColor);
    for (engine::Image* icon : {_typeIconImage, _moneyIconImage}) {
        // Only the alpha is replaced; the icon keeps its own red, green and blue.
        engine::Color c = icon->GetColor();
        c.a = colors.IconsAlpha;
        icon->SetColor(c);
    }
    _progressText->SetColor(colors.ProgressTextColor);
    _costText->SetColor(colors.CostTextColor);
    // An empty font name keeps the font the label already has.
    if (!colors.CostTextFont.empty()) _costText->SetFont(colors.CostTextFont);
}

void UIEUpgradeButton::PingButton() {
    // The old ping is stopped before the scale is read, so the new one starts where it left off:
    // interrupted at 1.06, the button grows from 1.06 to 1.1 without a jump.
    _pingDisposable.Clear();
    engine::Transform* t = GetTransform();
    const float start = t->GetLocalScale().x;
    tessmark::Routine ping([t, start](engine::CancellationToken token) { return PingSteps(t, start, token); });
    _pingDisposable.Add(ping.StartOn(this));
}

// From a start of 1.0, a curve value of 0.5 gives 1.05 on the way up and 1.05 again on the way
// down. The second phase ends at 1 whatever the start was, so interrupted pings do not add up to a
// lasting change of size.
engine::Task<void> UIEUpgradeButton::PingSteps(engine::Transform* t, float start, engine::CancellationToken token) {
    co_await tessmark::CorCol::LerpValue01(PING_UP_SECONDS, Clamped(Curves::FastIn()),
                                           [t, start](float c) {
                                               const float s = start + c * (PING_SCALE - start);
                                               t->SetLocalScale({s, s, s});
                                           })
        .Run(token);
    co_await tessmark::CorCol::LerpValue01(PING_DOWN_SECONDS, Clamped(Curves::EaseInOut()),
                                           [t](float c) {
                                               const float s = PING_SCALE + c * (1.0f - PING_SCALE);
                                               t->SetLocalScale({s, s, s});
                                           })
        .Run(token);
}

// A running ping holds a raw pointer to the transform, so it is stopped when the button goes.
void UIEUpgradeButton::OnDestroy() { _pingDisposable.Dispose(); }

} // namespace game
