/*
 * Turns changes of the player's money into mission progress, one template serving both directions.
 * CreateHandler fixes the target, restores the stored fraction and subscribes to the money
 * property; each change that counts is added up and written back as a fraction. GetDescription
 * shows the target text CreateHandler formatted, so the handler has to be made first.
 */
#include "game/progression/MoneyMission.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "game/core/UtilityCalculations.h"
#include "game/progression/MissionPrefs.h"
#include "game/progression/MissionText.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

namespace game {

template <bool Spent>
std::string MoneyMission<Spent>::GetDescription() const {
    return MissionText::Replace(platform::Localization::Get(_descriptionLoc), "{number}", _targetValueString);
}

template <bool Spent>
std::shared_ptr<MissionHandler> MoneyMission<Spent>::CreateHandler(const std::string& prefsKey) {
    auto handler = std::make_shared<MissionHandler>();
    const float fraction = MissionPrefs::ReadFloat(prefsKey).value_or(0.0f);
    MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    if (meta == nullptr) return handler;
    const double target = meta->CalculateMoneyForCrystals(_rawAmount);
    _targetValueString = UtilityCalculations::FormatDoubleShort(target);
    struct State {
        double Done = 0.0;
        double Last = 0.0;
    };
    auto state = std::make_shared<State>();
    // A stored 0.25 with a target now worth 2000 resumes at 500 done.
    state->Done = static_cast<double>(fraction) * target;
    state->Last = meta->CCMoneyRx.Value();
    // The handler holds this subscription, so a shared pointer captured here would keep the
    // handler alive through itself.
    MissionHandler* h = handler.get();
    h->ActiveDisposables.Add(meta->CCMoneyRx.Subscribe([h, state, target, prefsKey](const double& value) {
        const double change = Spent ? state->Last - value : value - state->Last;
        // Moves on even when the change is ignored; otherwise the next one would be measured from
        // an outdated balance.
        state->Last = value;
        if (change < 0.0 || h->IsCompleted.Value()) return;
        state->Done += change;
        // A target of 0 (no raw amount) is done at once instead of storing a NaN.
        const float a = target > 0.0 ? static_cast<float>(state->Done / target) : 1.0f;
        engine::PlayerPrefs::SetFloat(prefsKey, a);
        if (a >= 1.0f) {
            h->Progress.SetValue(1.0f);
            h->IsCompleted.SetValue(true);
            h->ActiveDisposables.Clear();
        } else {
            h->Progress.SetValue(a);
        }
    }));
    return handler;
}

// The member bodies are in this source file, so other units can link only these two
// instantiations.
template class MoneyMission<false>;
template class MoneyMission<true>;

} // namespace game
