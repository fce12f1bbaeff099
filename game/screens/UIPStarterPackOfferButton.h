#pragma once
// The HUD button of a running starter-pack offer: a gift with the offer's remaining time that
// reopens the offer popup. The gameplay window shows it while the offer runs, and so does the popup
// when it closes on a running offer; its visible part is there only while the offer runs, and it
// hides itself once the offer is taken or has run out. It stands in the right column under the
// offer cards, or in the left column's freed place once no-ads is bought, and moves at once when
// that changes.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "game/progression/MCashShop.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class MData;

class UIPStarterPackOfferButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPStarterPackOfferButton";
    static tessmark::ObjectTemplate MakeTemplate();

    // The label shows the span as "hh:mm:ss" (hours within the day).
    void SetTimer(MCashShop::TimeSpan dateTime);

    engine::Button* Button() const { return _button; }
    engine::GameObject* MainGo() const { return _mainGo; }
    engine::Text* TimerLabel() const { return _timerLabel; }
    engine::RectTransform* NoAdsPurchasedPosition() const { return _noAdsPurchasedPositionRt; }
    engine::RectTransform* NoAdsNotPurchasedPosition() const { return _noAdsNotPurchasedPositionRt; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;

private:
    void MoveTo(const engine::RectTransform* anchor);

    engine::GameObject* _mainGo = nullptr;
    engine::Button* _button = nullptr;
    engine::RectTransform* _buttonRt = nullptr;
    engine::Text* _timerLabel = nullptr;
    engine::RectTransform* _noAdsPurchasedPositionRt = nullptr;
    engine::RectTransform* _noAdsNotPurchasedPositionRt = nullptr;
    engine::Handle<MData> _mData;
    engine::Handle<MCashShop> _mCashShop;
    std::string _timerBuffer;
    // The status watch, for the panel's whole life.
    engine::CompositeDisposable _lifetime;
};

} // namespace game
