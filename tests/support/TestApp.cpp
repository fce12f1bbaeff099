#include "tests/support/TestApp.h"

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Haptics.h"
#include "engine/device/Reachability.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/tasks/TaskScheduler.h"

#include <atomic>
#include <unistd.h>

namespace engine::test {
namespace {
std::filesystem::path MakeDataFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("tessmark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Every engine-wide setting a test may change, back to what a fresh start of the program has, so
// no test sees what an earlier one left behind. The scenes go first: their objects still use the rest.
void ResetEngine() {
    SceneManager::Reset();
    TaskScheduler::CancelAll();
    PlayerLoop::Reset();
    Application::Reset();
    Screen::Reset();
    RenderPipeline::Reset();
    Input::Reset();
    Device::Reset();
    Haptics::Reset();
    Reachability::SetOverride(std::nullopt);
    LayerMask::ResetNames();
}
} // namespace

TestApp::TestApp() : _dataFolder(MakeDataFolder()), _stopOnFailure(Assert::StopsOnFailure()) {
    Time::SetClock(&_clock);
    ResetEngine();
    Application::SetDataFolderOverride(_dataFolder);
    PlayerPrefs::Reload(); // the fresh, empty data folder
    Log::SetEnabled(true);
    Log::SetStderrEnabled(false);
    // A test checks the logged error and the safe result of a misuse, the same in every build.
    Assert::SetStopOnFailure(false);
    _listener = Log::AddListener([this](LogLevel level, std::string_view message, const Object*) {
        _logs.push_back({level, std::string(message)});
    });
}

TestApp::~TestApp() {
    ResetEngine();
    Log::RemoveListener(_listener);
    Log::SetStderrEnabled(true);
    Log::SetEnabled(true);
    Assert::SetStopOnFailure(_stopOnFailure);
    Time::SetClock(nullptr);
    Application::SetDataFolderOverride({});
    std::error_code ec;
    std::filesystem::remove_all(_dataFolder, ec);
}

void TestApp::Step(double deltaSeconds) {
    _clock.Advance(deltaSeconds);
    PlayerLoop::RunFrame();
}

void TestApp::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

void TestApp::StepFor(double seconds, double deltaSeconds) {
    double elapsed = 0.0;
    while (elapsed < seconds - 1e-9) {
        Step(deltaSeconds);
        elapsed += deltaSeconds;
    }
}

bool TestApp::HasLog(std::string_view fragment) const {
    for (const auto& log : _logs)
        if (log.Message.find(fragment) != std::string::npos) return true;
    return false;
}

bool TestApp::HasLog(LogLevel level, std::string_view fragment) const {
    for (const auto& log : _logs)
        if (log.Level == level && log.Message.find(fragment) != std::string::npos) return true;
    return false;
}

size_t TestApp::CountLogs(LogLevel level) const {
    size_t count = 0;
    for (const auto& log : _logs)
        if (log.Level == level) ++count;
    return count;
}

} // namespace engine::test
