#pragma once
// Runs the game: parses the command line, starts SDL (a mouse acts as touch; --headless uses the
// offscreen video and dummy audio drivers; with no display to open a window on, it warns and runs
// headless as if --headless were given), opens the render device, then runs the player loop
// until Application::Quit, the window closes, --seconds pass or --frames are drawn. A window honours
// Time::TargetFrameRate; a headless run steps as fast as it can (game time still follows the real
// clock) and rasterizes only the frame it writes a picture of, unless --draw-every-frame asks it to
// fill every frame: nobody sees the others, and the draw lists are still built every frame. It
// reports pause, focus and quit to Application, and shuts SDL down.
// Events are pumped once a frame, before the loop runs, by engine::Input::PumpEvents: it sends
// quit, window close, focus and minimise to Application and resizes to the render device.
// Only one AppHost runs at a time.
#include "engine/render/RenderDevice.h"

#include <functional>
#include <string>

namespace engine {

struct AppOptions {
    bool Headless = false;
    int Width = 540;
    int Height = 960;
    float Density = 320.0f;
    std::string ScreenshotPath; // write the last frame here and exit (one frame unless --frames or --seconds)
    int Frames = -1;            // -1: no limit
    double Seconds = -1.0;      // -1: no limit
    bool DrawEveryFrame = false; // headless: rasterize every frame, not only the screenshot's
    bool ShowHelp = false;
};

class AppHost {
public:
    // False with a message for an unknown option or a bad value.
    static bool ParseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static const char* Usage();

    explicit AppHost(AppOptions options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // startUp runs once the device is open (load the first scene there). Answers the exit code:
    // 0, or 1 when SDL, the device or the screenshot failed. Main answers 2 for a bad command line.
    int Run(const std::function<void()>& startUp);

    RenderDevice& Device() { return _device; }
    const AppOptions& Options() const { return _options; }

    // Parses, runs and answers the exit code: all a main function needs.
    static int Main(int argc, const char* const* argv, const std::function<void()>& startUp);

private:
    bool StartSdl();
    // Switches to headless after the window could not be had, saying so. False when even that fails.
    bool FallBackToHeadless(const std::string& reason);
    void StopSdl();
    void PumpEvents();
    void WaitForNextFrame(double frameStartSeconds);
    // Whether the frame about to run is the run's last: the frame count or the time is used up.
    bool IsLastFrame(int framesDone, double startSeconds) const;

    AppOptions _options;
    RenderDevice _device;
    bool _sdlStarted = false;
};

} // namespace engine
