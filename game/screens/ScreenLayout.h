#pragma once
// The small builders every screen layout is made of, at the 1080 x 1920 reference canvas: rects by
// anchor, rounded fills, cards with their soft shadow, labels in Roboto, icons from the icon atlas
// and the game's pressable buttons. Call them while a template builds, never per frame.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace tessmark {
class PIButton;
}

namespace game {

class ScreenLayout {
public:
    // The components every UI entity root needs: stretched rect, canvas, raycaster, group, renderer.
    static void EntityRoot(engine::GameObject& root);

    static engine::RectTransform* Rect(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                       engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
    static engine::RectTransform* Stretch(engine::GameObject* parent, const char* name);
    static engine::Image* Fill(engine::RectTransform* rect, engine::Color color, float radius = 0.0f);
    // A rounded panel with its shadow 6 px below; answers the panel's own rect, whose parent is the
    // placed holder.
    static engine::RectTransform* Card(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                       engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                                       engine::Color color);
    static engine::Text* Label(engine::RectTransform* rect, std::string_view text, int size, engine::Color color,
                               bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    static engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 pivot,
                               engine::Vector2 position, engine::Vector2 size, std::string_view text, int fontSize,
                               engine::Color color, bool bold = false,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    static engine::Image* Icon(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                               float side, std::shared_ptr<engine::Sprite> sprite,
                               engine::Color tint = engine::Color::White());
    // The rectangles of a popup over the map, under the entity root: a stretched area, the limit zone
    // in it (its margins keep the popup clear of the top bar and the banner), the pivot the popup is
    // placed by, and the card at bodyY above the pivot, its bottom edge centred.
    struct MapPopupFrame {
        engine::RectTransform* LimitZone = nullptr;
        engine::RectTransform* PivotParent = nullptr;
        engine::RectTransform* Body = nullptr;
    };
    static MapPopupFrame MapPopup(engine::GameObject& root, float bodyY, engine::Vector2 bodySize);
    // A rounded button of the game's look in the given colour; its label (if any) is its child "Label".
    static tessmark::PIButton* Button(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                                      engine::Color color);
    static engine::Text* ButtonLabel(tessmark::PIButton* button, std::string_view text, int size = 48,
                                     engine::Color color = engine::Color::White());

    // Emoji and symbols the screens use, rendered once into the icon atlas.
    static std::shared_ptr<engine::Sprite> Emoji(std::string_view emoji);
    static std::shared_ptr<engine::Sprite> Symbol(char32_t codePoint);
};

} // namespace game
