#include "framework/ui/UITemplateLibrary.h"

namespace tessmark {

void UITemplateLibrary::Add(UITemplate uiTemplate) {
    for (UITemplate& existing : _templates) {
        if (existing.Name == uiTemplate.Name) {
            existing = std::move(uiTemplate);
            return;
        }
    }
    _templates.push_back(std::move(uiTemplate));
}

const UITemplate* UITemplateLibrary::Find(std::string_view name) const {
    for (const UITemplate& uiTemplate : _templates)
        if (uiTemplate.Name == name) return &uiTemplate;
    return nullptr;
}

} // namespace tessmark
