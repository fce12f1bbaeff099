#pragma once
// The game's static event hub: five commands without a value, made on first use and never replaced,
// so a subscription taken at any time stays valid for the whole run. Subscribers own their
// subscriptions (dispose them or put them in a bag): the hub outlives every scene.
// LocalizationLanguageChanged also fires by itself whenever the string tables switch language, so
// whoever switches the language only calls platform::Localization::SetLanguage.
#include "engine/reactive/Reactive.h"

namespace game {

class Events {
public:
    static engine::ReactiveCommand<>& GDPRAccepted();
    static engine::ReactiveCommand<>& ContinentGameplayStarted();
    static engine::ReactiveCommand<>& ContinentGameplayFinished();
    static engine::ReactiveCommand<>& GameplayLaunched();
    static engine::ReactiveCommand<>& LocalizationLanguageChanged();
};

} // namespace game
