/*
 * Stores templates in a vector and looks them up by comparing names one by one.
 */
#include "framework/ui/UITemplateLibrary.h"

namespace tessmark {

void UITemplateLibrary::Add(ObjectTemplate uiTemplate) {
    for (ObjectTemplate& existing : _templates) {
        if (existing.Name == uiTemplate.Name) {
            existing = std::move(uiTemplate);
            return;
        }
    }
    _templates.push_back(std::move(uiTemplate));
}

// The pointer goes into the vector, so a later Add that grows it leaves the pointer dangling.
const ObjectTemplate* UITemplateLibrary::Find(std::string_view name) const {
    for (const ObjectTemplate& uiTemplate : _templates)
        if (uiTemplate.Name == name) return &uiTemplate;
    return nullptr;
}

} // namespace tessmark
