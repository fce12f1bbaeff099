#pragma once
// A panel kind in "DefaultPanels" that follows the windows: hidden when a window opens that does
// not list its class, and when the last window is hidden. Kept as the base of the HUD panels.
#include "framework/ui/IWindowDependentPanel.h"
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UIWindowDependentPanel : public UIPanel, public IWindowDependentPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
