#include "game/map/ContinentSceneBuilder.h"

#include "game/map/BorderSdfDrawing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/EventTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/CitySkin.h"
#include "game/map/CArea.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCity.h"
#include "game/map/CCityName.h"
#include "game/map/CClickable.h"
#include "game/map/CContinent.h"
#include "game/map/CCountry.h"
#include "game/map/CDraggable.h"
#include "game/map/CHoverable.h"
#include "game/map/CPairedRoad.h"
#include "game/map/CRegion.h"
#include "game/map/MapLayers.h"
#include "game/map/MapShapeRasterizer.h"
#include "game/map/MapTriggerable.h"
#include "game/map/WorldTextLabel.h"
#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/map/model/MapGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"ContinentSceneBuilder"};
} // namespace


using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// Sprites every continent shares, drawn once per builder (the shape cache keeps them anyway).
struct ContinentSceneBuilder::SharedSprites {
    std::shared_ptr<engine::Sprite> Circle = engine::ShapeSprites::Circle(64, 64.0f);        // 1 unit across
    std::shared_ptr<engine::Sprite> Ring = engine::ShapeSprites::Ring(64, 8.0f, 64.0f / 1.2f); // 1.2 units
    std::shared_ptr<engine::Sprite> Plate = engine::ShapeSprites::RoundedRect(64, 40, 16, 64.0f); // 1 x 0.625
    std::shared_ptr<engine::Sprite> Button = engine::ShapeSprites::RoundedRect(96, 48, 20, 64.0f); // 1.5 x 0.75
    std::shared_ptr<engine::Sprite> Lock = engine::ShapeSprites::RoundedRect(40, 40, 10, 64.0f);
    std::shared_ptr<engine::Sprite> Tree = engine::ShapeSprites::Polygon({{2, 2}, {22, 2}, {12, 22}}, 24, 24, 24.0f / 0.5f);
    std::shared_ptr<engine::Sprite> Hill = engine::ShapeSprites::Polygon(
        {{1, 2}, {31, 2}, {27, 9}, {20, 14}, {12, 14}, {5, 9}}, 32, 16, 32.0f / 0.6f);
};

namespace {

constexpr float kCircleScale = 0.775f;     // the white circle of a city below grade 2
constexpr float kNameScale = 0.6f;         // the name object: its plate's +1 is 0.6 world units
constexpr float kNameOffsetY = -0.62f;     // names stand under their city
constexpr int kNamePixelSize = 28;

Vector3 At(MapPoint p, float z = 0.0f) { return {p.X, p.Y, z}; }

GameObject* Child(GameObject* parent, std::string name, Vector3 localPosition = {}, int layer = -1) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->GetTransform()->SetLocalPosition(localPosition);
    object->Layer = layer >= 0 ? layer : parent->Layer;
    return object;
}

SpriteRenderer* AddSprite(GameObject* object, std::shared_ptr<engine::Sprite> sprite, Color color, int order) {
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SortingOrder = order;
    return renderer;
}

// A sprite drawn from a map shape, placed where the shape lies (relative to parentOrigin).
SpriteRenderer* AddShapeSprite(GameObject* parent, const char* name, const MapShapeSprite& shape, Vector2 parentOrigin,
                               Color color, int order, float z = 0.0f) {
    const engine::Rect& r = shape.WorldRect;
    GameObject* object = Child(parent, name, {r.x + r.width * 0.5f - parentOrigin.x, r.y + r.height * 0.5f - parentOrigin.y, z});
    return AddSprite(object, shape.SpriteRef, color, order);
}

std::vector<Vector2> Relative(const MapPolygon& polygon, Vector2 origin) {
    std::vector<Vector2> points;
    points.reserve(polygon.size());
    for (const MapPoint& p : polygon) points.push_back({p.X - origin.x, p.Y - origin.y});
    return points;
}

// The sea as one polygon: a rectangle around the coast with the land cut out through a slit from its
// left edge to the coast's leftmost point. The slit's two edges lie on each other over open water, so
// casts between two land points never meet them, and a point on land is outside the polygon.
std::vector<Vector2> SeaPolygon(const MapPolygon& coast, float margin) {
    const MapRect b = MapGeometry::Bounds(coast);
    const float x0 = b.X - margin, y0 = b.Y - margin, x1 = b.X + b.Width + margin, y1 = b.Y + b.Height + margin;
    size_t left = 0;
    for (size_t i = 1; i < coast.size(); ++i)
        if (coast[i].X < coast[left].X) left = i;
    const Vector2 l{coast[left].X, coast[left].Y};
    // Outer ring counter-clockwise from the slit, then the coast the other way round.
    std::vector<Vector2> points{{x0, l.y}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, l.y}, l};
    const size_t n = coast.size();
    for (size_t k = 1; k < n; ++k) {
        const MapPoint& p = coast[(left + n - k) % n];
        points.push_back({p.X, p.Y});
    }
    points.push_back(l);
    return points;
}

WorldTextLabel* AddLabel(GameObject* parent, const char* name, Vector3 localPosition, Color color, int order, int pixelSize) {
    GameObject* object = Child(parent, name, localPosition);
    AddSprite(object, nullptr, color, order);
    auto* label = object->AddComponent<WorldTextLabel>();
    label->PixelSize = pixelSize;
    label->SetText(""); // a clear sprite until the views write a value
    return label;
}

// A price or key button: the affordable and unaffordable looks, each with its label.
void AddPriceButton(GameObject* button, CAreaUnlock& unlock, const ContinentSceneSettings& s,
                    const std::shared_ptr<engine::Sprite>& sprite) {
    GameObject* enough = Child(button, "Enough");
    AddSprite(enough, sprite, s.Palette.ButtonEnough, ContinentSceneBuilder::kButtonOrder);
    unlock.EnoughButtonObject = enough;
    unlock.EnoughCostLabel = AddLabel(enough, "Label", {}, Color::White(), ContinentSceneBuilder::kButtonLabelOrder, 28);
    GameObject* notEnough = Child(button, "NotEnough");
    AddSprite(notEnough, sprite, s.Palette.ButtonNotEnough, ContinentSceneBuilder::kButtonOrder);
    unlock.NotEnoughButtonObject = notEnough;
    unlock.NotEnoughCostLabel = AddLabel(notEnough, "Label", {}, Color::White(), ContinentSceneBuilder::kButtonLabelOrder, 28);
    notEnough->SetActive(false);
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(sprite->WorldSize());
}

} // namespace

ContinentSceneBuilder::ContinentSceneBuilder(ContinentSceneSettings settings)
    : _settings(std::move(settings)), _sprites(std::make_unique<SharedSprites>()) {
    MapLayers::Register();
}

ContinentSceneBuilder::~ContinentSceneBuilder() = default;

CContinent* ContinentSceneBuilder::Build(const ContinentMap& map, engine::Scene* scene, std::string* error,
                                         const std::string& sourceName) {
    if (std::vector<std::string> problems = ContinentMapValidator().Validate(map); !problems.empty()) {
        std::string text;
        for (const std::string& problem : problems) text += (text.empty() ? "" : "\n") + sourceName + ": " + problem;
        engine::Log::Error(kLog, fmt::format("{} is not built:\n{}", sourceName, text));
        if (error != nullptr) *error = std::move(text);
        return nullptr;
    }
    const ContinentSceneSettings& s = _settings;
    const MapPalette& palette = s.Palette;
    const SharedSprites& sprites = *_sprites;

    GameObject* root = GameObject::Create(map.Name, scene);
    root->SetActive(false);
    auto* continent = root->AddComponent<CContinent>();
    continent->UniqueID = map.Id;
    continent->Name = map.Name;
    continent->LocalizedName = map.LocalizedNameKey;
    continent->ComingSoon = map.ComingSoon;
    continent->MinMaxZoomSize = {map.Camera.MinZoom, map.Camera.MaxZoom};
    continent->DefaultZoom = map.Camera.DefaultZoom;
    continent->CameraBoundsRect = {map.Camera.Bounds.X, map.Camera.Bounds.Y, map.Camera.Bounds.Width, map.Camera.Bounds.Height};
    continent->ObjectsScale = map.ObjectsScale;
    continent->SelectionZoom = map.Camera.SelectionZoom;
    continent->RegionsCount = map.Counts.Regions;
    continent->CountriesCount = map.Counts.Countries;
    continent->AreasCount = map.Counts.Areas;
    continent->CitiesCount = map.Counts.Cities;
    continent->SelectionCentrePosition = Child(root, "SelectionCentre", At(map.Camera.SelectionCentre))->GetTransform();

    GameObject* active = Child(root, "Map");
    active->SetActive(false);
    continent->ActiveGO = active;

    // Regions and countries first, so areas can link to their parents by id.
    std::vector<CRegion*> regions;
    regions.reserve(map.Regions.size());
    for (const MapRegion& r : map.Regions) {
        GameObject* object = Child(active, fmt::format("Region {}", r.Id));
        auto* region = object->AddComponent<CRegion>();
        region->UniqueID = r.Id;
        region->KeysToUnlock = r.KeysToUnlock;
        region->ParentContinent = continent;
        GameObject* button = Child(object, "KeyButton", At(r.UnlockButton, -1.0f), MapLayers::MapButtons);
        button->SetActive(false); // the region view shows it while the region is locked
        auto* unlock = button->AddComponent<CAreaUnlock>();
        AddPriceButton(button, *unlock, s, sprites.Button);
        unlock->UnlockForMoneyButton = MapTriggerable::Of(*button);
        region->UnlockButton = unlock;
        regions.push_back(region);
    }
    std::vector<CCountry*> countries;
    std::vector<GameObject*> countryObjects;
    countries.reserve(map.Countries.size());
    for (const MapCountry& c : map.Countries) {
        CRegion* region = regions[static_cast<size_t>(c.Region)];
        GameObject* object = Child(region->GetGameObject(), fmt::format("Country {}", c.Id));
        auto* country = object->AddComponent<CCountry>();
        country->UniqueID = c.Id;
        country->AreaColors = static_cast<CountryColors>(c.ColorKey);
        country->ParentRegion = region;
        countries.push_back(country);
        countryObjects.push_back(object);
    }
    for (const MapRegion& r : map.Regions)
        for (int id : r.Countries) regions[static_cast<size_t>(r.Id)]->ChildCountries.emplace_back(countries[static_cast<size_t>(id)]);

    std::vector<CArea*> areas;
    areas.reserve(map.Areas.size());
    for (const MapArea& a : map.Areas) {
        CCountry* country = countries[static_cast<size_t>(a.Country)];
        const CountryPaint& paint = palette.Country(static_cast<int>(country->AreaColors));
        const Vector2 origin{a.UnlockButton.X, a.UnlockButton.Y};
        GameObject* object = Child(countryObjects[static_cast<size_t>(a.Country)], fmt::format("Area {}", a.Id), At(a.UnlockButton));
        auto* area = object->AddComponent<CArea>();
        area->UniqueID = a.Id;
        area->ParentCountry = country;

        const std::string name = fmt::format("{}/area{}", map.Name, a.Id);
        area->AreaSprites.emplace_back(AddShapeSprite(object, "Fill", MapShapeRasterizer::Fill(a.Shape, s.FillPixelsPerUnit, name),
                                                      origin, paint.Fill, kFillOrder));
        area->AreaOutlineSprites.emplace_back(AddShapeSprite(
            object, "Outline", MapShapeRasterizer::Outline(a.Shape, s.OutlineWidth, s.FillPixelsPerUnit, name + "/outline"),
            origin, paint.Outline, kOutlineOrder, kOutlineZ));
        for (const MapDecor& d : a.Decor) {
            GameObject* decor = Child(object, "Decor " + d.Kind, {d.Position.X - origin.x, d.Position.Y - origin.y, 0.0f});
            area->DecorSprites.emplace_back(AddSprite(decor, d.Kind == "hill" ? sprites.Hill : sprites.Tree, paint.Outline, kDecorOrder));
        }

        GameObject* blocker = Child(object, "Blocker", {}, MapLayers::ClosedAreas);
        auto* collider = blocker->AddComponent<engine::PolygonCollider2D>();
        collider->SetPoints(Relative(a.Shape, origin));
        area->BlockingCollider = collider; // on until the area rules see the area open

        // The unlock icons; the area view shows the one its state needs.
        GameObject* icons = Child(object, "Unlock", {0.0f, 0.0f, -1.0f}, MapLayers::MapButtons);
        auto* unlock = icons->AddComponent<CAreaUnlock>();
        GameObject* lock = Child(icons, "Locked");
        AddSprite(lock, sprites.Lock, palette.Lock, kButtonOrder);
        unlock->LockedGO = lock;
        GameObject* money = Child(icons, "UnlockForMoney");
        AddPriceButton(money, *unlock, s, sprites.Button);
        unlock->UnlockForMoneyGO = money;
        unlock->UnlockForMoneyButton = MapTriggerable::Of(*money);
        GameObject* free = Child(icons, "UnlockForFree");
        AddSprite(free, sprites.Button, palette.ButtonEnough, kButtonOrder);
        free->AddComponent<engine::BoxCollider2D>()->SetSize(sprites.Button->WorldSize());
        unlock->UnlockForFreeGO = free;
        unlock->UnlockForFreeButton = MapTriggerable::Of(*free);
        for (GameObject* icon : {lock, money, free}) icon->SetActive(false);
        area->AreaUnlock = unlock;

        country->ChildAreas.emplace_back(area);
        areas.push_back(area);
    }
    for (const MapArea& a : map.Areas)
        for (int id : a.Neighbours) areas[static_cast<size_t>(a.Id)]->NeighbourAreas.emplace_back(areas[static_cast<size_t>(id)]);
    continent->StartArea = areas[static_cast<size_t>(map.StartArea)];

    const float objectsScale = map.ObjectsScale;
    for (const MapCity& c : map.Cities) {
        CArea* area = areas[static_cast<size_t>(c.Area)];
        const Vector3 areaPos = area->GetTransform()->GetLocalPosition();
        GameObject* object = Child(area->GetGameObject(), fmt::format("City {}", c.Id),
                                   {c.Position.X - areaPos.x, c.Position.Y - areaPos.y, -0.5f}, MapLayers::Cities);
        object->GetTransform()->SetLocalScale({objectsScale, objectsScale, 1.0f});
        auto* city = object->AddComponent<CCity>();
        city->UniqueID = c.Id;
        city->ParentArea = area;
        city->SetColor = static_cast<SpriteSetColor>(c.SetColor);
        city->SpriteSetNum = c.SpriteSetNum;
        city->DrawViaMeshInstancing = s.DrawCityCirclesViaInstancing;
        city->ClickColliderRadiusGrade0 = map.ClickRadiusByGrade[0];
        city->ClickColliderRadiusGrade1 = map.ClickRadiusByGrade[1];
        city->ClickColliderRadiusGrade2 = map.ClickRadiusByGrade[2];
        city->ClickColliderRadiusGrade3 = map.ClickRadiusByGrade[3];
        city->ClickColliderRadiusGrade4 = map.ClickRadiusByGrade[4];
        city->ClickColliderRadiusGrade5 = map.ClickRadiusByGrade[5];
        auto* click = object->AddComponent<engine::CircleCollider2D>();
        click->SetRadius(city->ClickColliderRadiusForGrade(0));
        city->ClickCollider = click;
        object->AddComponent<CClickable>();
        object->AddComponent<CDraggable>();
        object->AddComponent<CHoverable>();

        GameObject* selection = Child(object, "Selection");
        city->SelectionSprite = AddSprite(selection, sprites.Ring, palette.Selection, kSelectionOrder);
        selection->SetActive(false);
        GameObject* circleParent = Child(object, "WhiteCircle");
        city->WhiteCircleParent = circleParent->GetTransform();
        GameObject* circle = Child(circleParent, "Circle");
        circle->GetTransform()->SetLocalScale({kCircleScale, kCircleScale, 1.0f});
        city->WhiteCircleT = circle->GetTransform();
        city->WhiteCircleSR = AddSprite(circle, sprites.Circle, palette.CityCircle, kCircleOrder);
        city->WhiteCircleSR->SetEnabled(!city->DrawViaMeshInstancing);
        GameObject* building = Child(object, "Building");
        city->BuildingTransform = building->GetTransform();
        // The player's city skin replaces this first picture when the city view takes the city up.
        std::shared_ptr<engine::Sprite> picture = engine::SpriteCatalogue::Placeholder();
        if (s.BuildingSkin != nullptr)
            if (const std::string name = s.BuildingSkin->GetCityGradeSprite(city->SetColor, city->SpriteSetNum, 0); !name.empty())
                picture = engine::SpriteCatalogue::Get(name);
        city->BuildingRenderer = AddSprite(building, std::move(picture), Color::White(), kBuildingOrder);

        // The name plate. Without names the name object is inactive at creation: the city is nameless.
        GameObject* name = Child(object, "Name", {0.0f, kNameOffsetY, 0.0f});
        name->GetTransform()->SetLocalScale({kNameScale, kNameScale, 1.0f});
        GameObject* plate = Child(name, "Plate");
        AddSprite(plate, sprites.Plate, palette.NamePlate, kNamePlateOrder);
        GameObject* textObject = Child(name, "Text");
        AddSprite(textObject, nullptr, palette.CityName, kNameOrder);
        auto* text = textObject->AddComponent<WorldTextLabel>();
        text->PixelSize = kNamePixelSize;
        text->PixelsPerUnit = kNamePixelSize * 2.0f;
        text->SetText(s.CityNames ? c.Name : std::string());
        if (!s.CityNames) name->SetActive(false);
        object->AddComponent<CCityName>()->SetParts(name->GetTransform(), text, plate->GetTransform());

        area->Cities.emplace_back(city);
        continent->CitiesById.Add(c.Id, city);
    }

    // The sea, lakes and mountains block road building on the water layer; lakes and mountains are drawn.
    GameObject* outer = Child(root, "OuterColliders", {}, MapLayers::Water);
    outer->SetActive(false);
    continent->OuterCollidersParent = outer;
    outer->AddComponent<engine::PolygonCollider2D>()->SetPoints(SeaPolygon(map.Coast, s.SeaMargin));
    GameObject* lakes = Child(active, "Lakes");
    for (size_t i = 0; i < map.Blockers.size(); ++i) {
        const MapBlocker& blocker = map.Blockers[i];
        const Color color = blocker.Kind == BlockerKind::Lake ? palette.Lake : palette.Mountain;
        AddShapeSprite(lakes, "Blocker", MapShapeRasterizer::Fill(blocker.Shape, s.FillPixelsPerUnit, fmt::format("{}/blocker{}", map.Name, i)),
                       {}, color, kLakeOrder);
        Child(outer, "Blocker")->AddComponent<engine::PolygonCollider2D>()->SetPoints(Relative(blocker.Shape, {}));
    }

    GameObject* borders = Child(root, "Borders");
    borders->SetActive(false);
    continent->CountryBordersParent = borders;
    for (const MapBorder& b : map.CountryBorders) {
        auto* line = Child(borders, fmt::format("Border {}-{}", b.CountryA, b.CountryB))->AddComponent<engine::LineRenderer>();
        std::vector<Vector3> points;
        points.reserve(b.Points.size());
        for (const MapPoint& p : b.Points) points.push_back(At(p));
        line->SetPositions(points);
        line->StartWidth = line->EndWidth = s.BorderWidth;
        line->StartColor = line->EndColor = palette.CountryBorder;
        line->SortingOrder = kBorderOrder;
        continent->CountryBorderSRs.emplace_back(line);
    }
    if (_borderMaterial)
        borders->AddComponent<BorderSdfDrawing>()->SetUp(_borderMaterial, continent->CountryBorderSRs, s.BorderWidth,
                                                         palette.CountryBorder);

    // The cover: the land's silhouette, with the progress fill over it (scaled up from the bottom).
    GameObject* cover = Child(root, "Cover");
    continent->InactiveGO = cover;
    const MapShapeSprite land = MapShapeRasterizer::Fill(map.Coast, s.CoverPixelsPerUnit, map.Name + "/cover");
    continent->InactiveSR = AddShapeSprite(cover, "Land", land, {}, palette.Cover, kCoverOrder);
    const engine::Rect& r = land.WorldRect;
    GameObject* maskObject = Child(cover, "Mask", {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
    auto* mask = maskObject->AddComponent<engine::SpriteMask>();
    mask->Size = {r.width, r.height};
    mask->SetEnabled(false);
    continent->InactiveSM = mask;
    GameObject* fillParent = Child(cover, "ProgressFill", {r.x + r.width * 0.5f, r.y, 0.0f});
    fillParent->GetTransform()->SetLocalScale({1.0f, 0.0f, 1.0f});
    continent->ProgressFillParent = fillParent->GetTransform();
    GameObject* fill = Child(fillParent, "Fill", {0.0f, r.height * 0.5f, 0.0f});
    continent->ProgressFillSR = AddSprite(fill, land.SpriteRef, palette.ProgressFill, kProgressFillOrder);
    continent->ProgressFillSR->MaskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    continent->ProgressFillSR->SetMask(mask);

    root->SetActive(true);
    return continent;
}

namespace {

CPairedRoad* AddRoadParts(GameObject* object, const MapPalette& palette) {
    auto* road = object->AddComponent<CPairedRoad>();
    const std::shared_ptr<engine::Sprite> square = engine::ShapeSprites::RoundedRect(4, 4, 0.0f, 4.0f); // 1 x 1 unit
    // The lanes are drawn by instancing from their quads' transforms; the quads draw nothing themselves.
    for (RoadLane* lane : {&road->Lane1, &road->Lane2})
        lane->SquareT = Child(object, lane == &road->Lane1 ? "Lane1" : "Lane2")->GetTransform();
    GameObject* selection = Child(object, "Selection");
    road->SelectionSR = AddSprite(selection, square, palette.Selection, ContinentSceneBuilder::kRoadSelectionOrder);
    road->SelectionT = selection->GetTransform();
    selection->SetActive(false);
    GameObject* click = Child(object, "ClickCollider", {}, MapLayers::RoadClicks);
    click->AddComponent<engine::BoxCollider2D>();
    road->ClickColliderT = click->GetTransform();
    return road;
}

} // namespace

CPairedRoad* ContinentSceneBuilder::BuildRoadTemplate(GameObject* parent, engine::Scene* scene) const {
    GameObject* object = parent != nullptr ? GameObject::Create("Road", parent) : GameObject::Create("Road", scene);
    object->SetActive(false);
    return AddRoadParts(object, _settings.Palette);
}

ObjectTemplate ContinentSceneBuilder::RoadObjectTemplate(const MapPalette& palette) {
    return {"Road", [palette](GameObject& root) { AddRoadParts(&root, palette); }};
}

ContinentSceneBuilder::FolderResult ContinentSceneBuilder::BuildFolder(const std::filesystem::path& folder, engine::Scene* scene) {
    ContinentMapLoader::FolderResult loaded = ContinentMapLoader::LoadFolder(folder);
    FolderResult result;
    result.Errors = std::move(loaded.Errors);
    for (const ContinentMap& map : loaded.Maps) {
        std::string error;
        if (CContinent* continent = Build(map, scene, &error, map.Name)) result.Continents.push_back(continent);
        else result.Errors.push_back(std::move(error));
    }
    return result;
}

} // namespace game
