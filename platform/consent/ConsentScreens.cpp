/*
 * Builds the two consent screens as trees of UI objects and hands back the root with its buttons.
 * Both builders go the same way: Sheet makes the canvas, the cover and the white panel, then Rect
 * places each element on that panel and Fill, Label or Button gives it its look. No click handler
 * is attached here, so a button does nothing until the caller adds one to its OnClick. The caller
 * also has to destroy Root; no state is kept between calls.
 */
#include "platform/consent/ConsentScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace platform {
namespace {

const engine::Color kCover{0.03f, 0.06f, 0.09f, 0.82f};
const engine::Color kSheet{1.0f, 1.0f, 1.0f};
const engine::Color kTitle{0.10f, 0.13f, 0.19f};
const engine::Color kBody{0.30f, 0.34f, 0.42f};
// Fills the main button and also colours the text of the secondary buttons and the current-choice
// line, so a change here shows in all three places.
const engine::Color kPrimary{0.10f, 0.45f, 0.91f};
const engine::Color kSecondary{0.91f, 0.93f, 0.96f};
const engine::Color kLight{1.0f, 1.0f, 1.0f};

// Both anchors get the same point, so size is absolute and position runs from that point of the
// parent to the centre of the new rectangle. With anchor {0.5, 1} and y -290, the centre lies 290
// units below the parent's top edge.
engine::RectTransform* Rect(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                            engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Raycast is off by default, so decoration does not catch presses; the cover, the sheet and the
// buttons turn it on.
engine::Image* Fill(engine::RectTransform* rect, engine::Color color, float radius = 0.0f, bool raycast = false) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->CornerRadius = radius;
    image->RaycastTarget = raycast;
    return image;
}

engine::Text* Label(engine::RectTransform* rect, std::string_view text, int size, engine::Color color, bool bold) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetFont(bold ? engine::FontCache::kRobotoBold : engine::FontCache::kRobotoRegular);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetWrap(true);
    label->SetColor(color);
    label->RaycastTarget = false;
    return label;
}

// The position is measured from the bottom centre of the parent. A radius of half the height makes
// the ends round: 70 for a button 140 high. The label is a child of the same size that takes no
// raycasts, so a press on the text lands on the button's own image.
engine::Button* Button(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                       std::string_view text, bool primary) {
    engine::RectTransform* rect = Rect(parent, name, {0.5f, 0.0f}, position, size);
    Fill(rect, primary ? kPrimary : kSecondary, size.y * 0.5f, true);
    Label(Rect(rect->GetGameObject(), "Label", {0.5f, 0.5f}, {}, size), text, 48, primary ? kLight : kPrimary, true);
    return rect->GetGameObject()->AddComponent<engine::Button>();
}

// A full-screen canvas with a dimmed cover and a white sheet of the given height at the bottom.
engine::GameObject* Sheet(const char* name, float height, engine::GameObject*& sheet) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(ConsentScreens::kSortingOrder);
    root->AddComponent<engine::CanvasScaler>()->MatchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    if (engine::EventSystem::Current() == nullptr) engine::GameObject::Create("ConsentEventSystem", root)->AddComponent<engine::EventSystem>();
    // Keeps the screen through a scene change while it still waits for an answer; it goes only
    // when its root is destroyed.
    engine::SceneManager::DontDestroyOnLoad(root);
    engine::RectTransform* cover = Rect(root, "Cover", {0.5f, 0.5f}, {}, {});
    cover->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Fill(cover, kCover, 0.0f, true);
    // The centre sits 40 units lower than half the height, so the sheet's bottom edge lies 40
    // units below the screen and most of the lower 56-unit rounding is out of sight. A sheet of
    // 1180 has its centre at 550 and its top at 1140.
    engine::RectTransform* sheetRect = Rect(root, "Sheet", {0.5f, 0.0f}, {0.0f, height * 0.5f - 40.0f}, {0.0f, height});
    sheetRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    sheetRect->SetSizeDelta({0.0f, height});
    Fill(sheetRect, kSheet, 56.0f, true);
    sheet = sheetRect->GetGameObject();
    return root;
}

} // namespace

// Texts are placed from the sheet's top and buttons from its bottom, so a new height changes only
// the gap between them. At 1180 the body ends 650 below the top, and Accept begins at 770 (1180 -
// 340 - 70).
ConsentScreens::Screen ConsentScreens::BuildDialog() {
    Screen screen;
    engine::GameObject* sheet = nullptr;
    screen.Root = Sheet("ConsentDialog", 1180.0f, sheet);
    auto* icon = Fill(Rect(sheet, "Icon", {0.5f, 1.0f}, {0.0f, -150.0f}, {150.0f, 150.0f}), kLight);
    icon->SetSprite(engine::IconAtlas::Emoji("🔒"));
    Label(Rect(sheet, "Title", {0.5f, 1.0f}, {0.0f, -290.0f}, {940.0f, 90.0f}), "Your privacy matters", 64, kTitle, true);
    Label(Rect(sheet, "Body", {0.5f, 1.0f}, {0.0f, -500.0f}, {920.0f, 300.0f}),
          "We and our partners use data from your device to show ads and to measure how the game is played. "
          "You can change your choice at any time in the settings.",
          40, kBody, false);
    screen.Accept = Button(sheet, "Accept", {0.0f, 340.0f}, {860.0f, 140.0f}, "Accept", true);
    screen.Decline = Button(sheet, "Decline", {0.0f, 170.0f}, {860.0f, 140.0f}, "Decline", false);
    return screen;
}

// A false currentConsent reads as "declined", also when ConsentModule passes it because no answer
// is stored yet. The three buttons stand 170 units apart, which leaves 30 between buttons 140
// high.
ConsentScreens::Screen ConsentScreens::BuildManagement(bool currentConsent) {
    Screen screen;
    engine::GameObject* sheet = nullptr;
    screen.Root = Sheet("ConsentManagement", 1300.0f, sheet);
    Label(Rect(sheet, "Title", {0.5f, 1.0f}, {0.0f, -130.0f}, {940.0f, 90.0f}), "Privacy settings", 64, kTitle, true);
    Label(Rect(sheet, "Body", {0.5f, 1.0f}, {0.0f, -330.0f}, {920.0f, 240.0f}),
          "Choose whether we and our partners may use data from your device for personalised ads and measurement.", 40, kBody,
          false);
    Label(Rect(sheet, "Current", {0.5f, 1.0f}, {0.0f, -520.0f}, {920.0f, 70.0f}),
          std::string("Current choice: ") + (currentConsent ? "accepted" : "declined"), 44, kPrimary, true);
    screen.Accept = Button(sheet, "Accept", {0.0f, 480.0f}, {860.0f, 140.0f}, "Accept", true);
    screen.Decline = Button(sheet, "Decline", {0.0f, 310.0f}, {860.0f, 140.0f}, "Decline", false);
    screen.Close = Button(sheet, "Close", {0.0f, 140.0f}, {860.0f, 140.0f}, "Close", false);
    return screen;
}

} // namespace platform
