/*
 * Tests the application host from its command line to its exit code. The first tests feed argument
 * lists to ParseOptions and check the options or the error text. The run tests build a small scene
 * in the callback given to Run, let it go for some frames or seconds, then look at update counts,
 * logs and the written picture. The last test, built only when the executable's path is defined,
 * starts the real program through the shell.
 */
#include "engine/app/AppHost.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Puts a program name in front, as argv has one, so the cases list just the options. The arguments
// are raw pointers, so their strings must live through the call.
bool Parse(std::vector<const char*> args, AppOptions& options, std::string& error) {
    args.insert(args.begin(), "tessmark");
    return AppHost::ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

// One options object is reused for every parse, so the checks also show that values from an
// earlier command line do not linger.
TEST(AppHostOptions, GoodCommandLinesAreRead) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--size", "720x1280", "--density", "480", "--seconds", "2.5"}, o, error)) << error;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Width, 720);
    EXPECT_EQ(o.Height, 1280);
    EXPECT_FLOAT_EQ(o.Density, 480.0f);
    EXPECT_DOUBLE_EQ(o.Seconds, 2.5);
    EXPECT_EQ(o.Frames, -1);

    ASSERT_TRUE(Parse({"--screenshot", "out.png"}, o, error));
    EXPECT_EQ(o.Frames, 1) << "a screenshot alone takes the first frame";
    // Frames was 1 after the parse above; -1 here means no frame limit was carried over or added.
    ASSERT_TRUE(Parse({"--screenshot", "out.png", "--seconds", "2"}, o, error));
    EXPECT_EQ(o.Frames, -1) << "with seconds the run lasts its time";
    EXPECT_FALSE(o.DrawEveryFrame);
    ASSERT_TRUE(Parse({"--headless", "--draw-every-frame"}, o, error));
    EXPECT_TRUE(o.DrawEveryFrame);
    ASSERT_TRUE(Parse({"--headless"}, o, error));
    EXPECT_GT(o.Seconds, 0.0) << "headless never runs unbounded";
    // An empty command line must bring back the defaults, although the parse before it set
    // Headless.
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_EQ(o.Width, 540);
    EXPECT_EQ(o.Height, 960);
    EXPECT_FALSE(o.Headless);
}

// The error must name the option or the problem, so a player can tell which argument to correct.
TEST(AppHostOptions, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> Args;
        const char* Reason;
    };
    // Each pair holds the arguments and a piece the message must contain. "0x100" has the right
    // shape but a zero width, and "nan" is text that the standard number parsers accept, so it
    // needs a check of its own.
    const std::vector<Case> cases = {
        {{"--size", "720"}, "--size"},      {{"--size", "0x100"}, "--size"}, {{"--size", "axb"}, "--size"},
        {{"--frames", "-3"}, "--frames"},   {{"--frames"}, "needs a value"}, {{"--density", "dense"}, "--density"},
        {{"--seconds", "nan"}, "--seconds"}, {{"--fullscreen"}, "unknown option"},
    };
    for (const Case& c : cases) {
        // Names the failing case by its first argument, since all cases share the same
        // expectations.
        SCOPED_TRACE(c.Args.front());
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.Args, o, error));
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
}

// Records what the host did to the scene. The tests read it after Run returns, so they rely on the
// object still being alive then.
struct FrameCounter : Component {
    int Updates = 0;
    bool QuitSeen = false;
    void Update() override { ++Updates; }
    void OnApplicationQuit() override { QuitSeen = true; }
};

TEST(AppHostRun, HeadlessScreenshotRunsTheFramesWritesThePngAndSendsQuit) {
    TestApp app;
    Time::SetClock(nullptr); // the host runs on real time
    auto file = app.DataFolder() / "shot.png";
    AppOptions options;
    std::string error;
    // A named string, because c_str() below must stay valid while the options are parsed.
    std::string path = file.string();
    ASSERT_TRUE(Parse({"--headless", "--size", "90x160", "--screenshot", path.c_str(), "--frames", "3"}, options, error));
    FrameCounter* counter = nullptr;
    AppHost host(options);
    // The callback sets up the scene before the first frame; the camera's plain green background
    // is what the picture should show.
    int code = host.Run([&] {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        object->AddComponent<Camera>()->BackgroundColor = Color::Green();
        counter = object->AddComponent<FrameCounter>();
    });
    EXPECT_EQ(code, 0);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Updates, 3);
    EXPECT_TRUE(counter->QuitSeen);
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    EXPECT_EQ(shot->Width(), 90);
    EXPECT_EQ(shot->Height(), 160);
    // The middle of a 90x160 picture is (45, 80); nothing but the background is in view there.
    EXPECT_EQ(shot->GetPixel(45, 80), (Color32{0, 255, 0, 255}));
    // Drops the loaded picture so the cache does not carry it into later tests.
    TextureCache::Clear();
}

// Turns its camera from red to green after the first frame, so a picture tells which frame it is of.
struct TurnsGreen : Component {
    int Updates = 0;
    void Update() override {
        // The first update leaves the camera red and the second turns it green, so a red picture
        // would be of the first frame.
        if (++Updates == 2) GetGameObject()->GetComponent<Camera>()->BackgroundColor = Color::Green();
    }
};

TEST(AppHostRun, HeadlessScreenshotWithSecondsRunsTheTimeAndWritesTheLastFrame) {
    TestApp app;
    Time::SetClock(nullptr);
    auto file = app.DataFolder() / "seconds.png";
    std::string path = file.string();
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--size", "90x160", "--screenshot", path.c_str(), "--seconds", "0.2"}, options, error));
    TurnsGreen* probe = nullptr;
    AppHost host(options);
    double started = 0.0;
    int code = host.Run([&] {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        object->AddComponent<Camera>()->BackgroundColor = Color::Red();
        probe = object->AddComponent<TurnsGreen>();
        // Taken inside the callback, so time spent before the scene setup cannot help the run
        // reach its 0.2 seconds.
        started = Time::RealtimeSinceStartup();
    });
    EXPECT_EQ(code, 0);
    ASSERT_NE(probe, nullptr);
    // More than two updates proves that frames followed the change of colour.
    EXPECT_GT(probe->Updates, 2);
    EXPECT_GE(Time::RealtimeSinceStartup() - started, 0.2);
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    EXPECT_EQ(shot->GetPixel(45, 80), (Color32{0, 255, 0, 255})) << "the picture is of the last frame";
    TextureCache::Clear();
}

TEST(AppHostRun, QuitFromGameCodeEndsTheLoop) {
    TestApp app;
    Time::SetClock(nullptr);
    // Asks to quit in its second update; the count stays at 2 only if no further frame updates the
    // scene.
    struct Quitter : Component {
        int Updates = 0;
        void Update() override {
            if (++Updates == 2) Application::Quit();
        }
    };
    AppOptions options;
    options.Headless = true;
    options.Seconds = 30.0; // the quit must come long before this
    Quitter* quitter = nullptr;
    AppHost host(options);
    // Quitting from game code is a normal end, so the exit code is 0.
    EXPECT_EQ(host.Run([&] { quitter = GameObject::Create("Quitter")->AddComponent<Quitter>(); }), 0);
    EXPECT_EQ(quitter->Updates, 2);
}

TEST(AppHostRun, AnUnwritableScreenshotFailsTheRun) {
    TestApp app;
    Time::SetClock(nullptr);
    AppOptions options;
    options.Headless = true;
    options.Frames = 1;
    // The parent "folder" of the picture is a regular file, so the path cannot be opened and no
    // folder can be created there, even for a privileged user.
    options.ScreenshotPath = (app.DataFolder() / "missing-folder-is-a-file" / "x.png").string();
    // The temporary stream closes at the end of the statement, so the file exists before the host
    // runs.
    std::ofstream(app.DataFolder() / "missing-folder-is-a-file") << "in the way";
    AppHost host(options);
    // An empty callback is enough here: the run needs no scene to reach the screenshot and fail.
    EXPECT_EQ(host.Run({}), 1);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "x.png"));
}

// Sets an environment variable (nullptr: removes it) and puts the old value back at scope end.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string at once, because the pointer from getenv may become invalid when
        // the environment changes.
        if (const char* old = std::getenv(name)) _old = old;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable did not exist and is removed again; one that was set to
    // "" is put back as "".
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    // A copy would restore the old value a second time, possibly in the middle of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Held as a pointer, so the name must outlive the object; the uses here pass string literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(AppHostRun, WithNoDisplayAWindowedRunSaysSoAndRunsHeadless) {
    TestApp app;
    Time::SetClock(nullptr);
    // Asks SDL for the X11 driver and then takes away the display it would connect to, so opening
    // a window fails even on a desktop machine. Declared before the host, these are restored after
    // it is destroyed.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    AppOptions options; // a window, 540x960
    options.Frames = 2;
    FrameCounter* counter = nullptr;
    AppHost host(options);
    EXPECT_EQ(host.Run([&] { counter = GameObject::Create("Counter")->AddComponent<FrameCounter>(); }), 0);
    EXPECT_TRUE(app.HasLog(LogLevel::Warning, "no display")) << "the player is told why no window appeared";
    // Asks the host rather than the local options, which still describe a window.
    EXPECT_TRUE(host.Options().Headless);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Updates, 2);
    // The headless run keeps the size the window would have had.
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
}

#ifdef TESSMARK_GAME_EXECUTABLE
TEST(GameExecutable, HeadlessScreenshotOfThreeFramesIsWritten) {
    TestApp app;
    auto file = app.DataFolder() / "game.png";
    // The single quotes keep a path with spaces in one argument, and the redirection keeps the
    // game's output out of the test log.
    std::string command = std::string(TESSMARK_GAME_EXECUTABLE) + " --headless --screenshot '" + file.string() +
                          "' --frames 3 > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto shot = TextureCache::Load(file);
    EXPECT_FALSE(shot->IsPlaceholder());
    // No --size was given, so the picture has the default 540x960.
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    TextureCache::Clear();
}
#endif

} // namespace
} // namespace engine::test
