#pragma once
// A text label. The text is rendered by SDL_ttf into a texture the label keeps, at the canvas's
// pixel size, and rendered again only when the text, font, size, wrapping, line spacing, alignment,
// auto-size bounds, or (when it wraps or auto-sizes) its pixel size changes. Colour and alpha are
// applied by tinting that texture, so a colour change or fade never re-renders. On a world-space
// canvas the pixel size moves in quarter-octave steps, so a zoom re-renders it only now and then.
// AutoSize picks the largest size between AutoSizeMin and AutoSizeMax that fits the rect.
// A font that cannot be opened logs an error naming the file (once) and the label is drawn in
// DejaVu Sans instead; so is a label whose text has a glyph its font lacks. Only when DejaVu
// itself cannot be opened does the label draw a magenta checker over its rect.
// With rich text on, colour tags (see RichText) colour parts of the text. Such a label's colours are
// in its pixels, so there a change of colour or tint renders it again; its alpha still only tints.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    const std::string& GetFont() const { return _font; }
    void SetFont(std::string file);
    // Canvas units.
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool GetWrap() const { return _wrap; }
    void SetWrap(bool wrap);
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool GetAutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize, int minSize = 10, int maxSize = 40);
    // Off by default: a label's text is drawn exactly as written.
    bool GetRichText() const { return _richText; }
    void SetRichText(bool richText);
    // The text as drawn: without its colour tags when rich text is on.
    std::string_view DrawnText() const { return _richText ? std::string_view(_drawnText) : std::string_view(_text); }
    // The size used in the last render (the auto-size result when on).
    int GetRenderedFontSize() const { return _renderedSize; }

    // Renders of this label so far.
    uint64_t RenderCount() const { return _renderCount; }
    // The label's own font could not be opened.
    bool HasFontError() const { return _fontError; }
    // The label is drawn in DejaVu Sans, not its own font (missing file or missing glyphs).
    bool UsesFallbackFont() const { return _fallback; }
    // The label's texture after its last render (nullptr before the first, or on a font error).
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    void Populate(const GraphicDrawContext& context) override;
    Vector2 PreferredSize() override;

private:
    // What depends on the rect and the canvas scale; the setters flag everything else.
    struct RenderKey {
        float Scale = 0.0f; // canvas scale factor: pixels per canvas unit
        int WidthPixels = 0;
        int HeightPixels = 0;
        Color32 BaseColor; // rich text only: the colour of untagged text, which is in the pixels
        bool operator==(const RenderKey&) const = default;
    };
    void RenderIfChanged(float renderScale, float widthPixels, float heightPixels);
    int PickAutoSize(float renderScale, float widthPixels, float heightPixels);
    // The font file the label draws with, decided once per text and font.
    const std::string& DrawnFont(int pixelSize);

    // Rich text: the tags split out again whenever the text or the colour of untagged text changes.
    void ParseTags(Color32 baseColor);

    std::string _text;
    bool _richText = false;
    std::string _drawnText;
    std::vector<TextColorRun> _runs;
    Color32 _parsedColor;
    std::string _font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    bool _drawnFontKnown = false;
    bool _fallback = false;
    int _fontSize = 32;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = false;
    float _lineSpacing = 1.0f;
    bool _autoSize = false;
    int _autoSizeMin = 10;
    int _autoSizeMax = 40;

    bool _settingsChanged = true;
    RenderKey _renderedKey;
    int _renderedSize = 0;
    bool _fontError = false;
    bool _noFont = false; // not even the fallback opens
    uint64_t _renderCount = 0;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Texture> _placeholder;

    // The preferred size, kept for the settings it was measured with.
    bool _preferredValid = false;
    Vector2 _preferred;
};

} // namespace engine
