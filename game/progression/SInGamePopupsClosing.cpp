/*
 * Listens to the UI manager's show-begin notification and hides the map popups when the entity
 * being shown carries the closing marker.
 */
#include "game/progression/SInGamePopupsClosing.h"

#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "game/world/IInGamePopup.h"
#include "game/world/IWithClosingInGamePopups.h"

namespace game {

engine::Task<void> SInGamePopupsClosing::OnSystemEnable() {
    engine::Handle<SInGamePopupsClosing> self(this);
    tessmark::UIManager* ui = co_await tessmark::Managers::ResolveAsync<tessmark::UIManager>();
    if (!self || ui == nullptr) co_return;
    engine::Handle<tessmark::UIManager> manager(ui);
    // The manager is captured as a handle, so a notification after its destruction does nothing.
    ui->UiEntityShowBegin
        .Subscribe([manager](tessmark::UIEntity* const& entity) {
            // The cast serves only as a test for the marker interface; a null entity fails it too.
            if (!manager || dynamic_cast<IWithClosingInGamePopups*>(entity) == nullptr) return;
            manager.Get()->HideAllPanelsOfType<IInGamePopup>();
        })
        .AddTo(LifetimeDisposables);
}

} // namespace game
