#pragma once
// The small popup that confirms a purchase made with a direct button; only its button closes it.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"

namespace engine {
class Button;
}

namespace game {

class UIPCashShopSuccess : public tessmark::UIPopUpPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCashShopSuccess";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* CloseButton() const { return _closeButton; }

protected:
    void OnShowBegin() override;

private:
    engine::Button* _closeButton = nullptr;
};

} // namespace game
