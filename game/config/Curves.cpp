/*
 * Keeps the easing curves in one shared map that the first GetPreset() call fills from the asset
 * and later calls only search.
 */
#include "game/config/Curves.h"

#include "engine/core/Log.h"
#include "game/config/ConfigAssets.h"
#include "game/config/CurvesConfig.h"

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"Curves"};


std::map<CurveType, AnimationCurve>& Presets() {
    static std::map<CurveType, AnimationCurve> presets;
    return presets;
}

} // namespace

const AnimationCurve* Curves::GetPreset(CurveType presetType) {
    auto& presets = Presets();
    // An empty map means not loaded yet, so an asset that lists no curves is also read again on
    // each call.
    if (presets.empty()) {
        std::shared_ptr<CurvesConfig> config = ConfigAssets::Load<CurvesConfig>("CurvesConfig");
        if (config == nullptr) {
            engine::Log::Error(kLog, "Couldn't initialize values! No instance of CurvesConfig found in project.");
        } else {
            for (auto& entry : config->CurvePresets) {
                entry.Value.SortKeys();
                // emplace keeps the first entry of a repeated key, the same rule as
                // FindConfigEntry.
                presets.emplace(entry.Key, entry.Value);
            }
        }
    }
    auto found = presets.find(presetType);
    if (found == presets.end()) {
        engine::Log::Error(kLog, fmt::format("Preset {} is not stated in config.", ToString(presetType)));
        return nullptr;
    }
    // Map elements stay at their address when others are added, so callers may hold this pointer
    // until Reset().
    return &found->second;
}

// Destroys the curves, so pointers handed out earlier must not be used afterwards.
void Curves::Reset() { Presets().clear(); }

} // namespace game
