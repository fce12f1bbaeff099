/*
 * Drives a carousel of continent cards from a single value, _currentIndex. The arrows only change
 * that value; one subscription to it updates the continents' states, the dots, the arrows, the
 * camera and the target position of the row. A per-frame step then glides the row towards that
 * target, so paging and movement stay independent. Cards and dots are built once in OnCreation, in
 * the order of _allContinents, and the code relies on index i meaning the same continent in all
 * three lists. OnShowBegin binds them anew for each showing.
 */
#include "game/screens/UIWContinentSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "game/map/CContinent.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIEContinentIndexIndicator.h"
#include "game/screens/UIEContinentPanel.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"
#include "game/world/MOfflineIncome.h"
#include "platform/localization/Localization.h"

#include <algorithm>
#include <fmt/format.h>
#include <cmath>

namespace game {
namespace {
// Clear of the banner strip at the bottom edge (150 at the reference canvas).
constexpr float kCarouselY = 520.0f; // the cards' centre above the bottom edge
constexpr float kDotsY = 195.0f;     // the dots' row above the bottom edge
// Distance between the centres of neighbouring dots.
constexpr float kDotStep = 56.0f;
constexpr char32_t kChevronRight = 0xF054;

// Critically damped smoothing towards target (the game engine's usual smooth-damp), no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    // Going from 0 to 100 at rest, with a smooth time of 0.3 and a frame of 0.02: omega is 6.67,
    // exp about 0.875 and temp -13.3, so the velocity becomes about 78 and the output about 0.8.
    // The slow start comes from the velocity, which the caller must keep between frames.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // The output is the target by now, so the velocity becomes 0 and the glide ends here; the
        // test keeps a frame of zero length from dividing by 0.
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

// anchorX picks the screen edge, 0 for left and 1 for right, and x is the offset of the button's
// centre from it. At 70 a button 120 wide leaves 10 free at the edge.
tessmark::PIButton* Arrow(engine::GameObject* root, const char* name, float anchorX, float x, char32_t glyph) {
    tessmark::PIButton* button = ScreenLayout::Button(root, name, {anchorX, 0.0f}, {0.5f, 0.5f}, {x, kCarouselY},
                                                      {120.0f, 140.0f}, ScreenPalette::Header());
    engine::RectTransform* icon = ScreenLayout::Stretch(button->GetGameObject(), "Icon");
    // The insets leave the glyph 60 by 70 of the button's 120 by 140.
    icon->SetOffsetMin({30.0f, 40.0f});
    icon->SetOffsetMax({-30.0f, -30.0f});
    ScreenLayout::Fill(icon, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(glyph));
    return button;
}
} // namespace

tessmark::ObjectTemplate UIWContinentSelection::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* window = root.AddComponent<UIWContinentSelection>();
        engine::RectTransform* header = ScreenLayout::Rect(&root, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, 190.0f});
        // With the anchors spread over the full width, the width of 0 given above means exactly as
        // wide as the root.
        header->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        ScreenLayout::Fill(header, {0.14f, 0.26f, 0.35f, 0.92f});
        ScreenLayout::Icon(header->GetGameObject(), "Icon", {0.5f, 0.5f}, {-260.0f, -20.0f}, 96.0f, ScreenLayout::Emoji("🌍"));
        ScreenLayout::Label(header->GetGameObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, -20.0f}, {520.0f, 110.0f},
                            platform::Localization::Get("Continents"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        // The cards stand side by side in the content, which is one card wide: at position 0 the
        // first card is centred, at -i x (card width + spacing) card i is.
        window->_continentContentRt = ScreenLayout::Rect(&root, "Content", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, kCarouselY},
                                                         {UIEContinentPanel::WIDTH, UIEContinentPanel::HEIGHT});
        auto* row = window->_continentContentRt->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        row->Spacing = CARD_SPACING;
        // The row is wider than its one-card content, so it must start at the left edge and run
        // out to the right; centred, the first card would not sit at position 0.
        row->ChildAlignment = engine::TextAnchor::MiddleLeft;
        // Stretching would break the fixed step between cards that the paging counts on.
        row->ChildForceExpandWidth = false;
        row->ChildForceExpandHeight = false;
        window->_contentLayout = row;
        window->_dotsRow = ScreenLayout::Rect(&root, "Dots", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, kDotsY}, {600.0f, 40.0f})
                               ->GetGameObject();
        window->_leftButton = Arrow(&root, "Left", 0.0f, 70.0f, engine::SymbolGlyph::Back);
        window->_rightButton = Arrow(&root, "Right", 1.0f, -70.0f, kChevronRight);
        window->_leftButtonGO = window->_leftButton->GetGameObject();
        window->_rightButtonGO = window->_rightButton->GetGameObject();
    };
    return result;
}

engine::Task<void> UIWContinentSelection::OnCreation() {
    engine::Handle<UIWContinentSelection> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MOfflineIncome* income = co_await tessmark::Managers::ResolveAsync<MOfflineIncome>();
    // The window may have been destroyed during the awaits; members and child objects are touched
    // only after this check.
    if (!self) co_return;
    _mData = data;
    _mCamera = camera;
    _mMeta = meta;
    _mOfflineIncome = income;
    if (meta != nullptr) _allContinents = meta->AllContinents;
    // The layout has one card and one dot per continent, in the continents' order.
    const size_t count = _allContinents.size();
    for (size_t i = 0; i < count; ++i) {
        _continentPanels.push_back(UIEContinentPanel::Create(_continentContentRt->GetGameObject(), data));
        // Centres the row of dots on 0: three dots stand at -56, 0 and 56, four at -84, -28, 28
        // and 84.
        const float dotX = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kDotStep;
        _indexIndicators.push_back(UIEContinentIndexIndicator::Create(_dotsRow, dotX));
    }
    if (count == 0) LogError("MMeta lists no continent; the selection has no card.");
    // Becomes -1 without cards, and ShowIndex(0) then hides both arrows.
    _maxIndex = static_cast<int>(_continentPanels.size()) - 1;
    // The step: the first card's width and the row's spacing.
    const float firstWidth = _continentPanels.empty() ? UIEContinentPanel::WIDTH
                                                      : _continentPanels.front()->CardRect()->GetSizeDelta().x;
    // Were a card 800 wide, the step would be 880 and card 2 would be centred with the content at
    // -1760.
    _contentPosPerIndex = firstWidth + _contentLayout->Spacing;
}

float UIWContinentSelection::ContentPosition() const { return _continentContentRt->GetAnchoredPosition().x; }

// The carousel does not wrap round: the left arrow disappears on the first page and the right one
// on the last.
void UIWContinentSelection::ShowIndex(int index) {
    for (size_t i = 0; i < _indexIndicators.size(); ++i) _indexIndicators[i]->SetSelected(static_cast<int>(i) == index);
    _leftButtonGO->SetActive(index > 0);
    _rightButtonGO->SetActive(index < _maxIndex);
}

void UIWContinentSelection::OnShowBegin() {
    // The first card is the fallback if the stored continent is not found. The index is settled
    // before this showing subscribes to it below, so opening does not by itself set a preview or
    // move the camera.
    _currentIndex.SetValue(0);
    if (_mData) {
        const int stored = _mData->LastSelectedContinent.Value();
        bool found = false;
        for (size_t i = 0; i < _allContinents.size() && !found; ++i) {
            const CContinent* c = _allContinents[i].Get();
            // Matched by UniqueID, since the stored number is an identifier and not a position in
            // the list.
            if (c != nullptr && c->UniqueID == stored) {
                _currentIndex.SetValue(static_cast<int>(i));
                found = true;
            }
        }
        if (!found)
            LogError(fmt::format("LastSelectedContinent {} names no continent of the map; the selection opens on the first card.",
                                 stored));
    }
    const int index = _currentIndex.Value();
    // Has to name the opening page, or the first change of page would set the wrong continent
    // Inactive.
    _prevIndex = index;
    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    // Stops at the shorter list; a continent that no longer exists leaves its card without a new
    // assignment.
    for (size_t i = 0; i < _continentPanels.size() && i < _allContinents.size(); ++i)
        if (CContinent* c = _allContinents[i].Get()) _continentPanels[i]->AssignToContinent(*c, bag);

    // Later cards lie to the right, so the content moves left and the target is negative. Position
    // and target are set together and the velocity is cleared, so the window opens at rest on its
    // page and does not glide in from the previous one.
    _contentTargetPos = -static_cast<float>(index) * _contentPosPerIndex;
    const engine::Vector2 at = _continentContentRt->GetAnchoredPosition();
    _continentContentRt->SetAnchoredPosition({_contentTargetPos, at.y});
    _contentPosVelocity = 0.0f;
    ShowIndex(index);
    UpdateContinentsOfflineIncomeStatus();

    // The click changes the index and nothing else; the subscription below does the rest. The
    // bounds are tested here as well, because that subscription does not clamp the index.
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_leftButton).Subscribe([this] {
        if (_currentIndex.Value() > 0) _currentIndex.SetValue(_currentIndex.Value() - 1);
    }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_rightButton).Subscribe([this] {
        if (_currentIndex.Value() < _maxIndex) _currentIndex.SetValue(_currentIndex.Value() + 1);
    }));
    // Skip(1) passes over the value delivered on subscribing, which is the opening page already
    // set up above.
    bag.Add(_currentIndex.Skip(1).Subscribe([this](const int& n) {
        // The old continent is released before the new one is previewed, and _prevIndex moves on
        // only afterwards. From page 1 to page 2, continent 1 goes Inactive, continent 2 goes to
        // Preview and the target becomes minus two steps.
        if (_prevIndex >= 0 && _prevIndex < static_cast<int>(_allContinents.size()))
            if (CContinent* previous = _allContinents[_prevIndex].Get()) previous->State.SetValue(ContinentState::Inactive);
        CContinent* shown = n >= 0 && n < static_cast<int>(_allContinents.size()) ? _allContinents[n].Get() : nullptr;
        if (shown != nullptr) shown->State.SetValue(ContinentState::Preview);
        _prevIndex = n;
        _contentTargetPos = -static_cast<float>(n) * _contentPosPerIndex;
        ShowIndex(n);
        if (shown != nullptr && _mCamera) _mCamera->SnapCameraToContinent(*shown);
    }));
    // Runs for the whole showing; a page change in the middle of a glide only moves the target,
    // and the row bends towards it with the speed it has.
    ShowtimeDisposables().Add(engine::Observable<int64_t>::EveryUpdate().Subscribe([this](const int64_t&) { SmoothStep(); }));
}

void UIWContinentSelection::SmoothStep() {
    const engine::Vector2 at = _continentContentRt->GetAnchoredPosition();
    const float x = SmoothDamp(at.x, _contentTargetPos, _contentPosVelocity, _smoothTime, engine::Time::DeltaTime());
    // A row at rest is not written again, which spares the layout needless changes.
    if (x != at.x) _continentContentRt->SetAnchoredPosition({x, at.y});
}

// Asks again for each card that has a continent. If the continent, its summary or the income
// manager is absent, the indicator is switched off and does not keep an old state.
void UIWContinentSelection::UpdateContinentsOfflineIncomeStatus() {
    for (size_t i = 0; i < _continentPanels.size() && i < _allContinents.size(); ++i) {
        const CContinent* c = _allContinents[i].Get();
        const SimplifiedContinentData* summary = c != nullptr && _mData ? _mData->GetSimplifiedContinentData(*c) : nullptr;
        _continentPanels[i]->SetOfflineIndicator(summary != nullptr && _mOfflineIncome &&
                                                 _mOfflineIncome->HasPendingOfflineIncome(*summary));
    }
}

// The bag holds more than the arrows: the cards' bindings and the subscription to _currentIndex go
// with it, so paging stays dead until the next OnShowBegin. The per-frame glide is in the showtime
// bag and carries on.
void UIWContinentSelection::ClearButtonBindings() { ButtonsBindingsDisposables().Clear(); }

} // namespace game
