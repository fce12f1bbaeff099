/*
 * Builds screen parts in layers: Rect and Stretch create a child object with its rectangle, Fill
 * and Label put a graphic on a rectangle, and Card, Icon, Button and MapPopup combine these. The
 * builders keep no state, so calling one again makes a second object or component instead of
 * updating the first. Siblings draw in the order they are created, which is why a shadow is made
 * before the panel or face that covers it.
 */
#include "game/screens/ScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "game/screens/ScreenPalette.h"

namespace game {
namespace {
// The face stands this far above the button's shadow.
constexpr float kButtonShadowHeight = 8.0f;
} // namespace

void ScreenLayout::EntityRoot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::CanvasRenderer>();
}

// Both anchors are the same point, so the size is the rectangle's real size and does not follow
// the parent's. The position is the offset from that point to the pivot: anchor and pivot {0.5, 0}
// with position {0, 14} put the bottom edge 14 above the parent's.
engine::RectTransform* ScreenLayout::Rect(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                          engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::RectTransform* ScreenLayout::Stretch(engine::GameObject* parent, const char* name) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->Stretch();
    return rect;
}

// The image goes on the rectangle's own object, not on a new child. It ignores touches, so
// decoration never blocks what lies under it; a caller that wants presses turns RaycastTarget on
// again, as Card does.
engine::Image* ScreenLayout::Fill(engine::RectTransform* rect, engine::Color color, float radius) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->CornerRadius = radius;
    image->RaycastTarget = false;
    return image;
}

engine::RectTransform* ScreenLayout::Card(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                          engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                                          engine::Color color) {
    // The shadow is drawn first, under the panel: children draw after their parent, in order.
    engine::RectTransform* holder = Rect(parent, name, anchor, pivot, position, size);
    engine::RectTransform* shadow = Stretch(holder->GetGameObject(), "Shadow");
    // Both offsets move by the same amount, so the shadow keeps the panel's size and only slides
    // down.
    shadow->SetOffsetMin({0.0f, -ScreenPalette::kShadowOffset});
    shadow->SetOffsetMax({0.0f, -ScreenPalette::kShadowOffset});
    Fill(shadow, ScreenPalette::Shadow(), ScreenPalette::kCornerRadius);
    engine::RectTransform* body = Stretch(holder->GetGameObject(), "Body");
    // The panel itself takes pointers, so a press on it never reaches the map below.
    Fill(body, color, ScreenPalette::kCornerRadius)->RaycastTarget = true;
    // Content belongs in the body, but moving or hiding the whole card must be done on its parent,
    // or the shadow stays behind.
    return body;
}

engine::Text* ScreenLayout::Label(engine::RectTransform* rect, std::string_view text, int size, engine::Color color,
                                  bool bold, engine::TextAnchor alignment) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetFont(bold ? ScreenPalette::kBoldFont : ScreenPalette::kRegularFont);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // Long text shrinks to fit, down to half the asked size: 48 may drop to 24, and the integer
    // division turns 33 into 16.
    label->SetAutoSize(true, size / 2, size);
    label->RaycastTarget = false;
    label->SetText(text);
    return label;
}

engine::Text* ScreenLayout::Label(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 pivot,
                                  engine::Vector2 position, engine::Vector2 size, std::string_view text, int fontSize,
                                  engine::Color color, bool bold, engine::TextAnchor alignment) {
    return Label(Rect(parent, name, anchor, pivot, position, size), text, fontSize, color, bold, alignment);
}

// The pivot is the middle, so the position places the icon's centre whatever its side. The sprite
// may be null when it is set later, as the ad reward entry does.
engine::Image* ScreenLayout::Icon(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                                  float side, std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    engine::Image* image = Fill(Rect(parent, name, anchor, {0.5f, 0.5f}, position, {side, side}), tint);
    image->SetSprite(std::move(sprite));
    return image;
}

ScreenLayout::MapPopupFrame ScreenLayout::MapPopup(engine::GameObject& root, float bodyY, engine::Vector2 bodySize) {
    MapPopupFrame frame;
    engine::RectTransform* area = Stretch(&root, "Area");
    frame.LimitZone = Stretch(area->GetGameObject(), "LimitZone");
    // With a root that fills the 1080 x 1920 canvas, these margins leave a zone of 1000 x 1380: 40
    // off each side, 200 off the bottom and 340 off the top.
    frame.LimitZone->SetOffsetMin({40.0f, 200.0f});
    frame.LimitZone->SetOffsetMax({-40.0f, -340.0f});
    // A rectangle of no size, anchored at the area's bottom left corner, so its position is simply
    // a point measured from there. The card hangs from it and moves along.
    frame.PivotParent = Rect(area->GetGameObject(), "Pivot", {0.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, 0.0f});
    frame.Body = Card(frame.PivotParent->GetGameObject(), "Body", {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, bodyY}, bodySize,
                      ScreenPalette::Panel());
    return frame;
}

tessmark::PIButton* ScreenLayout::Button(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                         engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                                         engine::Color color) {
    engine::RectTransform* rect = Rect(parent, name, anchor, pivot, position, size);
    engine::GameObject* object = rect->GetGameObject();
    // A clear image over the whole button takes the presses.
    auto* hit = object->AddComponent<engine::Image>();
    // Set up without Fill, which would switch off the touches this image is there to take.
    hit->SetColor(engine::Color::Clear());
    // The shadow has to come before the face to lie under it. Both start in the same colour; the
    // button gets the two parts below and is told to darken the shadow.
    engine::Image* shadow = Fill(Stretch(object, "Shadow"), color, ScreenPalette::kCornerRadius);
    engine::RectTransform* faceRect = Stretch(object, "Face");
    engine::Image* face = Fill(faceRect, color, ScreenPalette::kCornerRadius);
    auto* button = object->AddComponent<tessmark::PIButton>();
    button->MainPartPI = face;
    button->ShadowPartPI = shadow;
    button->SetButtonRoundness(ScreenPalette::kCornerRadius);
    button->SetShadowHeight(kButtonShadowHeight);
    button->SetNotInteractableColor(ScreenPalette::Disabled());
    button->SetShadowType(tessmark::PIButton::TypeOfShadow::Darkening);
    button->SetButtonColor(color);
    return button;
}

engine::Text* ScreenLayout::ButtonLabel(tessmark::PIButton* button, std::string_view text, int size, engine::Color color) {
    engine::RectTransform* rect = Stretch(button->GetGameObject(), "Label");
    // The bottom inset equals the shadow height, so the text is centred on the raised face and not
    // on the whole button: its middle is 4 above the button's.
    rect->SetOffsetMin({12.0f, kButtonShadowHeight});
    rect->SetOffsetMax({-12.0f, 0.0f});
    return Label(rect, text, size, color, true);
}

std::shared_ptr<engine::Sprite> ScreenLayout::Emoji(std::string_view emoji) { return engine::IconAtlas::Emoji(emoji); }

std::shared_ptr<engine::Sprite> ScreenLayout::Symbol(char32_t codePoint) { return engine::IconAtlas::Symbol(codePoint); }

} // namespace game
