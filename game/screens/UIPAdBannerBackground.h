#pragma once
// The plain strip behind the advertising banner at the bottom of the screen, on the topmost layer.
// The launch shows it once and nothing hides it; the strip is drawn exactly while the player has
// not bought the removal of ads (MData::NoAdsPurchased).
#include "framework/ui/UIOnTopOfEverythingPanel.h"
#include "framework/core/ObjectTemplate.h"

namespace engine {
class GameObject;
}

namespace game {

class UIPAdBannerBackground : public tessmark::UIOnTopOfEverythingPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPAdBannerBackground";
    // The banner's height at the reference canvas (50 dp on a 1080 px wide phone).
    static constexpr float BAND_HEIGHT = 150.0f;
    static tessmark::ObjectTemplate MakeTemplate();

    engine::GameObject* Band() const { return _band; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::GameObject* _band = nullptr;
    class MData* _mData = nullptr;
};

} // namespace game
