#pragma once
// A panel kind: lives in "OnTopOfEverythingPanels", the topmost layer of entities.
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UIOnTopOfEverythingPanel : public UIPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
