#pragma once
// The consent module's own screens, drawn with the engine's UI above every game canvas, as the real
// module draws its forms over the app: the GDPR dialog (what is asked, Accept and Decline) and the
// consent-management screen (the current choice, Accept, Decline and Close). A screen takes every
// pointer event while it is up. When the scene has no event system yet (the loading scene), the
// screen brings its own, gone with the screen. Main thread only.
#include <string_view>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace platform {

class ConsentScreens {
public:
    static constexpr int kSortingOrder = 32200;

    struct Screen {
        engine::GameObject* Root = nullptr;
        engine::Button* Accept = nullptr;
        engine::Button* Decline = nullptr;
        engine::Button* Close = nullptr; // the management screen only
    };
    static Screen BuildDialog();
    static Screen BuildManagement(bool currentConsent);
};

} // namespace platform
