/*
 * Builds the loading scene's object tree in code, from small helpers that create a rectangle and
 * put an image or a label on it. Parents are made before their children, and siblings from back to
 * front, so the background and band lie beneath the elements. The root stays inactive until the
 * AppLoader component has its view; activating it is what starts the loading steps.
 */
#include "game/app/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/AppLoader.h"

#include <cmath>
#include <string_view>

namespace game {

namespace {

const engine::Color kBackground{0.11f, 0.20f, 0.27f};
const engine::Color kBackgroundBand{0.14f, 0.26f, 0.34f};
const engine::Color kRoad{0.93f, 0.87f, 0.70f};
const engine::Color kCity{1.0f, 1.0f, 1.0f};
const engine::Color kCityRing{0.98f, 0.67f, 0.27f};
const engine::Color kTitle{1.0f, 1.0f, 1.0f};
const engine::Color kTagline{0.73f, 0.83f, 0.88f};
const engine::Color kBarBack{0.06f, 0.12f, 0.16f};
const engine::Color kBarFill{0.98f, 0.67f, 0.27f};

// Both anchors are the same point of the parent, so the size delta is the rectangle's real size
// and the position is the pivot's offset from that point.
engine::RectTransform* MakeRect(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Starts with a zero size delta and then moves the anchors to opposite corners, which makes the
// rectangle exactly as large as its parent and lets it follow the parent's size.
engine::RectTransform* Stretch(engine::GameObject* parent, const char* name) {
    engine::RectTransform* rect = MakeRect(parent, name, {0.0f, 0.0f}, {}, {});
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rect;
}

// A corner radius of half the height gives round ends, and on a square it gives a circle. The
// image takes no pointer input.
engine::Image* AddImage(engine::RectTransform* rect, engine::Color color, float cornerRadius = 0.0f) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->CornerRadius = cornerRadius;
    image->RaycastTarget = false;
    return image;
}

void AddLabel(engine::RectTransform* rect, std::string_view text, int size, engine::Color color) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->RaycastTarget = false;
}

// A straight road between two points of the emblem, as a rotated-free bar: the emblem only uses
// horizontal and vertical roads, so a bar of the road's length is enough.
void AddRoad(engine::GameObject* emblem, engine::Vector2 from, engine::Vector2 to) {
    // From (0, 110) to (0, -110) the centre is (0, 0), the length 220 and the bar 14 by 220. The
    // exact comparison works because the ends of a horizontal road carry the same y literal; other
    // pairs are treated as vertical.
    const bool horizontal = from.y == to.y;
    const engine::Vector2 centre{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f};
    const float length = horizontal ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
    const engine::Vector2 size = horizontal ? engine::Vector2{length, 14.0f} : engine::Vector2{14.0f, length};
    AddImage(MakeRect(emblem, "Road", {0.5f, 0.5f}, centre, size), kRoad, 7.0f);
}

// The ring is created first, so the city's disc covers its middle and leaves a border 8 units
// wide. A diameter of 56 gives a ring of 72 with a radius of 36.
void AddCity(engine::GameObject* emblem, engine::Vector2 at, float diameter) {
    AddImage(MakeRect(emblem, "CityRing", {0.5f, 0.5f}, at, {diameter + 16.0f, diameter + 16.0f}), kCityRing,
             (diameter + 16.0f) * 0.5f);
    AddImage(MakeRect(emblem, "City", {0.5f, 0.5f}, at, {diameter, diameter}), kCity, diameter * 0.5f);
}

void BuildEmblem(engine::GameObject* elements) {
    engine::GameObject* emblem = MakeRect(elements, "Emblem", {0.5f, 0.5f}, {0.0f, 260.0f}, {520.0f, 360.0f})->GetGameObject();
    // The cities in path order. Neighbours share an x or a y, as AddRoad needs. The outermost
    // rings reach 236 to the sides and 154 upwards, inside the emblem's 520 by 360.
    const engine::Vector2 cities[] = {{-200.0f, 110.0f}, {0.0f, 110.0f}, {0.0f, -110.0f}, {200.0f, -110.0f}, {200.0f, 110.0f}};
    // Roads come before cities, so the circles hide the road ends.
    AddRoad(emblem, cities[0], cities[1]);
    AddRoad(emblem, cities[1], cities[2]);
    AddRoad(emblem, cities[2], cities[3]);
    AddRoad(emblem, cities[3], cities[4]);
    AddCity(emblem, cities[0], 56.0f);
    AddCity(emblem, cities[1], 72.0f);
    AddCity(emblem, cities[2], 64.0f);
    AddCity(emblem, cities[3], 56.0f);
    AddCity(emblem, cities[4], 44.0f);
}

} // namespace

AppLoader* LoadingScreen::Build(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("AppLoader", &scene);
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->MatchWidthOrHeight = 0.5f;
    // AppLoader looks this group up on its own object in Awake and fades the whole screen with it.
    root->AddComponent<engine::CanvasGroup>();

    AddImage(Stretch(root, "Background"), kBackground);
    engine::RectTransform* band = MakeRect(root, "Band", {0.5f, 0.5f}, {0.0f, 260.0f}, {0.0f, 760.0f});
    // Stretched across the width: a size delta of 0 in x now means the parent's full width, while
    // the height stays 760. Its centre is 260 above the middle, like the emblem's.
    band->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    AddImage(band, kBackgroundBand);

    engine::GameObject* elements = Stretch(root, "Elements")->GetGameObject();
    auto* elementsGroup = elements->AddComponent<engine::CanvasGroup>();
    // The loader's first fade raises this from 0; the background lies outside the group and shows
    // at once.
    elementsGroup->Alpha = 0.0f;

    BuildEmblem(elements);
    AddLabel(MakeRect(elements, "Title", {0.5f, 0.5f}, {0.0f, -230.0f}, {1000.0f, 130.0f}), "TESSMARK ROADS", 96, kTitle);
    AddLabel(MakeRect(elements, "Tagline", {0.5f, 0.5f}, {0.0f, -330.0f}, {1000.0f, 70.0f}), "Connect every city", 48, kTagline);

    engine::RectTransform* barBack =
        MakeRect(elements, "LoadingBarBack", {0.5f, 0.0f}, {0.0f, 300.0f}, {BAR_WIDTH, BAR_HEIGHT});
    AddImage(barBack, kBarBack, BAR_HEIGHT * 0.5f);
    // Anchor and pivot sit at the left middle, so when SetProgress widens the fill from 0 its left
    // edge stays in place and it grows to the right.
    engine::RectTransform* barFill = MakeRect(barBack->GetGameObject(), "LoadingBarFill", {0.0f, 0.5f}, {}, {0.0f, BAR_HEIGHT},
                                              {0.0f, 0.5f});
    AddImage(barFill, kBarFill, BAR_HEIGHT * 0.5f);
    AddLabel(MakeRect(elements, "LoadingLabel", {0.5f, 0.0f}, {0.0f, 380.0f}, {800.0f, 60.0f}), "Loading...", 40, kTagline);

    auto* loader = root->AddComponent<AppLoader>();
    AppLoader::View view;
    view.LoadingBarBack = barBack;
    view.LoadingBarFill = barFill;
    view.Elements = elementsGroup;
    // The three durations are not set here, so the defaults of View apply.
    loader->SetView(view);
    // Wakes the loader, which reads the bar's width and begins its steps, so the tree and the view
    // must be complete by now.
    root->SetActive(true);
    return loader;
}

} // namespace game
