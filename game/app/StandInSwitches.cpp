/*
 * Describes each switch or shortcut as a DebugOption holding callbacks, and hands the whole list
 * to the debug panel as one container. The switches keep no state here: their getters and setters
 * go straight to the settings of the network, notification and consent modules, so a change made
 * elsewhere shows up at the next read. The shortcuts look up the connection block at the moment
 * they are pressed.
 */
#include "game/app/StandInSwitches.h"

#include "engine/device/Reachability.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/UIPConnectionProblemBlock.h"
#include "platform/consent/ConsentModule.h"
#include "platform/notifications/NotificationService.h"

namespace game {
namespace {

constexpr const char* kStandIns = "Stand-ins";
constexpr const char* kOverlays = "Connection overlays";
// Options count up from these bases, giving 30 to 32 for the switches and 40 to 42 for the
// overlays. A group that grew past ten entries would run into the next one's numbers.
constexpr int kStandInsSort = 30;
constexpr int kOverlaysSort = 40;

// Name copies the label before Label takes it by move; in the opposite order Name would be copied
// from a moved-from string.
platform::DebugOption Switch(std::string label, int sort, std::function<bool()> get, std::function<void(bool)> set) {
    platform::DebugOption option;
    option.Type = platform::DebugOption::Kind::Bool;
    option.Name = label;
    option.Label = std::move(label);
    option.Category = kStandIns;
    option.Sort = sort;
    option.GetBool = std::move(get);
    option.SetBool = std::move(set);
    return option;
}

platform::DebugOption Shortcut(std::string label, int sort, std::function<void()> invoke) {
    platform::DebugOption option;
    option.Type = platform::DebugOption::Kind::Action;
    option.Name = label;
    option.Label = std::move(label);
    option.Category = kOverlays;
    option.Sort = sort;
    option.Invoke = std::move(invoke);
    return option;
}

// Does nothing when the block cannot be resolved, so a shortcut pressed without it is harmless.
// The parameter is a plain function pointer, so only lambdas without captures fit.
void WithProblemBlock(void (*act)(UIPConnectionProblemBlock&)) {
    if (auto* block = tessmark::UIM::ResolveUIEntity<UIPConnectionProblemBlock>()) act(*block);
}

} // namespace

// The id returned here is the only link to the registered container; OnDestroy needs it to take
// the options off the panel again.
void StandInSwitches::Awake() { _containerId = platform::DebugPanel::AddContainer("StandInSwitches", Options()); }

void StandInSwitches::OnDestroy() { platform::DebugPanel::RemoveContainer(_containerId); }

std::vector<platform::DebugOption> StandInSwitches::Options() {
    std::vector<platform::DebugOption> options;
    options.push_back(Switch(
        "Network reachable", kStandInsSort,
        [] { return engine::Reachability::Get() != engine::NetworkReachability::NotReachable; },
        [](bool reachable) {
            // Both positions set an override: switching off and on again forces a local network
            // connection and does not go back to the device's own state. The getter counts every
            // state but NotReachable as on.
            engine::Reachability::SetOverride(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
        }));
    options.push_back(Switch(
        "Notification service available", kStandInsSort + 1, [] { return platform::NotificationService::Config().Available; },
        [](bool available) { platform::NotificationService::Config().Available = available; }));
    options.push_back(Switch(
        "Consent: the player agrees", kStandInsSort + 2, [] { return platform::ConsentModule::Config().PlayerAnswer; },
        [](bool agrees) { platform::ConsentModule::Config().PlayerAnswer = agrees; }));
    // Show gives a task, and a shortcut's callback is a plain void function that cannot await it,
    // so the task is started through RunParallel. Close is called directly.
    options.push_back(Shortcut("Show loading overlay", kOverlaysSort, [] {
        WithProblemBlock([](UIPConnectionProblemBlock& block) { tessmark::TaskExtension::RunParallel(block.Show(true)); });
    }));
    options.push_back(Shortcut("Close overlay", kOverlaysSort + 1,
                               [] { WithProblemBlock([](UIPConnectionProblemBlock& block) { block.Close(false); }); }));
    options.push_back(Shortcut("Close overlay with problem notice", kOverlaysSort + 2,
                               [] { WithProblemBlock([](UIPConnectionProblemBlock& block) { block.Close(true); }); }));
    return options;
}

} // namespace game
