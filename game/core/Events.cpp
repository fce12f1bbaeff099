/*
 * Keeps the game-wide commands in one lazily built hub and passes language changes on to one of
 * them. Every accessor goes through the same static instance, so all callers share the same
 * commands.
 */
#include "game/core/Events.h"

#include "platform/localization/Localization.h"

namespace game {
namespace {

struct Hub {
    engine::ReactiveCommand<> GDPRAccepted;
    engine::ReactiveCommand<> ContinentGameplayStarted;
    engine::ReactiveCommand<> ContinentGameplayFinished;
    engine::ReactiveCommand<> GameplayLaunched;
    engine::ReactiveCommand<> LocalizationLanguageChanged;
    // Declared last, so it is destroyed before the commands its callback uses.
    engine::Disposable LanguageRelay;

    Hub() {
        // The relay starts with the first accessor call; nobody can have subscribed to the hub
        // before that. The language name is dropped.
        LanguageRelay = platform::Localization::LanguageChanged().Subscribe(
            [this](const std::string&) { LocalizationLanguageChanged.Execute(); });
    }
};

Hub& H() {
    static Hub hub;
    return hub;
}

} // namespace

engine::ReactiveCommand<>& Events::GDPRAccepted() { return H().GDPRAccepted; }
engine::ReactiveCommand<>& Events::ContinentGameplayStarted() { return H().ContinentGameplayStarted; }
engine::ReactiveCommand<>& Events::ContinentGameplayFinished() { return H().ContinentGameplayFinished; }
engine::ReactiveCommand<>& Events::GameplayLaunched() { return H().GameplayLaunched; }
engine::ReactiveCommand<>& Events::LocalizationLanguageChanged() { return H().LocalizationLanguageChanged; }

} // namespace game
