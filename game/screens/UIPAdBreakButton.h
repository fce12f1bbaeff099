#pragma once
// The gameplay button that opens the ad break: a gift with a small screen badge in the right
// column, under the offer cards. It comes with the other buttons that open from a level on, and
// stays hidden while the no-ads offer is bought: the break trades an interstitial for a spin, and
// without interstitials it would hand out spins for nothing.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class MData;

class UIPAdBreakButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPAdBreakButton";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* Button() const { return _button; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::Button* _button = nullptr;
    engine::Handle<MData> _mData;
};

} // namespace game
