/*
 * Stores named floats, colours and texture scales in small lists of pairs, one list per type,
 * searched from the front. Setters overwrite an existing entry or append a new one, so a name
 * occurs at most once per list, and the same name may exist in several lists.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// Taking T by reference lets const getters and setters share the search; it yields end() when the
// name is absent.
template <class T>
auto FindNamed(T& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(), [name](const auto& entry) { return entry.first == name; });
}
} // namespace

void Material::SetFloat(std::string_view name, float value) {
    auto it = FindNamed(_floats, name);
    if (it != _floats.end()) it->second = value;
    else _floats.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    auto it = FindNamed(_floats, name);
    return it != _floats.end() ? it->second : 0.0f;
}

// Tells a stored 0 from an unset name, which GetFloat cannot.
bool Material::HasFloat(std::string_view name) const { return FindNamed(_floats, name) != _floats.end(); }

void Material::SetColor(std::string_view name, Color color) {
    auto it = FindNamed(_colors, name);
    if (it != _colors.end()) it->second = color;
    else _colors.emplace_back(std::string(name), color);
}

Color Material::GetColor(std::string_view name) const {
    auto it = FindNamed(_colors, name);
    return it != _colors.end() ? it->second : Color::White();
}

bool Material::HasColor(std::string_view name) const { return FindNamed(_colors, name) != _colors.end(); }

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    auto it = FindNamed(_textureScales, name);
    if (it != _textureScales.end()) it->second = scale;
    else _textureScales.emplace_back(std::string(name), scale);
}

// Both (1, 1) here and white in GetColor leave a product unchanged, so callers can multiply
// without asking whether the value is set.
Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = FindNamed(_textureScales, name);
    return it != _textureScales.end() ? it->second : Vector2{1.0f, 1.0f};
}

} // namespace engine
