// The game's executable: opens the first scene and runs the player loop until the window
// closes, or for --seconds S when run with --headless.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    bool headless = false;
    double seconds = -1.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
    }
    if (headless && seconds < 0.0) seconds = 3.0;
    engine::Log::OpenFile(engine::Application::DataFolder() / "log.txt");
    engine::SceneManager::RegisterScene("MainScene", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("MainScene");
    engine::Time::SetTargetFrameRate(60);
    auto start = std::chrono::steady_clock::now();
    while (!engine::Application::IsQuitRequested()) {
        engine::PlayerLoop::RunFrame();
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds >= 0.0 && elapsed >= seconds) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine::Application::NotifyQuitting();
    engine::Log::Info("[App]: exiting cleanly");
    return 0;
}
