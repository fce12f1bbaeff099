#include "game/config/GameUiConfig.h"

#include "framework/ui/UITCrossFade.h"
#include "game/config/ConfigAssets.h"

namespace game {

tessmark::UITemplateLibrary GameUiConfig::Templates() {
    tessmark::UITemplateLibrary library;
    // Entering the continent selection: a quick plain cross-fade.
    library.Add(tessmark::UITCrossFade::MakeTemplate("CrossFadeTransition", 1.0f, 0.0f, 0.5f));
    // Entering a continent: the old screen is gone before the gameplay screen fades in, which
    // leaves the map a moment to show through.
    library.Add(tessmark::UITCrossFade::MakeTemplate("CrossFadeWithDelayTransition", 0.5f, 0.5f, 1.0f));
    return library;
}

tessmark::UIConfig GameUiConfig::Load(const tessmark::UITemplateLibrary& library) {
    tessmark::UIConfig config;
    tessmark::UIConfig::Load(ConfigAssets::ConfigFolder() / "UIConfig.json", library, config);
    return config;
}

} // namespace game
