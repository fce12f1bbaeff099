#pragma once
// A full-screen entity in the "Windows" layer; one window is current at a time. It names the panel
// classes that open with it (its accompanying panels), which the UI manager shows by class when the
// window opens and keeps shown across a change when the next window lists them too.
#include "framework/core/TypeKey.h"
#include "framework/ui/UIEntity.h"
#include "framework/ui/UITransition.h"

#include <string>
#include <vector>

namespace tessmark {

class UIWindow : public UIEntity {
public:
    using Base = UIEntity;

    // "List of UIPanels that should be opened with this UIWindow", by class.
    const std::vector<TypeKey>& AccompanyingPanels() const { return _accompanyingPanels; }
    template <class T>
    void AddAccompanyingPanel() {
        AddAccompanyingPanel(TypeKey::Of<T>());
    }
    void AddAccompanyingPanel(TypeKey panelType) { _accompanyingPanels.push_back(panelType); }
    bool ListsPanel(TypeKey panelType) const;

    engine::Task<void> ShowWithTransition(std::string transitionKey, TaskFactory taskToAwait = {});

private:
    std::vector<TypeKey> _accompanyingPanels;
};

} // namespace tessmark
