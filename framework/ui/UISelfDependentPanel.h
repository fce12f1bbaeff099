#pragma once
// A panel kind: lives in "DefaultPanels"; window changes leave it alone; kept for the HUD and in-world popups.
#include "framework/ui/UIPanel.h"

namespace tessmark {

class UISelfDependentPanel : public UIPanel {
public:
    using Base = UIPanel;
};

} // namespace tessmark
