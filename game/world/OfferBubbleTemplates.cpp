/*
 * Builds the offer bubbles in code, one template per reward: money, double income and speed-up.
 * Find maps a name to a template whose builder calls Build with its Kind. Build makes the parts
 * they share (tap circle, countdown ring, pulsing disc) and then adds the component of that
 * reward. The parts that change at run time are handed to COnCityBubble and CMoneyBubble as
 * pointers, so those need not search for them by name.
 */
#include "game/world/OfferBubbleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/map/CBoosterBubble.h"
#include "game/map/CClickable.h"
#include "game/map/CMoneyBubble.h"
#include "game/map/COnCityBubble.h"
#include "game/map/MapLayers.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

namespace game {
namespace {

// Canvas units of the bubble and the world units one of them spans: the disc is about 0.85 units
// across, a little wider than a grown city's circle.
constexpr float kCanvasWidth = 220.0f;
// The height is the 220 of the round part plus 70 below it. The money plate, centred at 34 and 64
// high, spans 2 to 66 and so stays clear of the ring.
constexpr float kCanvasHeight = 290.0f;
constexpr float kUnitsPerCanvasUnit = 0.0045f;
// The bubble floats above its city, clear of the city's own circle and name.
constexpr float kViewLift = 0.3f;
// Over cities, names and buttons; under the emoji popups' 60 would hide them, so above those too.
constexpr int kSortingOrder = 65;

// Both anchors sit in the parent's lower left corner and the pivot in the part's middle, so the
// centre is given in the parent's own units, counted from that corner.
engine::RectTransform* Part(engine::GameObject* parent, const char* name, engine::Vector2 centre, engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta(size);
    return rect;
}

// The pictures are no raycast targets, which leaves the tap to the circle collider on the root.
engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->RaycastTarget = false;
    return image;
}

// Decides the emoji and the reward component; the rest of the bubble is the same for each kind.
enum class Kind { Money, Income, SpeedUp };

void Build(engine::GameObject& root, Kind kind) {
    root.Layer = MapLayers::MapButtons;
    // This has to sit on the root itself: MOnCitiesBubbles looks for it on the spawned object and
    // sends the object back to the pool when it is missing.
    auto* bubble = root.AddComponent<COnCityBubble>();
    // The centre is (110, 290 - 110) = (110, 180) in canvas units. In world units above the root
    // that is 0.3 + 180 * 0.0045 = 1.11, the height shared by the tap circle and the reward icons'
    // starting point.
    const engine::Vector2 disc{kCanvasWidth * 0.5f, kCanvasHeight - kCanvasWidth * 0.5f};
    const float discWorldY = kViewLift + disc.y * kUnitsPerCanvasUnit;

    // The tap: a circle over the disc.
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    // The radius is 110 * 0.0045 = 0.495 units, so the tap area reaches to the outer edge of the
    // ring and not just the white disc.
    collider->SetRadius(kCanvasWidth * 0.5f * kUnitsPerCanvasUnit);
    collider->SetOffset({0.0f, discWorldY});
    bubble->ClickableComponent = root.AddComponent<CClickable>();

    // Where reward icons leave from: the disc's centre.
    engine::GameObject* fx = engine::GameObject::Create("PickUpFxSpawn", &root);
    fx->GetTransform()->SetLocalPosition({0.0f, discWorldY, 0.0f});
    bubble->PickUpFxSpawnT = fx->GetTransform();

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", &root);
    canvasObject->GetTransform()->SetLocalPosition({0.0f, kViewLift, 0.0f});
    canvasObject->GetTransform()->SetLocalScale({kUnitsPerCanvasUnit, kUnitsPerCanvasUnit, 1.0f});
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    canvasRect->SetSizeDelta({kCanvasWidth, kCanvasHeight});
    // With the pivot at the bottom centre, canvas x 110 lies exactly over the root and canvas y 0
    // at the lift height. The world height worked out above depends on this.
    canvasRect->SetPivot({0.5f, 0.0f});
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(kSortingOrder);

    engine::RectTransform* view = ScreenLayout::Stretch(canvasObject, "View");
    bubble->ViewPartT = view->GetTransform();
    engine::GameObject* viewObject = view->GetGameObject();

    // The countdown ring: a dark track and the remaining time in the accent colour, both clear on
    // any country's colour.
    engine::RectTransform* ring = Part(viewObject, "LifetimeRing", disc, {kCanvasWidth, kCanvasWidth});
    // The fill is a child of this object, so switching it off hides track and remaining time
    // together.
    bubble->LifetimeProgressPart = ring->GetGameObject();
    engine::Color track = ScreenPalette::Header();
    track.a = 0.85f;
    Picture(ring, engine::ShapeSprites::Ring(256, 26.0f), track);
    engine::RectTransform* fill = ScreenLayout::Stretch(ring->GetGameObject(), "LifetimeFill");
    engine::Image* fillImage = Picture(fill, engine::ShapeSprites::Ring(256, 26.0f), ScreenPalette::Accent());
    // A radial fill shows the part of the circle given by FillAmount: 1 is the full ring, 0.25 a
    // quarter of it. It starts full.
    fillImage->Type = engine::ImageType::Filled;
    fillImage->Method = engine::FillMethod::Radial360;
    fillImage->FillAmount = 1.0f;
    bubble->LifetimeProgressImage = fillImage;

    // The pulsing disc with the reward's emoji.
    engine::RectTransform* pulse = Part(viewObject, "Pulse", disc, {kCanvasWidth, kCanvasWidth});
    bubble->LifetimeAnimationT = pulse->GetTransform();
    // Same size as the disc but centred 5 units lower, so a thin rim shows beneath it.
    engine::RectTransform* shadow = Part(pulse->GetGameObject(), "Shadow", {kCanvasWidth * 0.5f, kCanvasWidth * 0.5f - 5.0f}, {168.0f, 168.0f});
    Picture(shadow, engine::ShapeSprites::Circle(256), ScreenPalette::Shadow());
    engine::RectTransform* discRect = Part(pulse->GetGameObject(), "Disc", {kCanvasWidth * 0.5f, kCanvasWidth * 0.5f}, {168.0f, 168.0f});
    Picture(discRect, engine::ShapeSprites::Circle(256), engine::Color::White());
    const char* emoji = kind == Kind::Money ? "💰" : kind == Kind::Income ? "⚡" : "⏩";
    engine::RectTransform* icon = Part(pulse->GetGameObject(), "Icon", {kCanvasWidth * 0.5f, kCanvasWidth * 0.5f}, {104.0f, 104.0f});
    Picture(icon, ScreenLayout::Emoji(emoji), engine::Color::White());

    if (kind == Kind::Money) {
        root.AddComponent<CMoneyBubble>();
        engine::RectTransform* plate = Part(viewObject, "AmountPlate", {kCanvasWidth * 0.5f, 34.0f}, {kCanvasWidth, 64.0f});
        // The plate needs no sprite, only a colour and rounded corners, so it is not made through
        // Picture. A radius of 32 is half the height of 64, which gives fully round ends.
        auto* plateImage = plate->GetGameObject()->AddComponent<engine::Image>();
        plateImage->SetColor(ScreenPalette::Go());
        plateImage->CornerRadius = 32.0f;
        plateImage->RaycastTarget = false;
        engine::Text* label = ScreenLayout::Label(ScreenLayout::Stretch(plate->GetGameObject(), "Amount"), "0",
                                                  ScreenPalette::kBodySize, ScreenPalette::LightText(), true);
        label->RaycastTarget = false;
        root.GetComponent<CMoneyBubble>()->RewardAmountText = label;
    } else {
        // Any kind other than Money and Income ends up as SpeedUp, here and in the choice of
        // emoji, so a new Kind needs its own case in both places.
        root.AddComponent<CBoosterBubble>()->Type =
            kind == Kind::Income ? CBoosterBubble::BoosterType::IncomeX2 : CBoosterBubble::BoosterType::SpeedUp;
    }
}

// The template is made on the first call and lives until the program ends, so Find can give out
// its address and callers may keep it. The two functions below work the same way.
const tessmark::ObjectTemplate& MoneyBubble() {
    static const tessmark::ObjectTemplate t{OfferBubbleTemplates::kMoneyBubble, [](engine::GameObject& root) { Build(root, Kind::Money); }};
    return t;
}
const tessmark::ObjectTemplate& IncomeBubble() {
    static const tessmark::ObjectTemplate t{OfferBubbleTemplates::kBoosterBubbleIncome,
                                            [](engine::GameObject& root) { Build(root, Kind::Income); }};
    return t;
}
const tessmark::ObjectTemplate& SpeedUpBubble() {
    static const tessmark::ObjectTemplate t{OfferBubbleTemplates::kBoosterBubbleSpeedUp,
                                            [](engine::GameObject& root) { Build(root, Kind::SpeedUp); }};
    return t;
}

} // namespace

// Names must match exactly; an unknown one gives nullptr, which the caller has to check before
// spawning.
const tessmark::ObjectTemplate* OfferBubbleTemplates::Find(std::string_view name) {
    if (name == kMoneyBubble) return &MoneyBubble();
    if (name == kBoosterBubbleIncome) return &IncomeBubble();
    if (name == kBoosterBubbleSpeedUp) return &SpeedUpBubble();
    return nullptr;
}

// The money bubble's name gives nullopt although Find knows it, so an empty answer means "not a
// booster" and not "no such template". A new booster has to be entered in both functions.
std::optional<CBoosterBubble::BoosterType> OfferBubbleTemplates::BoosterKindOf(std::string_view name) {
    if (name == kBoosterBubbleIncome) return CBoosterBubble::BoosterType::IncomeX2;
    if (name == kBoosterBubbleSpeedUp) return CBoosterBubble::BoosterType::SpeedUp;
    return std::nullopt;
}

} // namespace game
