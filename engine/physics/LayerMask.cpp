/*
 * Keeps one table of 32 layer names, built on first use, and turns names into layer numbers and
 * masks by searching it. Lookups see renames at once, but masks already made keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

constexpr LogCategory kLog{"LayerMask"};

std::array<std::string, LayerMask::kLayerCount> BuiltInNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[LayerMask::kIgnoreRaycastLayer] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static auto names = BuiltInNames();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3,
    // the first unnamed one.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (Names()[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

// The view points into the table, so it must not be kept across SetLayerName or ResetNames.
std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) Log::Error(kLog, "no layer is named \"" + std::string(name) + "\"");
        // Bit(-1) is 0, so an unknown name leaves the mask alone. "Default" and "UI" give 1 | 32 =
        // 33.
        mask |= Bit(layer);
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error(kLog, "layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = BuiltInNames(); }

} // namespace engine
