#pragma once
// A coloured rectangle: flat, a sprite (stretched, or nine-sliced by its border), or a rounded
// rectangle drawn procedurally when CornerRadius is set and there is no sprite. Filled images show
// FillAmount of themselves: horizontally, vertically or as a 360-degree sweep around the centre,
// from FillOrigin. EffectAmount drives a fade effect on the drawn colour (greyscale or towards
// EffectColor); vertex colours carry it, so on a coloured sprite it acts on the tint only.
// Geometry is rebuilt every pass from the rect, at constant cost and without allocating.
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
enum class ImageEffect { None, Greyscale, Fade };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    float FillAmount = 1.0f;
    int FillOrigin = 0;
    bool FillClockwise = true;
    // Canvas units; applies when there is no sprite.
    float CornerRadius = 0.0f;

    ImageEffect Effect = ImageEffect::None;
    float EffectAmount = 0.0f;
    Color EffectColor = Color::Black();

    void Populate(const GraphicDrawContext& context) override;
    Vector2 PreferredSize() override;

private:
    struct Quad {
        Vector2 Min, Max;     // screen pixels
        Vector2 UvMin, UvMax; // uv at Min and Max (v down, as textures store rows)
    };
    int BuildQuads(const Rect& screenRect, float screenScale, Quad (&out)[9]) const;
    void EmitQuad(const GraphicDrawContext& context, const Quad& quad, Color32 color, const Rect& screenRect) const;
    const Sprite* RoundedSprite(float radiusPixels);

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _rounded;
    int _roundedRadius = 0;
};

} // namespace engine
