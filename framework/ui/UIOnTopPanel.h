#pragma once
// A panel kind: lives in "OnTopPanels".
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UIOnTopPanel : public UIPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
