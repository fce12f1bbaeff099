#pragma once
// A line of text on the map (a city's name, an unlock price): the text is rendered once into the
// label's own texture and drawn by the SpriteRenderer on the same object, tinted by its colour.
// SetText renders only when the text changes, so a label set every frame with the same value costs
// nothing. Add the SpriteRenderer first. A font that cannot be opened falls back to the default
// font, and without that the label stays empty (the font cache logs each once).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class WorldTextLabel : public engine::Component {
public:
    int PixelSize = 32;                // glyph size in texture pixels
    // The font file; a missing one (logged once by the font cache) falls back to the default font.
    std::string FontFile = engine::FontCache::kDefaultFont;
    float PixelsPerUnit = 64.0f;       // texture pixels per world unit: sets the label's world size

    void SetText(std::string_view text);
    const std::string& GetText() const { return _text; }
    // World width of the rendered text before the object's scale (0 for an empty label).
    float Width() const;
    engine::SpriteRenderer* Renderer() const { return _renderer.Get(); }

private:
    std::string _text;
    bool _rendered = false;
    std::shared_ptr<engine::Texture> _texture;
    engine::Handle<engine::SpriteRenderer> _renderer;
};

} // namespace game
