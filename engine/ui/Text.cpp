/*
 * Turns a label's settings into a texture and draws it as one quad. The setters only record a
 * value and mark what it makes stale; nothing is rendered until Populate works out the pixel sizes
 * and calls RenderIfChanged, which compares a RenderKey and returns early when nothing differs.
 * Drawing, auto-sizing and PreferredSize all take their font from DrawnFont, whose answer holds
 * until the text, the font or the rich-text mode changes. _settingsChanged, _drawnFontKnown and
 * _preferredValid are separate flags, so a new setter has to reset each one that its value
 * affects.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    // Parsed at once because DrawnText can be read as soon as this returns; the last known base
    // colour serves until RenderIfChanged compares it with the current one.
    if (_richText) ParseTags(_parsedColor);
    _settingsChanged = true;
    _drawnFontKnown = false;
    _preferredValid = false;
}

void Text::SetRichText(bool richText) {
    if (richText == _richText) return;
    _richText = richText;
    if (_richText) ParseTags(_parsedColor);
    _settingsChanged = true;
    _drawnFontKnown = false;
    _preferredValid = false;
}

void Text::ParseTags(Color32 baseColor) {
    RichText::Parse(_text, baseColor, _drawnText, _runs);
    _parsedColor = baseColor;
}

void Text::SetFont(std::string file) {
    if (file == _font) return;
    _font = std::move(file);
    _settingsChanged = true;
    _drawnFontKnown = false;
    _preferredValid = false;
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == _fontSize) return;
    _fontSize = size;
    _settingsChanged = true;
    // _drawnFontKnown stays set: which file to use depends on the text and the font, not on the
    // size.
    _preferredValid = false;
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    _settingsChanged = true;
}

// The preferred size is measured without wrapping, so it stays valid here.
void Text::SetWrap(bool wrap) {
    if (wrap == _wrap) return;
    _wrap = wrap;
    _settingsChanged = true;
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    _settingsChanged = true;
    _preferredValid = false;
}

void Text::SetAutoSize(bool autoSize, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    if (autoSize == _autoSize && minSize == _autoSizeMin && maxSize == _autoSizeMax) return;
    _autoSize = autoSize;
    _autoSizeMin = minSize;
    _autoSizeMax = maxSize;
    _settingsChanged = true;
}

const std::string& Text::DrawnFont(int pixelSize) {
    static const std::string kFallback = FontCache::kDefaultFont;
    if (_drawnFontKnown) return _fallback ? kFallback : _font;
    _drawnFontKnown = true;
    TTF_Font* own = FontCache::Get(_font, pixelSize);
    _fontError = own == nullptr;
    _fallback = own == nullptr;
    if (own != nullptr && _font != kFallback) {
        // A glyph the font lacks would show as a box: the whole label takes the fallback instead,
        // so one label never mixes two typefaces.
        std::string_view drawn = DrawnText();
        for (size_t at = 0; at < drawn.size() && !_fallback;) {
            char32_t point = Utf8::Next(drawn, at);
            // Newlines and other control characters are not looked up. A broken UTF-8 byte reads
            // as U+FFFD, so it too can move the label to the fallback if the font lacks that
            // glyph.
            if (point >= 0x20 && TTF_GlyphIsProvided32(own, point) == 0) _fallback = true;
        }
    }
    return _fallback ? kFallback : _font;
}

int Text::PickAutoSize(float renderScale, float widthPixels, float heightPixels) {
    // The largest size that fits, by bisection: sizes only ever measure, never render.
    int low = _autoSizeMin, high = _autoSizeMax, best = _autoSizeMin;
    // With bounds 10 to 40 and 27 the largest fit, the loop tries 25 (fits), 33, 29 (both too
    // big), 27 (fits) and 28 (too big), then returns 27. When not even the smallest size fits,
    // best is still _autoSizeMin and the text overflows its rect.
    while (low <= high) {
        int middle = (low + high) / 2;
        int pixelSize = std::max(1, static_cast<int>(std::lround(middle * renderScale)));
        TTF_Font* font = FontCache::Get(DrawnFont(pixelSize), pixelSize);
        if (font == nullptr) return _autoSizeMin;
        TextLayoutSettings settings{pixelSize, _wrap, static_cast<int>(widthPixels), _lineSpacing, 0.0f};
        Vector2Int size = TextRasterizer::Measure(font, DrawnText(), settings);
        if (size.x <= widthPixels + 0.5f && size.y <= heightPixels + 0.5f) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

void Text::RenderIfChanged(float renderScale, float widthPixels, float heightPixels) {
    // Width and height enter the key only when they can change the picture and are zero otherwise,
    // so resizing the rect of a plain label just moves its quad.
    RenderKey key{renderScale, (_wrap || _autoSize) ? static_cast<int>(std::lround(widthPixels)) : 0,
                  _autoSize ? static_cast<int>(std::lround(heightPixels)) : 0, Color32{}};
    if (_richText) {
        // Alpha is forced to one so that a fade leaves the key alone; Populate applies the real
        // alpha to the quad.
        Color32 base = (GetColor() * GetTint()).WithAlpha(1.0f).ToColor32();
        key.BaseColor = base;
        if (base != _parsedColor) ParseTags(base);
    }
    if (!_settingsChanged && key == _renderedKey) return;
    _settingsChanged = false;
    _renderedKey = key;

    _renderedSize = _autoSize ? PickAutoSize(renderScale, widthPixels, heightPixels) : _fontSize;
    int pixelSize = std::max(1, static_cast<int>(std::lround(_renderedSize * renderScale)));
    TTF_Font* font = FontCache::Get(DrawnFont(pixelSize), pixelSize);
    _noFont = font == nullptr;
    if (_noFont || DrawnText().empty()) {
        _texture.reset();
        return;
    }
    TextLayoutSettings settings{pixelSize, _wrap, key.WidthPixels, _lineSpacing, HorizontalFraction(_alignment)};
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    if (!TextRasterizer::Render(font, DrawnText(), settings, width, height, pixels,
                                _richText ? std::span<const TextColorRun>(_runs) : std::span<const TextColorRun>())) return;
    ++_renderCount;
    if (_texture)
        _texture->SetPixels(width, height, std::move(pixels));
    else
        _texture = Texture::Create("text:" + GetGameObject()->GetName(), width, height, std::move(pixels));
}

void Text::Populate(const GraphicDrawContext& context) {
    RectTransform* rect = GetRectTransform();
    Rect screenRect = rect->GetScreenRect();
    const Canvas* canvas = rect->GetCanvas();
    // Rendered at the canvas scale, not the element's own scale, so a button press that scales a
    // label never renders it again; the quad stretches instead.
    float renderScale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // For example, scale 1.1 has log2 0.1375, times four 0.55, rounded up to 1: the label renders
    // at 2^(1/4), about 1.19, and an unscaled element then gets a stretch of about 0.92.
    // Subtracting 1e-4 keeps a scale that already sits on a step from being pushed up one more by
    // float error.
    if (canvas != nullptr && canvas->GetRenderMode() == RenderMode::WorldSpace && renderScale > 0.0f) {
        // A world canvas's scale follows every step of a zoom: rendering at the next quarter octave
        // up, and shrinking the quad to fit, renders a label once per 19 % of zoom, not every frame.
        renderScale = std::exp2(std::ceil(std::log2(renderScale) * 4.0f - 1e-4f) / 4.0f);
    }
    Vector2 screenScale = rect->GetScreenScale();
    Rect local = rect->GetRect();
    RenderIfChanged(renderScale, local.width * renderScale, local.height * renderScale);

    Color32 color = DrawColor(context.Alpha);
    if (_richText) color = {255, 255, 255, color.a}; // the colours are in the pixels
    if (_noFont) {
        if (!_placeholder) _placeholder = Texture::CreatePlaceholder("font:" + _font);
        context.List->SetTexture(_placeholder.get());
        context.List->AddRect(screenRect.XMin(), static_cast<float>(context.DeviceHeight) - screenRect.YMax(),
                              screenRect.width, screenRect.height, Color32{255, 255, 255, 255});
        return;
    }
    if (!_texture || color.a == 0) return;

    // Brings the picture from render pixels to screen pixels; fabs keeps the quad's size positive
    // under a mirrored scale.
    float stretchX = renderScale > 0.0f ? std::fabs(screenScale.x) / renderScale : 1.0f;
    float stretchY = renderScale > 0.0f ? std::fabs(screenScale.y) / renderScale : 1.0f;
    float width = static_cast<float>(_texture->Width()) * stretchX;
    float height = static_cast<float>(_texture->Height()) * stretchY;
    // The alignment shares out the spare room: a 120-pixel picture in a 200-pixel rect starts 40
    // pixels in when centred. A picture wider than its rect gives a negative share and overhangs.
    float left = screenRect.XMin() + (screenRect.width - width) * HorizontalFraction(_alignment);
    float top = screenRect.YMax() - (screenRect.height - height) * VerticalFractionFromTop(_alignment);
    float deviceTop = static_cast<float>(context.DeviceHeight) - top;
    if (stretchX == 1.0f && stretchY == 1.0f) {
        // Whole pixels keep glyphs sharp: the texture maps one to one onto the screen.
        left = std::round(left);
        deviceTop = std::round(deviceTop);
    }
    context.List->SetTexture(_texture.get());
    context.List->AddRect(left, deviceTop, width, height, color);
}

Vector2 Text::PreferredSize() {
    if (_preferredValid) return _preferred;
    // Set before the font is tried, so a failure is kept as a zero size too and is not retried on
    // each call.
    _preferredValid = true;
    _preferred = {};
    TTF_Font* font = FontCache::Get(DrawnFont(_fontSize), _fontSize);
    if (font == nullptr || DrawnText().empty()) return _preferred;
    TextLayoutSettings settings{_fontSize, false, 0, _lineSpacing, 0.0f};
    Vector2Int size = TextRasterizer::Measure(font, DrawnText(), settings);
    _preferred = {static_cast<float>(size.x), static_cast<float>(size.y)};
    return _preferred;
}

} // namespace engine
