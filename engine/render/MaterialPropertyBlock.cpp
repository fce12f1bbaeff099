/*
 * Keeps single values and per-instance arrays in four separate lists searched by name.
 * Graphics::DrawMeshInstanced looks for a "_Color" array first and falls back to the single
 * "_Color", so when both are set the array wins.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
auto FindNamed(T& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(), [name](const auto& entry) { return entry.first == name; });
}

// Replaces the value in place or appends a new pair, which keeps names unique within a list.
// Values are moved, so an array passed by value reaches the list without a second copy.
template <class T, class V>
void SetNamed(T& entries, std::string_view name, V value) {
    auto it = FindNamed(entries, name);
    if (it != entries.end()) it->second = std::move(value);
    else entries.emplace_back(std::string(name), std::move(value));
}
} // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetNamed(_floats, name, value); }
void MaterialPropertyBlock::SetColor(std::string_view name, Color color) { SetNamed(_colors, name, color); }
void MaterialPropertyBlock::SetFloatArray(std::string_view name, std::vector<float> values) {
    SetNamed(_floatArrays, name, std::move(values));
}
void MaterialPropertyBlock::SetColorArray(std::string_view name, std::vector<Color> values) {
    SetNamed(_colorArrays, name, std::move(values));
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return FindNamed(_floats, name) != _floats.end(); }
// Looks at single colours only; a name set through SetColorArray is not found here.
bool MaterialPropertyBlock::HasColor(std::string_view name) const { return FindNamed(_colors, name) != _colors.end(); }

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    auto it = FindNamed(_floats, name);
    return it != _floats.end() ? it->second : 0.0f;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    auto it = FindNamed(_colors, name);
    return it != _colors.end() ? it->second : Color::White();
}

const std::vector<float>* MaterialPropertyBlock::GetFloatArray(std::string_view name) const {
    auto it = FindNamed(_floatArrays, name);
    return it != _floatArrays.end() ? &it->second : nullptr;
}

// The pointer leads into the list itself. Setting an array under a new name may move the entries,
// and Clear destroys them, so use the pointer before changing the block.
const std::vector<Color>* MaterialPropertyBlock::GetColorArray(std::string_view name) const {
    auto it = FindNamed(_colorArrays, name);
    return it != _colorArrays.end() ? &it->second : nullptr;
}

bool MaterialPropertyBlock::IsEmpty() const {
    return _floats.empty() && _colors.empty() && _floatArrays.empty() && _colorArrays.empty();
}

// Removes the names as well as the values, so afterwards the getters return their defaults and
// IsEmpty is true.
void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _floatArrays.clear();
    _colorArrays.clear();
}

} // namespace engine
