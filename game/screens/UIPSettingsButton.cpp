/*
 * Builds a single cog button at the top right and, while its panel is shown, opens the settings
 * popup when the button is tapped.
 */
#include "game/screens/UIPSettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SymbolGlyph.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPSettingsPopUp.h"

namespace game {

tessmark::ObjectTemplate UIPSettingsButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPSettingsButton>();
        // Under the top bar's keys box at the right edge, clear of the map's middle.
        tessmark::PIButton* button = ScreenLayout::Button(&root, "Settings", {1.0f, 1.0f}, {1.0f, 1.0f}, {-36.0f, -330.0f},
                                                          {120.0f, 120.0f}, ScreenPalette::Header());
        ScreenLayout::Icon(button->GetGameObject(), "Cog", {0.5f, 0.5f}, {0.0f, 4.0f}, 70.0f,
                           ScreenLayout::Symbol(engine::SymbolGlyph::Settings));
        // The field is an engine::Button pointer, so this conversion needs the full PIButton type,
        // not just a forward declaration.
        panel->_button = button;
    };
    return result;
}

// Binds the tap anew at each show and keeps the subscription in the showtime bag. The handler
// captures nothing: it asks UIM for the popup by type, so this panel holds no pointer to it.
void UIPSettingsButton::OnShowBegin() {
    ShowtimeDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_button).Subscribe([](const engine::Unit&) {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPSettingsPopUp>(true));
    }));
}

} // namespace game
