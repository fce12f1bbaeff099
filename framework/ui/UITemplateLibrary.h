#pragma once
// The code-built templates by name, so the UI configuration can be data naming them.
#include "framework/core/ObjectTemplate.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessmark {

class UITemplateLibrary {
public:
    // A second template under a name replaces the first.
    void Add(ObjectTemplate uiTemplate);
    // The template of that name, or nullptr.
    const ObjectTemplate* Find(std::string_view name) const;
    size_t Count() const { return _templates.size(); }

private:
    std::vector<ObjectTemplate> _templates;
};

} // namespace tessmark
