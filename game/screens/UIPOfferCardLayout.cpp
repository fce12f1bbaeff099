/*
 * Lays out the offer card in one pass and hands back the few parts its caller has to drive later.
 * A holder carries the card, the card carries ring, text and button, and the returned struct
 * points into that tree without owning it. Nothing is bound here: the ring's fill, the holder's
 * movement and the button's click are left to the caller.
 */
#include "game/screens/UIPOfferCardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

namespace game {

UIPOfferCardParts UIPOfferCardLayout::Build(engine::GameObject& root, float top, std::shared_ptr<engine::Sprite> icon, std::string_view text) {
    UIPOfferCardParts parts;
    const engine::Vector2 size{340.0f, 150.0f};
    // The holder is what moves while the booster timer shows.
    parts.PosParent = ScreenLayout::Rect(&root, "Offer", {1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, top}, size);
    engine::RectTransform* card = ScreenLayout::Card(parts.PosParent->GetGameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0.0f, 0.0f}, size, ScreenPalette::Panel());
    engine::GameObject* body = card->GetGameObject();

    // The bubble's remaining lifetime around the reward's icon.
    engine::RectTransform* ring = ScreenLayout::Rect(body, "Ring", {0.0f, 0.5f}, {0.5f, 0.5f}, {75.0f, 0.0f}, {116.0f, 116.0f});
    // The grey track is a full ring that stays as it is. The coloured fill stretched over it uses
    // the same ring sprite, so the two line up exactly and grey appears wherever the fill is cut
    // away.
    auto* track = ring->GetGameObject()->AddComponent<engine::Image>();
    track->SetSprite(engine::ShapeSprites::Ring(256, 30.0f));
    track->SetColor(engine::Color::FromBytes(230, 230, 230));
    track->RaycastTarget = false;
    engine::RectTransform* fill = ScreenLayout::Stretch(ring->GetGameObject(), "Fill");
    parts.TimerImage = fill->GetGameObject()->AddComponent<engine::Image>();
    parts.TimerImage->SetSprite(engine::ShapeSprites::Ring(256, 30.0f));
    parts.TimerImage->SetColor(ScreenPalette::Accent());
    // With a filled radial type the visible arc follows the image's fill amount, which the caller
    // sets to show the time left.
    parts.TimerImage->Type = engine::ImageType::Filled;
    parts.TimerImage->Method = engine::FillMethod::Radial360;
    parts.TimerImage->RaycastTarget = false;
    parts.Icon = ScreenLayout::Icon(ring->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f, std::move(icon));
    parts.Icon->RaycastTarget = false;

    // The ring is centred at x 75 and 116 wide, so it ends at 133; text and button both start at
    // 146, leaving a gap of 13.
    parts.Label = ScreenLayout::Label(body, "Reward", {0.0f, 1.0f}, {0.0f, 1.0f}, {146.0f, -10.0f}, {180.0f, 56.0f}, text,
                                      ScreenPalette::kBodySize, ScreenPalette::BodyText(), true, engine::TextAnchor::MiddleLeft);
    // A long reward text shrinks, down to size 20 at the least, to stay within its 180 by 56 box.
    parts.Label->SetAutoSize(true, 20, ScreenPalette::kBodySize);
    parts.Label->RaycastTarget = false;

    // The advert button: a TV and "Get".
    parts.Button = ScreenLayout::Button(body, "Activate", {0.0f, 0.0f}, {0.0f, 0.0f}, {146.0f, 14.0f}, {178.0f, 66.0f}, ScreenPalette::Go());
    engine::GameObject* face = parts.Button->GetGameObject();
    ScreenLayout::Icon(face, "Advert", {0.0f, 0.5f}, {34.0f, 0.0f}, 44.0f, ScreenLayout::Emoji("📺"))->RaycastTarget = false;
    ScreenLayout::Label(face, "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {62.0f, 0.0f}, {106.0f, 60.0f}, "Get", ScreenPalette::kBodySize,
                        ScreenPalette::LightText(), true)
        ->RaycastTarget = false;
    return parts;
}

} // namespace game
