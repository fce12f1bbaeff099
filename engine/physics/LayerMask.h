#pragma once
// Layer names and masks. A GameObject's Layer is 0..31; a mask has bit n set for layer n.
// The name table starts with the engine's usual built-in names (Default, TransparentFX,
// Ignore Raycast, Water, UI); the game names its own layers at start-up with SetLayerName.
// Set names before queries run; the table is main-thread only.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr uint32_t kNothing = 0u;
    static constexpr int kIgnoreRaycastLayer = 2;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string_view LayerToName(int layer);
    // Unknown names add nothing (and are logged: a typo would otherwise hit nothing silently).
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }

    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only (tests).
    static void ResetNames();
};

} // namespace engine
