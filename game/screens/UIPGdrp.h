#pragma once
// The game's own consent popup, shown at start-up by the ad-mediation wrapper until the player has
// accepted it once. Accept fires Events::GDPRAccepted on its first press only and closes the popup;
// the two links open the privacy policy (UrlsConfig PrivacyPolicyUrl) on every press, also before
// accepting. The buttons are bound when the show has ended, so presses during it do nothing.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/config/UrlsConfig.h"

namespace engine {
class Button;
}

namespace game {

class UIPGdrp : public tessmark::UIPopUpPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPGdrp";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* AcceptButton() const { return _acceptButton; }
    engine::Button* LinkButton1() const { return _linkButton1; }
    engine::Button* LinkButton2() const { return _linkButton2; }

protected:
    engine::Task<void> OnCreation() override;
    engine::Task<void> ShowAnimation(engine::CancellationToken ct) override;
    engine::Task<void> HideAnimation(engine::CancellationToken ct) override;
    void OnShowEnd() override;

private:
    void OpenPrivacyPolicy() const;

    engine::Button* _acceptButton = nullptr;
    engine::Button* _linkButton1 = nullptr;
    engine::Button* _linkButton2 = nullptr;
    // A copy taken at creation; empty until MConfig is there.
    UrlsConfig _urlsConfig;
};

} // namespace game
