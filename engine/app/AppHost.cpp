/*
 * Turns a command line into one run of the player loop and an exit code. Main parses the arguments
 * and hands them to Run, which starts SDL, opens the render device, calls the start-up callback
 * and then loops. Each pass pumps events, decides whether this is the last frame, runs it unless
 * the app is idle, and waits for the next. The options are shared state that can change during
 * start-up: falling back to headless rewrites them, and pacing and the end-of-run test read the
 * new values.
 */
#include "engine/app/AppHost.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace engine {
namespace {

constexpr LogCategory kLog{"AppHost"};
// With --headless and no limit the game would run forever where nobody sees it.
constexpr double kDefaultHeadlessSeconds = 3.0;

// Accepts 1 to 100000 and only if the whole text is a number: "540" passes, while "540px" stops at
// 'p' and an empty text leaves end at its start. An overflowing number is clamped by strtol and
// then fails the range test. On failure out keeps its value.
bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 100000) return false;
    out = static_cast<int>(value);
    return true;
}

// Zero is allowed here, unlike in ParseInt. Writing the test as !(value >= 0.0) also turns away
// NaN, for which value < 0.0 would be false; "inf" fails the upper bound.
bool ParseDouble(const char* text, double& out) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value >= 0.0) || value > 1e7) return false;
    out = value;
    return true;
}

// The steady clock never jumps when the system time is changed. Its starting point is arbitrary,
// so only differences between two readings mean anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

const char* AppHost::Usage() {
    return "options:\n"
           "  --headless           no window: draw offscreen (SDL offscreen video, dummy audio)\n"
           "  --size WxH           output size in pixels (default 540x960)\n"
           "  --density D          screen density in dpi (default 320)\n"
           "  --screenshot PATH    write the last frame to a PNG and exit (after --frames or --seconds, default 1 frame)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds (headless without a limit: 3)\n"
           "  --draw-every-frame   headless: rasterize every frame, not only the screenshot's\n"
           "  --help               this text\n";
}

// Stops at the first bad argument, leaving out partly filled, so callers use it only after true.
// When an option is repeated, the later value wins.
bool AppHost::ParseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    out = AppOptions{};
    // Takes i by reference and moves it on, so the loop does not read the value again as an
    // option.
    auto value = [&](int& i, const char* name) -> const char* {
        if (i + 1 >= argc) {
            error = fmt::format("{} needs a value", name);
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--headless") == 0) {
            out.Headless = true;
        } else if (std::strcmp(arg, "--draw-every-frame") == 0) {
            out.DrawEveryFrame = true;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            out.ShowHelp = true;
        } else if (std::strcmp(arg, "--size") == 0) {
            const char* text = value(i, arg);
            if (text == nullptr) return false;
            std::string size = text;
            // Splits at the first 'x': "540x960" gives "540" and "960", while "1x2x3" leaves
            // "2x3", which ParseInt rejects.
            size_t x = size.find('x');
            if (x == std::string::npos || !ParseInt(size.substr(0, x).c_str(), out.Width) ||
                !ParseInt(size.substr(x + 1).c_str(), out.Height)) {
                error = fmt::format("--size wants WIDTHxHEIGHT in pixels, got '{}'", size);
                return false;
            }
        } else if (std::strcmp(arg, "--density") == 0) {
            const char* text = value(i, arg);
            if (text == nullptr) return false;
            double dpi = 0.0;
            if (!ParseDouble(text, dpi) || dpi < 1.0) {
                error = fmt::format("--density wants dots per inch, got '{}'", text);
                return false;
            }
            out.Density = static_cast<float>(dpi);
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            const char* text = value(i, arg);
            if (text == nullptr) return false;
            out.ScreenshotPath = text;
        } else if (std::strcmp(arg, "--frames") == 0) {
            const char* text = value(i, arg);
            if (text == nullptr) return false;
            if (!ParseInt(text, out.Frames)) {
                error = fmt::format("--frames wants a whole number above 0, got '{}'", text);
                return false;
            }
        } else if (std::strcmp(arg, "--seconds") == 0) {
            const char* text = value(i, arg);
            if (text == nullptr) return false;
            if (!ParseDouble(text, out.Seconds)) {
                error = fmt::format("--seconds wants a number of seconds, got '{}'", text);
                return false;
            }
        } else {
            error = fmt::format("unknown option '{}'", arg);
            return false;
        }
    }
    // Has to come before the headless default: --headless --screenshot then gets Frames = 1, which
    // keeps the time limit from being added.
    if (!out.ScreenshotPath.empty() && out.Frames < 0 && out.Seconds < 0.0) out.Frames = 1;
    if (out.Headless && out.Frames < 0 && out.Seconds < 0.0) out.Seconds = kDefaultHeadlessSeconds;
    return true;
}

AppHost::AppHost(AppOptions options) : _options(std::move(options)) {}

AppHost::~AppHost() { StopSdl(); }

bool AppHost::StartSdl() {
    // SDL picks its drivers while the subsystems start, so these must be set before
    // SDL_InitSubSystem. The final 1 replaces values already in the environment.
    if (_options.Headless) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Phones have no mouse: a mouse press arrives as a touch as well, so touch code is played with one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(kLog, fmt::format("cannot start SDL: {}", SDL_GetError()));
        return false;
    }
    _sdlStarted = true;
    return true;
}

// The device closes first, while the video subsystem is still up. The flag pairs each successful
// init with one quit, so Run and the destructor can both call this.
void AppHost::StopSdl() {
    _device.Close();
    if (!_sdlStarted) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    _sdlStarted = false;
}

void AppHost::PumpEvents() {
    // The input module owns the queue: pointers, keys, quit, focus, minimise and resizes.
    Input::PumpEvents();
}

void AppHost::WaitForNextFrame(double frameStartSeconds) {
    int fps = Time::TargetFrameRate();
    // A paused app that may not run in the background idles gently instead of spinning.
    if (Application::IsPaused() && !Application::RunInBackground) fps = 10;
    else if (_options.Headless) return; // nobody watches: no reason to wait for a display's pace
    // Zero or less means no frame cap, and leaving here also keeps the division below from seeing
    // 0.
    if (fps <= 0) return;
    // Measured from the frame's start, so work counts towards the interval: at 60 fps a frame that
    // took 5 ms sleeps about 11.7 ms. A late frame gives a negative wait and no sleep.
    double wait = frameStartSeconds + 1.0 / fps - SteadySeconds();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool AppHost::FallBackToHeadless(const std::string& reason) {
    Log::Warning(kLog, fmt::format("no display ({}): running headless", reason));
    // SDL must be stopped and started again, because the offscreen driver is only chosen in
    // StartSdl once Headless is set.
    StopSdl();
    _options.Headless = true;
    // ParseOptions saw a windowed run and added no limit, so the headless default is applied here.
    if (_options.Frames < 0 && _options.Seconds < 0.0) _options.Seconds = kDefaultHeadlessSeconds;
    return StartSdl();
}

// framesDone leaves out the frame about to run: with Frames = 1 the first call gets 0 and answers
// true. Time is checked only between frames, so the run ends with the first frame that begins at
// or after the limit; Seconds = 0 still allows one.
bool AppHost::IsLastFrame(int framesDone, double startSeconds) const {
    if (_options.Frames > 0 && framesDone + 1 >= _options.Frames) return true;
    return _options.Seconds >= 0.0 && SteadySeconds() - startSeconds >= _options.Seconds;
}

int AppHost::Run(const std::function<void()>& startUp) {
    if (!StartSdl()) {
        // A desktop without a reachable display still runs the game, where nobody sees it.
        if (_options.Headless || !FallBackToHeadless(SDL_GetError())) return 1;
    }
    RenderDeviceOptions deviceOptions;
    deviceOptions.Width = _options.Width;
    deviceOptions.Height = _options.Height;
    deviceOptions.Dpi = _options.Density;
    deviceOptions.Headless = _options.Headless;
    deviceOptions.RasterizeOnlyScreenshots = _options.Headless && !_options.DrawEveryFrame;
    bool opened = _device.Open(deviceOptions);
    // Falls back at most once: if starting SDL already did so, Headless is true and this is
    // skipped. deviceOptions holds copies, so its headless fields are updated by hand before the
    // second try.
    if (!opened && !_options.Headless && FallBackToHeadless("the window did not open")) {
        deviceOptions.Headless = true;
        deviceOptions.RasterizeOnlyScreenshots = !_options.DrawEveryFrame;
        opened = _device.Open(deviceOptions);
    }
    if (!opened) {
        StopSdl();
        return 1;
    }
    Log::Info(kLog, fmt::format("{} {}x{} at {} dpi", _options.Headless ? "headless" : "window", Screen::Width(),
                          Screen::Height(), Screen::Dpi()));
    if (startUp) startUp();

    // Taken after startUp, so loading does not use up --seconds.
    double start = SteadySeconds();
    int frames = 0;
    while (!Application::IsQuitRequested()) {
        double frameStart = SteadySeconds();
        PumpEvents();
        // A quit that arrives with these events ends the run without another frame. If a
        // screenshot was wanted, it has not been requested yet, and the check after the loop can
        // report it missing.
        if (Application::IsQuitRequested()) break;
        // Decided before the frame runs, so the screenshot is of the very frame the run ends on.
        bool lastFrame = IsLastFrame(frames, start);
        if (lastFrame && !_options.ScreenshotPath.empty()) _device.RequestScreenshot(_options.ScreenshotPath);
        // The last frame runs even while paused, otherwise its screenshot would never be drawn.
        // Idle passes are not counted in frames.
        bool idle = Application::IsPaused() && !Application::RunInBackground && !lastFrame;
        if (!idle) {
            PlayerLoop::RunFrame();
            ++frames;
        }
        if (lastFrame) break;
        WaitForNextFrame(frameStart);
    }
    // Sent before StopSdl, so whatever reacts to quitting still has the device open.
    Application::NotifyQuitting();

    int exitCode = 0;
    if (!_options.ScreenshotPath.empty()) {
        std::error_code ec;
        // A file left by an earlier run would pass the existence test, so a request still pending
        // counts as a failure too. The error_code overload keeps exists from throwing.
        if (_device.HasPendingScreenshot() || !std::filesystem::exists(_options.ScreenshotPath, ec)) {
            Log::Error(kLog, fmt::format("the screenshot {} was not written", _options.ScreenshotPath));
            exitCode = 1;
        }
    }
    Log::Info(kLog, fmt::format("exiting after {} frames", frames));
    StopSdl();
    return exitCode;
}

int AppHost::Main(int argc, const char* const* argv, const std::function<void()>& startUp) {
    AppOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        Log::Error(kLog, fmt::format("{}", error));
        std::fputs(Usage(), stderr);
        return 2;
    }
    if (options.ShowHelp) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    // Opened only after parsing, so a bad command line or --help does not touch the log file.
    Log::OpenFile(Application::DataFolder() / "log.txt");
    AppHost host(std::move(options));
    int code = host.Run(startUp);
    Log::CloseFile();
    return code;
}

} // namespace engine
