#pragma once
// The cog under the top bar's right end that opens the settings popup; it comes with the gameplay window.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace engine {
class Button;
}

namespace game {

class UIPSettingsButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPSettingsButton";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* Button() const { return _button; }

protected:
    void OnShowBegin() override;

private:
    engine::Button* _button = nullptr;
};

} // namespace game
