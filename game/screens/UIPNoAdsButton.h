#pragma once
// The HUD button that opens the no-ads offer. It comes with the gameplay window (its list of
// accompanying panels) and stands in the left column where the daily-rewards button moves once ads
// are removed. Its visible part is active exactly while the offer is not bought; once it is, the
// panel hides itself at the end of its show or at the moment of the purchase.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class MData;

class UIPNoAdsButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPNoAdsButton";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* Button() const { return _button; }
    engine::GameObject* ButtonGO() const { return _buttonGO; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;

private:
    engine::GameObject* _buttonGO = nullptr;
    engine::Button* _button = nullptr;
    engine::Handle<MData> _mData;
    engine::CompositeDisposable _flagDisposables; // for the panel's whole life
};

} // namespace game
