#pragma once
// The continent selection window: a carousel with one card per continent, page dots and left and
// right buttons. It opens on the card of the last selected continent; each change of page previews
// the shown continent on the map (the one shown before goes Inactive) and moves the camera to it;
// a card's go button launches its continent. The carousel glides to its page with critically
// damped smoothing on scaled time.
#include "engine/core/Handle.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindow.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
} // namespace engine

namespace game {

class CContinent;
class MCamera;
class MData;
class MMeta;
class MOfflineIncome;
class UIEContinentIndexIndicator;
class UIEContinentPanel;

class UIWContinentSelection : public tessmark::UIWindow {
public:
    static constexpr const char* TEMPLATE_NAME = "UIWContinentSelection";
    // The gap between two cards of the carousel.
    static constexpr float CARD_SPACING = 80.0f;
    static tessmark::ObjectTemplate MakeTemplate();

    void UpdateContinentsOfflineIncomeStatus();
    void ClearButtonBindings();

    int CurrentIndex() const { return _currentIndex.Value(); }
    engine::Button* LeftButton() const { return _leftButton; }
    engine::Button* RightButton() const { return _rightButton; }
    const std::vector<UIEContinentPanel*>& ContinentPanels() const { return _continentPanels; }
    const std::vector<UIEContinentIndexIndicator*>& IndexIndicators() const { return _indexIndicators; }
    float ContentPosition() const;
    float ContentTargetPosition() const { return _contentTargetPos; }
    float ContentPositionPerIndex() const { return _contentPosPerIndex; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    void ShowIndex(int index);
    void SmoothStep();

    engine::Button* _leftButton = nullptr;
    engine::Button* _rightButton = nullptr;
    engine::RectTransform* _continentContentRt = nullptr;
    engine::HorizontalLayoutGroup* _contentLayout = nullptr;
    std::vector<UIEContinentPanel*> _continentPanels;
    std::vector<UIEContinentIndexIndicator*> _indexIndicators;
    engine::GameObject* _dotsRow = nullptr;
    float _smoothTime = 0.3f;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MData> _mData;
    engine::Handle<MCamera> _mCamera;
    engine::Handle<MOfflineIncome> _mOfflineIncome;
    std::vector<engine::Handle<CContinent>> _allContinents;
    engine::ReactiveProperty<int> _currentIndex{0};
    engine::GameObject* _leftButtonGO = nullptr;
    engine::GameObject* _rightButtonGO = nullptr;
    int _prevIndex = 0;
    int _maxIndex = 0;
    float _contentPosPerIndex = 0.0f;
    float _contentTargetPos = 0.0f;
    float _contentPosVelocity = 0.0f;
};

} // namespace game
