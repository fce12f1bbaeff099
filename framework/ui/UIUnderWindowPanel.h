#pragma once
// A panel kind: lives in "UnderWindowPanels", below the windows.
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UIUnderWindowPanel : public UIPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
