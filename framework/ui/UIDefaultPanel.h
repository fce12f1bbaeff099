#pragma once
// A panel kind: lives in "DefaultPanels" (it reaches the UIPanel layer).
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UIDefaultPanel : public UIPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
