/*
 * Renders a text into the label's own texture and hands it to the object's SpriteRenderer as a new
 * sprite, adding a renderer when the object has none. Width reads that texture afterwards, so it
 * answers for the last text set.
 */
#include "game/map/WorldTextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/TextRasterizer.h"

#include <utility>
#include <vector>

namespace game {

void WorldTextLabel::SetText(std::string_view text) {
    // Without _rendered, a first call with an empty text would match the empty _text and leave the
    // renderer without a sprite.
    if (_rendered && text == _text) return;
    _text = std::string(text);
    _rendered = true;
    engine::SpriteRenderer* renderer = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) renderer = GetGameObject()->AddComponent<engine::SpriteRenderer>();
    _renderer = renderer;

    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
    TTF_Font* font = engine::FontCache::Get(FontFile, PixelSize);
    if (font == nullptr) font = engine::FontCache::Get(engine::FontCache::kDefaultFont, PixelSize);
    engine::TextLayoutSettings settings;
    settings.PixelSize = PixelSize;
    settings.HorizontalAlign = 0.5f;
    if (_text.empty() || font == nullptr ||
        !engine::TextRasterizer::Render(font, _text, settings, width, height, pixels) || width <= 0 || height <= 0) {
        // A clear pixel rather than no sprite: a renderer without a sprite draws a solid square.
        width = 1;
        height = 1;
        pixels.assign(1, engine::Color32{255, 255, 255, 0});
    }
    if (_texture == nullptr) _texture = engine::Texture::Create("label", width, height, std::move(pixels));
    else _texture->SetPixels(width, height, std::move(pixels));
    renderer->SetSprite(engine::Sprite::Create(_texture, PixelsPerUnit));
}

float WorldTextLabel::Width() const {
    // An empty label still owns a one-pixel texture, which must not count as width; a texture 160
    // pixels wide at 64 per unit gives 2.5.
    if (_texture == nullptr || _text.empty()) return 0.0f;
    return static_cast<float>(_texture->Width()) / PixelsPerUnit;
}

} // namespace game
