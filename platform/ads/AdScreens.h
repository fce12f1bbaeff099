#pragma once
// What the stand-in SDK puts on screen, drawn with the engine's UI on canvases above every game
// canvas, as a real SDK draws its own views over the game:
// - a full-screen advertisement: a dark cover that takes every pointer event, a card naming the
//   kind of ad and its network, and a countdown line the SDK updates;
// - the banner: a strip at its position (top or bottom row; the middle rows are drawn centred),
//   as tall as the safe-area fitter keeps free for it; it opens nothing and takes no press;
// - the mediation debugger: a full-screen list of the SDK's state with a close button.
// Every view survives scene changes until the SDK destroys it. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace platform {

class AdScreens {
public:
    // Canvas orders: above the game's UI (its fade image and the loading screen included).
    static constexpr int kBannerSortingOrder = 32000;
    static constexpr int kFullScreenSortingOrder = 32100;

    struct FullScreenAd {
        engine::GameObject* Root = nullptr;
        engine::Text* Countdown = nullptr;
    };
    static FullScreenAd BuildFullScreenAd(std::string_view kind, std::string_view network);
    static engine::GameObject* BuildBanner(int position, float heightPixels, std::string_view network);

    struct Debugger {
        engine::GameObject* Root = nullptr;
        engine::Button* Close = nullptr;
    };
    static Debugger BuildDebugger(const std::vector<std::string>& lines);
};

} // namespace platform
