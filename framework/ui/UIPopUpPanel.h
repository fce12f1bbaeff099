#pragma once
// A panel kind: lives in "PopUpPanels".
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UIPopUpPanel : public UIPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
