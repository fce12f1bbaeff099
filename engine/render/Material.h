#pragma once
// How a mesh is drawn: a colour and a texture, plus named float and colour properties that game
// code sets and reads ("_Progress", "_OutlineColor"). The colour is the property "_Color".
// The CPU pipeline uses only the colour, the texture and the blend mode; a line renderer that
// shares a material also takes its texture scale of "_MainTex".
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
public:
    std::string Name;
    std::shared_ptr<Texture> MainTexture;
    BlendMode Blend = BlendMode::Blend;

    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const; // 0 when unset
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    Color GetColor(std::string_view name) const; // white when unset
    bool HasColor(std::string_view name) const;
    // How often a texture repeats across a drawn shape; (1, 1) when unset.
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::pair<std::string, Vector2>> _textureScales;
};

} // namespace engine
