/*
 * Builds the ad views as object trees, each under its own root canvas that outlives scene loads.
 * CanvasRoot makes the root, Rect adds a placed child, and Fill and Label put an image or a text
 * on that child's object. The builders hold no state: each call makes a new view and hands back
 * the root, plus the parts the caller has to drive, and the caller must destroy the root when the
 * view is done. Presses are taken only where Fill is asked for it.
 */
#include "platform/ads/AdScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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

namespace platform {
namespace {

const engine::Color kCover{0.04f, 0.05f, 0.08f, 0.96f};
const engine::Color kCard{0.13f, 0.15f, 0.22f};
const engine::Color kAccent{0.36f, 0.55f, 0.98f};
const engine::Color kBannerBack{0.96f, 0.96f, 0.97f};
const engine::Color kBannerText{0.20f, 0.22f, 0.28f};
const engine::Color kLight{1.0f, 1.0f, 1.0f};
const engine::Color kMuted{0.68f, 0.72f, 0.80f};

// With equal anchors, size is the element's own size. Where the anchors span the parent, size is
// added to that span, so zero fills it and a negative value leaves a margin. The position is that
// of the element's centre, since the pivot is set to the middle.
engine::RectTransform* Rect(engine::GameObject* parent, const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Fill(engine::RectTransform* rect, engine::Color color, float radius = 0.0f, bool raycast = false) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->CornerRadius = radius;
    image->RaycastTarget = raycast;
    return image;
}

// The text goes on the rect's own object, so a badge or button carries its image and its label
// together. Labels never take presses; the image does that where it is wanted.
engine::Text* Label(engine::RectTransform* rect, std::string_view text, int size, engine::Color color, bool bold,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetFont(bold ? engine::FontCache::kRobotoBold : engine::FontCache::kRobotoRegular);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(anchor);
    label->SetColor(color);
    label->RaycastTarget = false;
    return label;
}

engine::GameObject* CanvasRoot(const char* name, int order, bool scaled) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(order);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    if (scaled) {
        // Full-screen views are laid out in scaled units, with width and height weighing equally
        // in the scale.
        scaler->MatchWidthOrHeight = 0.5f;
    } else {
        // The banner's height arrives in pixels, so one canvas unit has to stay one pixel.
        scaler->UiScaleMode = engine::ScaleMode::ConstantPixelSize;
    }
    root->AddComponent<engine::GraphicRaycaster>();
    engine::SceneManager::DontDestroyOnLoad(root);
    return root;
}

} // namespace

AdScreens::FullScreenAd AdScreens::BuildFullScreenAd(std::string_view kind, std::string_view network) {
    FullScreenAd ad;
    ad.Root = CanvasRoot("AdMediationFullScreenAd", kFullScreenSortingOrder, true);
    // The cover takes every press: nothing under an advertisement can be touched.
    engine::RectTransform* cover = Rect(ad.Root, "Cover", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    Fill(cover, kCover, 0.0f, true);
    engine::GameObject* card = Rect(ad.Root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 1100.0f})->GetGameObject();
    Fill(card->GetComponent<engine::RectTransform>(), kCard, 48.0f);
    auto* badge = Rect(card, "Badge", {0.0f, 1.0f}, {0.0f, 1.0f}, {120.0f, -70.0f}, {160.0f, 64.0f});
    Fill(badge, kAccent, 32.0f);
    Label(badge, "AD", 38, kLight, true);
    auto* icon = Rect(card, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 170.0f}, {320.0f, 320.0f});
    auto* iconImage = Fill(icon, kLight);
    // Only the exact kind "Rewarded" gets the gift and its own wording; any other text is shown as
    // a plain advertisement.
    iconImage->SetSprite(engine::IconAtlas::Emoji(kind == "Rewarded" ? "🎁" : "📺"));
    Label(Rect(card, "Kind", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -80.0f}, {800.0f, 90.0f}),
          kind == "Rewarded" ? "Rewarded advertisement" : "Advertisement", 64, kLight, true);
    Label(Rect(card, "Network", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -170.0f}, {800.0f, 60.0f}),
          std::string("served by ") + std::string(network), 40, kMuted, false);
    auto* countdown = Rect(card, "Countdown", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {700.0f, 110.0f});
    Fill(countdown, kAccent, 55.0f);
    // Starts empty; the caller writes the remaining time through the returned pointer.
    ad.Countdown = Label(countdown, "", 46, kLight, true);
    return ad;
}

engine::GameObject* AdScreens::BuildBanner(int position, float heightPixels, std::string_view network) {
    engine::GameObject* root = CanvasRoot("AdMediationBanner", kBannerSortingOrder, false);
    // Positions run row by row, three to a row: 0 to 2 is the top, 3 to 5 the middle, 6 to 8 the
    // bottom. The column is ignored because the strip spans the full width.
    const float row = position <= 2 ? 1.0f : position >= 6 ? 0.0f : 0.5f;
    engine::RectTransform* strip = Rect(root, "Strip", {0.0f, row}, {1.0f, row}, {}, {0.0f, heightPixels});
    // Replaces the centre pivot from Rect, so the strip grows inwards from its screen edge. With
    // the centre pivot, half of a 100 pixel banner at the bottom would lie off screen.
    strip->SetPivot({0.5f, row});
    // The stand-in's banner opens nothing, so it lets presses through to what lies under it.
    Fill(strip, kBannerBack, 0.0f, false);
    // The thin line marks the side facing the game: the top of a bottom banner, otherwise the
    // strip's lower side.
    auto* line = Rect(strip->GetGameObject(), "Edge", {0.0f, row == 0.0f ? 1.0f : 0.0f}, {1.0f, row == 0.0f ? 1.0f : 0.0f}, {},
                      {0.0f, 2.0f});
    Fill(line, {0.80f, 0.82f, 0.86f});
    // The badge and text follow the banner's height. At 100 pixels side is 62, and the badge is
    // 74.4 wide and centred at x 43, so it ends at 80.2. The text area is 111.6 narrower than the
    // strip and shifted right by 43.4, so it starts at 99.2, clear of the badge.
    const float side = heightPixels * 0.62f;
    auto* badge = Rect(strip->GetGameObject(), "Badge", {0.0f, 0.5f}, {0.0f, 0.5f}, {side * 0.5f + 12.0f, 0.0f},
                       {side * 1.2f, side * 0.62f});
    Fill(badge, kAccent, side * 0.2f);
    Label(badge, "AD", static_cast<int>(side * 0.42f), kLight, true);
    Label(Rect(strip->GetGameObject(), "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, {side * 0.7f, 0.0f}, {-side * 1.8f, 0.0f}),
          std::string("Banner advertisement · ") + std::string(network), static_cast<int>(heightPixels * 0.26f), kBannerText, false);
    return root;
}

AdScreens::Debugger AdScreens::BuildDebugger(const std::vector<std::string>& lines) {
    Debugger debugger;
    // One above the full-screen ad, so the debugger covers an ad that is already showing.
    debugger.Root = CanvasRoot("AdMediationDebugger", kFullScreenSortingOrder + 1, true);
    Fill(Rect(debugger.Root, "Cover", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}), {0.97f, 0.97f, 0.98f}, 0.0f, true);
    auto* header = Rect(debugger.Root, "Header", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {0.0f, 180.0f});
    Fill(header, kCard);
    Label(header, "Mediation Debugger", 58, kLight, true);
    // The header reaches 180 units down. Rows are 70 high and 80 apart: the first spans 225 to 295
    // below the top, the next 305 to 375.
    float y = -260.0f;
    for (const std::string& text : lines) {
        Label(Rect(debugger.Root, "Line", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, y}, {-120.0f, 70.0f}), text, 40, kBannerText, false,
              engine::TextAnchor::MiddleLeft);
        y -= 80.0f;
    }
    auto* close = Rect(debugger.Root, "Close", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 160.0f}, {520.0f, 140.0f});
    Fill(close, kAccent, 70.0f, true);
    Label(close, "Close", 52, kLight, true);
    // No action is attached here; the caller connects the button and destroys the root.
    debugger.Close = close->GetGameObject()->AddComponent<engine::Button>();
    return debugger;
}

} // namespace platform
