#pragma once
// One page dot of the continent selection: its selected part shows while its page is current.
#include "framework/utilities/MBWithLog.h"

namespace engine {
class GameObject;
}

namespace game {

class UIEContinentIndexIndicator : public tessmark::MBWithLog {
public:
    // A dot under parent at the given x of a row centred on the parent's bottom.
    static UIEContinentIndexIndicator* Create(engine::GameObject* parent, float x);

    void SetSelected(bool selected);
    bool IsSelected() const;

private:
    engine::GameObject* _selectedPart = nullptr;
};

} // namespace game
