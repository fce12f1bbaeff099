// The game's executable: registers the scenes and hands over to the app host, which opens the
// window (or the offscreen target with --headless) and runs the player loop. The game starts in
// the loading scene, which loads the main scene itself.
#include "engine/app/AppHost.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"

int main(int argc, char** argv) {
    game::AppCore::MarkProcessStart();
    game::MainSceneBuilder::RegisterScenes();
    engine::Time::SetTargetFrameRate(game::AppCore::TARGET_FRAME_RATE);
    const int exitCode =
        engine::AppHost::Main(argc, argv, [] { engine::SceneManager::LoadScene(game::AppLoader::LOADING_SCENE); });
    // End the scenes while the program's statics still live: their managers leave the registry
    // as they go, and that must not run during static destruction. The registry has already shut
    // down at quit, so its warnings about that say nothing here.
    engine::Log::SetEnabled(false);
    engine::SceneManager::Reset();
    engine::PlayerLoop::Reset();
    return exitCode;
}
