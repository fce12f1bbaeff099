#pragma once
// Base of the seven panel kinds. The kind alone decides the layer a panel lives in (the UI
// manager picks the layer of the nearest kind in the class's ancestry) and how window changes
// treat it. Panels come and go over the current window; show and hide them through the UI manager
// or Show/Hide.
#include "framework/ui/UIEntity.h"

namespace tessmark {

class UIPanel : public UIEntity {
public:
    using Base = UIEntity;
};

} // namespace tessmark
