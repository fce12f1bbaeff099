// The game's executable: registers the scenes and hands over to the app host, which opens the
// window (or the offscreen target with --headless) and runs the player loop. The game starts in
// the loading scene, which loads the main scene itself.
#include "engine/app/AppHost.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/TextureCache.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/config/ConfigAssets.h"

int main(int argc, char** argv) {
    game::AppCore::MarkProcessStart();
    // Textures come from the same assets folder as the configuration, whichever way it was found.
    engine::TextureCache::SetAssetFolder(game::ConfigAssets::AssetsFolder());
    game::MainSceneBuilder::RegisterScenes();
    engine::Time::SetTargetFrameRate(game::AppCore::TARGET_FRAME_RATE);
    const int exitCode =
        engine::AppHost::Main(argc, argv, [] { engine::SceneManager::LoadScene(game::AppLoader::LOADING_SCENE); });
    // Quitting saved the records; what they asked to write at the end of a frame that never came is written now.
    engine::PlayerPrefs::SavePending();
    // End the scenes while the program's statics still live: their managers leave the registry
    // as they go, and that must not run during static destruction. The registry has already shut
    // down at quit, so its warnings about that say nothing here.
    engine::Log::SetEnabled(false);
    engine::SceneManager::Reset();
    engine::PlayerLoop::Reset();
    return exitCode;
}
