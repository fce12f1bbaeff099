/*
 * Holds the non-template half of the facade: the immediate colour call is dropped when the manager
 * is missing, while the fade waits for the manager and then for the fade itself.
 */
#include "framework/ui/UIM.h"

#include "engine/core/Log.h"

namespace tessmark {

UIManager* UIM::Immediate() {
    UIManager* manager = Managers::Resolve<UIManager>();
    if (manager == nullptr) engine::Log::Error(LOG_CATEGORY, NOT_INITIALIZED);
    return manager;
}

void UIM::SetFadeColor(engine::Color newColor) {
    if (UIManager* manager = Immediate()) manager->SetFadeColor(newColor);
}

engine::Task<void> UIM::FadeOut(float duration) {
    UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
    if (manager == nullptr) co_return;
    co_await manager->FadeOut(duration);
}

} // namespace tessmark
