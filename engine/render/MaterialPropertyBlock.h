#pragma once
// Per-draw overrides of a material's properties without changing the material. A single value
// applies to every instance; an array gives one value per instance (index = instance), as
// instanced tiles colour themselves. The pipeline reads "_Color" (single or array); the rest is
// kept for game code. Set at set-up or when a value changes: names are strings.
#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color color);
    void SetFloatArray(std::string_view name, std::vector<float> values);
    void SetColorArray(std::string_view name, std::vector<Color> values);

    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    // nullptr when there is no such array.
    const std::vector<float>* GetFloatArray(std::string_view name) const;
    const std::vector<Color>* GetColorArray(std::string_view name) const;

    bool IsEmpty() const;
    void Clear();

private:
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::pair<std::string, std::vector<float>>> _floatArrays;
    std::vector<std::pair<std::string, std::vector<Color>>> _colorArrays;
};

} // namespace engine
