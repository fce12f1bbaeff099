// The game's executable: registers the first scene and hands over to the app host, which opens
// the window (or the offscreen target with --headless) and runs the player loop.
#include "engine/app/AppHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    engine::SceneManager::RegisterScene("MainScene", [](engine::Scene&) {});
    engine::Time::SetTargetFrameRate(60);
    return engine::AppHost::Main(argc, argv, [] { engine::SceneManager::LoadScene("MainScene"); });
}
