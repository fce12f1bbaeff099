#pragma once
// An optional replacement of the UI manager's default layer list: (layer object name, entity type)
// pairs from bottom to top. The base answers an empty list, which leaves every entity and
// transition under "DefaultParent".
#include "framework/ui/UILayerType.h"

#include <string>
#include <vector>

namespace tessmark {

struct UIHierarchyLayer {
    std::string Name;
    UILayerType Type;
};

class UIHierarchyContainer {
public:
    virtual ~UIHierarchyContainer() = default;
    virtual std::vector<UIHierarchyLayer> GetHierarchyStructureOverride() const { return {}; }
};

} // namespace tessmark
