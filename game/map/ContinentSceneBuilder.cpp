/*
 * Turns a checked continent map into a tree of game objects. Build runs one Assembly, which makes
 * the levels from the continent down to its cities, then the sea, borders and cover, and keeps the
 * new components in vectors indexed by map id, so that a lower level finds its parent by number.
 * The root stays inactive until the fields and links are set, because components read them when
 * they are first active. Roads are not part of the tree: they come from templates that share one
 * helper. BuildFolder loads a folder of maps and builds each one that passed validation.
 */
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
#include "engine/ui/IconAtlas.h"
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
#include "game/map/MapShapeMesh.h"
#include "game/map/MapTriggerable.h"
#include "game/map/WorldTextLabel.h"
#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/config/SkinsConfig.h"
#include "game/map/model/MapGeometry.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// Sprites every continent shares, drawn once per builder (the shape cache keeps them anyway).
struct ContinentSceneBuilder::SharedSprites {
    // The arguments are pixels across and pixels per unit, so 64 / 64 gives 1 unit. City circles
    // are scaled down from this, which makes kCircleScale the circle's width in units.
    std::shared_ptr<engine::Sprite> Circle = engine::ShapeSprites::Circle(64, 64.0f);        // 1 unit across
    std::shared_ptr<engine::Sprite> Ring = engine::ShapeSprites::Ring(64, 8.0f, 64.0f / 1.2f); // 1.2 units
    // A name plate is a plain band stretched to its text, with a round cap at each end.
    std::shared_ptr<engine::Sprite> Plate = engine::ShapeSprites::RoundedRect(64, 40, 0.0f, 64.0f); // 1 x 0.625
    // 80 / 128 = 0.625 units, the same as the plate's height of 40 / 64, so a cap meets the band
    // without a step.
    std::shared_ptr<engine::Sprite> PlateCap = engine::ShapeSprites::Circle(80, 128.0f);            // 0.625 across
    std::shared_ptr<engine::Sprite> Button = engine::ShapeSprites::RoundedRect(192, 96, 40, 128.0f); // 1.5 x 0.75
    // An area's price and free buttons: room for the icon and a short price.
    std::shared_ptr<engine::Sprite> WideButton = engine::ShapeSprites::RoundedRect(256, 96, 40, 128.0f); // 2 x 0.75
    // The lock and key icons come from the colour emoji font, rendered once into the icon atlas.
    std::shared_ptr<engine::Sprite> Lock = engine::IconAtlas::Emoji("\U0001F512");
    std::shared_ptr<engine::Sprite> Key = engine::IconAtlas::Emoji("\U0001F511");
    std::shared_ptr<engine::Sprite> Money = engine::IconAtlas::Emoji("\U0001F4B0");
    std::shared_ptr<engine::Sprite> OpenLock = engine::IconAtlas::Emoji("\U0001F513");
    // 24 pixels at 24 / 0.5 = 48 pixels per unit make the tree 0.5 units wide; by the same sum the
    // hill is 0.6 units wide.
    std::shared_ptr<engine::Sprite> Tree = engine::ShapeSprites::Polygon({{2, 2}, {22, 2}, {12, 22}}, 24, 24, 24.0f / 0.5f);
    std::shared_ptr<engine::Sprite> Hill = engine::ShapeSprites::Polygon(
        {{1, 2}, {31, 2}, {27, 9}, {20, 14}, {12, 14}, {5, 9}}, 32, 16, 32.0f / 0.6f);
};

namespace {

constexpr float kCircleScale = 0.775f;     // the white circle of a city below grade 2
constexpr float kNameScale = 0.5f;         // the name object: its plate's +1 is 0.5 world units
constexpr float kNameOffsetY = -0.74f;     // names stand under their city, clear of a grade-3 circle
constexpr int kNamePixelSize = 56;         // rendered large and drawn at half: sharp at 1080 x 1920
constexpr int kLabelPixelSize = 56;        // price and key labels, drawn 0.44 units tall
constexpr float kLockSize = 1.1f;          // world units across the lock icon
constexpr float kKeyIconSize = 0.5f;       // the key on a region's button
constexpr float kButtonIconSize = 0.5f;    // the money and open-lock icons on an area's buttons

Vector3 At(MapPoint p, float z = 0.0f) { return {p.X, p.Y, z}; }

// Makes an object under parent. A negative layer takes over the parent's layer at this moment, so
// the looks, icons and labels of a button land on the button's layer. The parent's layer must
// therefore be right before its children are made.
GameObject* Child(GameObject* parent, std::string name, Vector3 localPosition = {}, int layer = -1) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->GetTransform()->SetLocalPosition(localPosition);
    object->Layer = layer >= 0 ? layer : parent->Layer;
    return object;
}

// An icon object of the given world width, drawn in its own colours.
GameObject* AddIcon(GameObject* parent, const char* name, const std::shared_ptr<engine::Sprite>& icon, float width,
                    Vector3 localPosition, int order) {
    GameObject* object = Child(parent, name, localPosition);
    // One factor for x and y keeps the icon's proportions: an icon 2 units wide asked for at 0.5
    // is scaled by 0.25. A missing icon, or one without width, keeps scale 1 instead of dividing
    // by zero.
    const float scale = icon && icon->WorldSize().x > 0.0f ? width / icon->WorldSize().x : 1.0f;
    object->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(icon);
    renderer->SortingOrder = order;
    return object;
}

// Text objects pass a null sprite and add their WorldTextLabel after this call, so the renderer is
// already on the object when the label arrives.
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
    // The object goes to the centre of the shape's rectangle, less the parent's position. A shape
    // from x 4 to 10 under a parent at x 5 gets local x 7 - 5 = 2. This holds as long as the
    // parents are not scaled.
    GameObject* object = Child(parent, name, {r.x + r.width * 0.5f - parentOrigin.x, r.y + r.height * 0.5f - parentOrigin.y, z});
    return AddSprite(object, shape.SpriteRef, color, order);
}

// Moves the points into the space of an object that stands at origin. An origin of {} leaves them
// as they are, for parents at the map's zero point.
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
    // The leftmost point is the slit's end because no land lies to the left of it, so a straight
    // line from the left edge reaches it over water. Of several equally far left, the first is
    // taken. The coast must have at least one point.
    size_t left = 0;
    for (size_t i = 1; i < coast.size(); ++i)
        if (coast[i].X < coast[left].X) left = i;
    const Vector2 l{coast[left].X, coast[left].Y};
    // Outer ring counter-clockwise from the slit, then the coast the other way round.
    std::vector<Vector2> points{{x0, l.y}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, l.y}, l};
    const size_t n = coast.size();
    // Walks the coast backwards from the point before the leftmost one. With n = 4 and left = 1
    // the indexes are 0, 3, 2; the leftmost point itself is pushed before and after the loop.
    // Adding n before subtracting k keeps the unsigned index from wrapping below zero.
    for (size_t k = 1; k < n; ++k) {
        const MapPoint& p = coast[(left + n - k) % n];
        points.push_back({p.X, p.Y});
    }
    // Back at the leftmost point, the polygon closes to its first point at the left edge. That
    // closing side is the slit's second edge.
    points.push_back(l);
    return points;
}

// A button's label: bold, as numbers and prices are.
WorldTextLabel* AddLabel(GameObject* parent, const char* name, Vector3 localPosition, Color color, int order) {
    GameObject* object = Child(parent, name, localPosition);
    AddSprite(object, nullptr, color, order);
    auto* label = object->AddComponent<WorldTextLabel>();
    label->PixelSize = kLabelPixelSize;
    // 56 * 64 / 28 = 128 pixels per unit, so 56 pixels of type stand 56 / 128 = 0.4375 units tall.
    // Being derived from the pixel size, the ratio keeps this height if kLabelPixelSize is changed
    // for sharpness.
    label->PixelsPerUnit = kLabelPixelSize * (64.0f / 28.0f);
    label->FontFile = engine::FontCache::kRobotoBold;
    label->SetText(""); // a clear sprite until the views write a value
    return label;
}

// On a button with an icon at its left end, the icon's centre and the centre of the room right of it.
float IconX(const engine::Sprite& button) { return -button.WorldSize().x * 0.5f + kButtonIconSize * 0.6f; }
// On the 2 unit wide button IconX is -1 + 0.3 = -0.7. The icon then ends at -0.45, and the label
// is centred between that and the right edge at 1, which is 0.275.
float LabelX(const engine::Sprite& button) { return (IconX(button) + kButtonIconSize * 0.5f + button.WorldSize().x * 0.5f) * 0.5f; }

// An area's price button: the affordable and unaffordable looks, each with the money icon and its label.
void AddPriceButton(GameObject* button, CAreaUnlock& unlock, const ContinentSceneSettings& s,
                    const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Sprite>& icon) {
    const float iconX = IconX(*sprite);
    // Both looks are built in full and linked to the unlock component, so a view can change the
    // look by switching objects on and off and never has to recolour one.
    for (const bool enough : {true, false}) {
        GameObject* look = Child(button, enough ? "Enough" : "NotEnough");
        AddSprite(look, sprite, enough ? s.Palette.ButtonEnough : s.Palette.ButtonNotEnough, ContinentSceneBuilder::kButtonOrder);
        AddIcon(look, "Icon", icon, kButtonIconSize, {iconX, 0.0f, 0.0f}, ContinentSceneBuilder::kButtonLabelOrder);
        WorldTextLabel* label = AddLabel(look, "Label", {LabelX(*sprite), 0.0f, 0.0f}, Color::White(), ContinentSceneBuilder::kButtonLabelOrder);
        (enough ? unlock.EnoughButtonObject : unlock.NotEnoughButtonObject) = look;
        (enough ? unlock.EnoughCostLabel : unlock.NotEnoughCostLabel) = label;
        // Just one look starts visible; they lie at the same place and would otherwise cover each
        // other before a view chooses.
        look->SetActive(enough);
    }
    // The collider sits on the button and not on a look, so the tap area is the same whichever
    // look is shown.
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(sprite->WorldSize());
}

} // namespace

ContinentSceneBuilder::ContinentSceneBuilder(ContinentSceneSettings settings)
    : _settings(std::move(settings)), _sprites(std::make_unique<SharedSprites>()) {
    // Done before a build can run, as the objects made there take their layers from MapLayers.
    MapLayers::Register();
}

// Defined here because destroying the pointer to SharedSprites needs the complete type, which is
// defined in this file.
ContinentSceneBuilder::~ContinentSceneBuilder() = default;

// One build: the map, the objects made so far and the per-level builders, in the order Build calls them.
// Each level links to the level above by id, so regions come first and cities last.
class ContinentSceneBuilder::Assembly {
public:
    // Keeps references and copies nothing, so the map, the settings and the sprites must outlive
    // the assembly. Build meets this by using it as a temporary within one statement.
    Assembly(const ContinentMap& map, const ContinentSceneSettings& settings, const SharedSprites& sprites)
        : _map(map), _s(settings), _palette(settings.Palette), _sprites(sprites) {}

    CContinent* Build(engine::Scene* scene) {
        // The order is fixed by what each step reads: regions hang under _active, countries index
        // _regions, areas index _countries and cities index _areas. The sea, the borders and the
        // cover need just the root, the map object and the continent.
        BuildContinent(scene);
        BuildRegions();
        BuildCountries();
        BuildAreas();
        BuildCities();
        BuildSea();
        BuildBorders();
        BuildCover();
        // Last, because the components read their fields and links when they are first active.
        // This wakes the continent and its cover, while the regions, areas and cities wait under
        // the inactive map object.
        _root->SetActive(true);
        return _continent;
    }

private:
    void BuildContinent(engine::Scene* scene) {
        _root = GameObject::Create(_map.Name, scene);
        // Switched off before the first AddComponent. On an active root the continent would be
        // created at once, with ActiveGO and InactiveGO still empty, and its set-up would hide and
        // show nothing.
        _root->SetActive(false);
        _continent = _root->AddComponent<CContinent>();
        CContinent& c = *_continent;
        c.UniqueID = _map.Id;
        c.Name = _map.Name;
        c.LocalizedName = _map.LocalizedNameKey;
        c.ComingSoon = _map.ComingSoon;
        c.MinMaxZoomSize = {_map.Camera.MinZoom, _map.Camera.MaxZoom};
        c.DefaultZoom = _map.Camera.DefaultZoom;
        c.CameraBoundsRect = {_map.Camera.Bounds.X, _map.Camera.Bounds.Y, _map.Camera.Bounds.Width, _map.Camera.Bounds.Height};
        c.ObjectsScale = _map.ObjectsScale;
        c.SelectionZoom = _map.Camera.SelectionZoom;
        c.RegionsCount = _map.Counts.Regions;
        c.CountriesCount = _map.Counts.Countries;
        c.AreasCount = _map.Counts.Areas;
        c.CitiesCount = _map.Counts.Cities;
        c.SelectionCentrePosition = Child(_root, "SelectionCentre", At(_map.Camera.SelectionCentre))->GetTransform();
        _active = Child(_root, "Map");
        // Off in its own right as well, so that activating the root at the end does not wake the
        // regions, areas and cities below it.
        _active->SetActive(false);
        c.ActiveGO = _active;
    }

    void BuildRegions() {
        _regions.reserve(_map.Regions.size());
        for (const MapRegion& r : _map.Regions) {
            GameObject* object = Child(_active, fmt::format("Region {}", r.Id));
            auto* region = object->AddComponent<CRegion>();
            region->UniqueID = r.Id;
            region->KeysToUnlock = r.KeysToUnlock;
            region->ParentContinent = _continent;
            // The region object stands at the map's zero point, so the button's map position
            // serves as its local position unchanged. The MapButtons layer is given here and
            // passes on to the looks, icons and labels below.
            GameObject* button = Child(object, "KeyButton", At(r.UnlockButton, -1.0f), MapLayers::MapButtons);
            button->SetActive(false); // the region view shows it while the region is locked
            // A region's button uses the same component as an area's icons. Here the cost labels
            // stand for keys, and UnlockForMoneyButton takes the tap on the key button.
            auto* unlock = button->AddComponent<CAreaUnlock>();
            AddKeyButton(button, *unlock);
            unlock->UnlockForMoneyButton = MapTriggerable::Of(*button);
            region->UnlockButton = unlock;
            // Appended in map order but read back by id, so a region's id must equal its place in
            // the list: the first is 0, the next 1. Countries and areas follow the same rule.
            _regions.push_back(region);
        }
    }

    void BuildCountries() {
        _countries.reserve(_map.Countries.size());
        for (const MapCountry& c : _map.Countries) {
            // Ids index the vectors without a range check in this class, so they must be in range
            // before Build is called; its ValidContinentMap parameter stands for that.
            CRegion* region = _regions[static_cast<size_t>(c.Region)];
            GameObject* object = Child(region->GetGameObject(), fmt::format("Country {}", c.Id));
            auto* country = object->AddComponent<CCountry>();
            country->UniqueID = c.Id;
            country->AreaColors = static_cast<CountryColors>(c.ColorKey);
            country->ParentRegion = region;
            _countries.push_back(country);
        }
        // A second pass, since a region's list names countries by id and each must exist first.
        // ChildCountries follows the order in the region's own list.
        for (const MapRegion& r : _map.Regions)
            for (int id : r.Countries) _regions[static_cast<size_t>(r.Id)]->ChildCountries.emplace_back(_countries[static_cast<size_t>(id)]);
    }

    void BuildAreas() {
        _areas.reserve(_map.Areas.size());
        for (const MapArea& a : _map.Areas) {
            CCountry* country = _countries[static_cast<size_t>(a.Country)];
            // The area object stands at its unlock button, while the regions and countries above
            // it stay at the zero point. Whatever is placed below the area is therefore given
            // relative to the button: shapes, decoration, blocker and cities.
            GameObject* object = Child(country->GetGameObject(), fmt::format("Area {}", a.Id), At(a.UnlockButton));
            auto* area = object->AddComponent<CArea>();
            area->UniqueID = a.Id;
            area->ParentCountry = country;
            // Needs ParentCountry to be set already, as the colours are looked up through it.
            AddAreaLooks(a, *area);
            // A child of its own because a layer belongs to a whole object: the collider lies on
            // ClosedAreas while the area's fill and outline keep the map's layer.
            GameObject* blocker = Child(object, "Blocker", {}, MapLayers::ClosedAreas);
            auto* collider = blocker->AddComponent<engine::PolygonCollider2D>();
            collider->SetPoints(Relative(a.Shape, {a.UnlockButton.X, a.UnlockButton.Y}));
            area->BlockingCollider = collider; // on until the area rules see the area open
            AddAreaUnlock(*area);
            country->ChildAreas.emplace_back(area);
            _areas.push_back(area);
        }
        // Linked once the areas all exist, as an area may border one with a higher id. Each link
        // goes one way: if area 2 lists 5, area 5 points back only when it lists 2 itself.
        for (const MapArea& a : _map.Areas)
            for (int id : a.Neighbours) _areas[static_cast<size_t>(a.Id)]->NeighbourAreas.emplace_back(_areas[static_cast<size_t>(id)]);
        _continent->StartArea = _areas[static_cast<size_t>(_map.StartArea)];
    }

    // The fill, the outline and the decoration, in the country's colour.
    void AddAreaLooks(const MapArea& a, CArea& area) {
        GameObject* object = area.GetGameObject();
        const CountryPaint& paint = _palette.Country(static_cast<int>(area.ParentCountry.Get()->AreaColors));
        const Vector2 origin{a.UnlockButton.X, a.UnlockButton.Y};
        area.AreaSprites.emplace_back(AddShapeSprite(object, "Fill", MapShapeMesh::Fill(a.Shape), origin, paint.Fill, kFillOrder));
        area.AreaOutlineSprites.emplace_back(AddShapeSprite(object, "Outline", MapShapeMesh::Outline(a.Shape, _s.OutlineWidth),
                                                            origin, paint.Outline, kOutlineOrder, kOutlineZ));
        for (const MapDecor& d : a.Decor) {
            GameObject* decor = Child(object, "Decor " + d.Kind, {d.Position.X - origin.x, d.Position.Y - origin.y, 0.0f});
            // Any kind other than "hill" is drawn as a tree. The outline colour is used because
            // the fill colour would vanish against the area.
            area.DecorSprites.emplace_back(AddSprite(decor, d.Kind == "hill" ? _sprites.Hill : _sprites.Tree, paint.Outline, kDecorOrder));
        }
    }

    // The unlock icons; the area view shows the one its state needs.
    void AddAreaUnlock(CArea& area) {
        // One holder for the three icons, placed on the area's origin and so on the map's unlock
        // point. Its layer reaches the lock and both buttons through Child.
        GameObject* icons = Child(area.GetGameObject(), "Unlock", {0.0f, 0.0f, -1.0f}, MapLayers::MapButtons);
        auto* unlock = icons->AddComponent<CAreaUnlock>();
        GameObject* lock = AddIcon(icons, "Locked", _sprites.Lock, kLockSize, {}, kButtonOrder);
        unlock->LockedGO = lock;
        GameObject* money = Child(icons, "UnlockForMoney");
        AddPriceButton(money, *unlock, _s, _sprites.WideButton, _sprites.Money);
        unlock->UnlockForMoneyGO = money;
        unlock->UnlockForMoneyButton = MapTriggerable::Of(*money);
        GameObject* free = Child(icons, "UnlockForFree");
        const engine::Sprite& wide = *_sprites.WideButton;
        AddSprite(free, _sprites.WideButton, _palette.ButtonEnough, kButtonOrder);
        AddIcon(free, "Icon", _sprites.OpenLock, kButtonIconSize, {IconX(wide), 0.0f, 0.0f}, kButtonLabelOrder);
        AddLabel(free, "Label", {LabelX(wide), 0.0f, 0.0f}, Color::White(), kButtonLabelOrder)->SetText(platform::Localization::Get("Free"));
        // The free button has a single look, so its sprite, collider and trigger sit on the one
        // object, unlike the price button with its two child looks.
        free->AddComponent<engine::BoxCollider2D>()->SetSize(wide.WorldSize());
        unlock->UnlockForFreeGO = free;
        unlock->UnlockForFreeButton = MapTriggerable::Of(*free);
        // The three share one position, so they start hidden and do not overlap before the area
        // view picks one.
        for (GameObject* icon : {lock, money, free}) icon->SetActive(false);
        area.AreaUnlock = unlock;
    }

    // A region's key button: the key icon and the number of keys on a navy plate, so it never reads as
    // an area's green price button.
    void AddKeyButton(GameObject* button, CAreaUnlock& unlock) {
        const std::shared_ptr<engine::Sprite>& plate = _sprites.Button;
        // The plate is 192 / 128 = 1.5 units wide, so the icon's centre is at -0.75 + 0.5 * 0.6 =
        // -0.45 and it spans -0.7 to -0.2. The label below is centred at 0.5 * 0.45 = 0.225, to
        // the right of it.
        const float iconX = -plate->WorldSize().x * 0.5f + kKeyIconSize * 0.6f;
        for (const bool enough : {true, false}) {
            GameObject* look = Child(button, enough ? "Enough" : "NotEnough");
            AddSprite(look, plate, enough ? _palette.KeyButton : _palette.ButtonNotEnough, kButtonOrder);
            AddIcon(look, "Key", _sprites.Key, kKeyIconSize, {iconX, 0.0f, 0.0f}, kButtonLabelOrder);
            WorldTextLabel* label = AddLabel(look, "Label", {kKeyIconSize * 0.45f, 0.0f, 0.0f}, Color::White(), kButtonLabelOrder);
            (enough ? unlock.EnoughButtonObject : unlock.NotEnoughButtonObject) = look;
            (enough ? unlock.EnoughCostLabel : unlock.NotEnoughCostLabel) = label;
            look->SetActive(enough);
        }
        button->AddComponent<engine::BoxCollider2D>()->SetSize(plate->WorldSize());
    }

    void BuildCities() {
        for (const MapCity& c : _map.Cities) {
            CArea* area = _areas[static_cast<size_t>(c.Area)];
            // The local position equals the map position here, because the objects above the area
            // are neither moved nor scaled. An area at (3, 4) and a city at (5, 4.5) give the city
            // the local position (2, 0.5).
            const Vector3 areaPos = area->GetTransform()->GetLocalPosition();
            GameObject* object = Child(area->GetGameObject(), fmt::format("City {}", c.Id),
                                       {c.Position.X - areaPos.x, c.Position.Y - areaPos.y, -0.5f}, MapLayers::Cities);
            // Applies to the ring, circle, building and name below the city. At a scale of 2 the
            // white circle is 2 * 0.775 = 1.55 units across. The z scale stays 1, so depth offsets
            // do not change.
            object->GetTransform()->SetLocalScale({_map.ObjectsScale, _map.ObjectsScale, 1.0f});
            auto* city = object->AddComponent<CCity>();
            city->UniqueID = c.Id;
            city->ParentArea = area;
            city->SetColor = static_cast<SpriteSetColor>(c.SetColor);
            city->SpriteSetNum = c.SpriteSetNum;
            city->DrawViaMeshInstancing = _s.DrawCityCirclesViaInstancing;
            // ClickRadiusByGrade must hold six entries, for the grades 0 to 5.
            city->ClickColliderRadiusGrade0 = _map.ClickRadiusByGrade[0];
            city->ClickColliderRadiusGrade1 = _map.ClickRadiusByGrade[1];
            city->ClickColliderRadiusGrade2 = _map.ClickRadiusByGrade[2];
            city->ClickColliderRadiusGrade3 = _map.ClickRadiusByGrade[3];
            city->ClickColliderRadiusGrade4 = _map.ClickRadiusByGrade[4];
            city->ClickColliderRadiusGrade5 = _map.ClickRadiusByGrade[5];
            auto* click = object->AddComponent<engine::CircleCollider2D>();
            // A new city is at grade 0, so the collider starts with that radius. It is read after
            // the six fields are filled; before that it would be 0.
            click->SetRadius(city->ClickColliderRadiusForGrade(0));
            city->ClickCollider = click;
            // These components turn pointer input on the city into commands. CClickable and
            // CDraggable each ask MapTriggerable::Of for the object's Triggerable when created and
            // register different event kinds on it.
            object->AddComponent<CClickable>();
            object->AddComponent<CDraggable>();
            object->AddComponent<CHoverable>();
            AddCityLooks(c, *city);
            area->Cities.emplace_back(city);
            // On a repeated id the first city keeps the entry, as Add does not replace it.
            _continent->CitiesById.Add(c.Id, city);
        }
    }

    // The selection ring, the white circle, the building and the name plate.
    void AddCityLooks(const MapCity& c, CCity& city) {
        GameObject* object = city.GetGameObject();
        GameObject* selection = Child(object, "Selection");
        city.SelectionSprite = AddSprite(selection, _sprites.Ring, _palette.Selection, kSelectionOrder);
        // Matches Selected, which starts false.
        selection->SetActive(false);
        // Two nested objects, so the parent can be scaled on its own while the child keeps
        // kCircleScale. The city gets both transforms.
        GameObject* circleParent = Child(object, "WhiteCircle");
        city.WhiteCircleParent = circleParent->GetTransform();
        GameObject* circle = Child(circleParent, "Circle");
        circle->GetTransform()->SetLocalScale({kCircleScale, kCircleScale, 1.0f});
        city.WhiteCircleT = circle->GetTransform();
        city.WhiteCircleSR = AddSprite(circle, _sprites.Circle, _palette.CityCircle, kCircleOrder);
        // With instancing the light world draws the circle, and the sprite is turned off so that
        // it is not drawn twice. The renderer is still made, which keeps WhiteCircleSR filled in
        // both modes.
        city.WhiteCircleSR->SetEnabled(!city.DrawViaMeshInstancing);
        GameObject* building = Child(object, "Building");
        city.BuildingTransform = building->GetTransform();
        // The player's city skin replaces this first picture when the city view takes the city up.
        std::shared_ptr<engine::Sprite> picture = engine::SpriteCatalogue::Placeholder();
        // The skin's picture is taken only when a skin is set and names a sprite for this colour
        // and variation at grade 0. Otherwise the placeholder stays.
        if (_s.BuildingSkin != nullptr)
            if (const std::string name = _s.BuildingSkin->GetCityGradeSprite(city.SetColor, city.SpriteSetNum, 0); !name.empty())
                picture = engine::SpriteCatalogue::Get(name);
        city.BuildingRenderer = AddSprite(building, std::move(picture), Color::White(), kBuildingOrder);

        // The name plate. Without names the name object is inactive at creation: the city is nameless.
        GameObject* name = Child(object, "Name", {0.0f, kNameOffsetY, 0.0f});
        // The scale covers plate, caps and text together. A text 3 wide gets a plate 4 wide, which
        // is 2 units in the city's space.
        name->GetTransform()->SetLocalScale({kNameScale, kNameScale, 1.0f});
        GameObject* plate = Child(name, "Plate");
        AddSprite(plate, _sprites.Plate, _palette.NamePlate, kNamePlateOrder);
        // The caps are siblings of the plate and not its children, so the plate's stretch in x
        // does not distort them, and CCityName can place them in the plate's own coordinates.
        GameObject* leftCap = Child(name, "PlateLeft");
        AddSprite(leftCap, _sprites.PlateCap, _palette.NamePlate, kNamePlateOrder);
        GameObject* rightCap = Child(name, "PlateRight");
        AddSprite(rightCap, _sprites.PlateCap, _palette.NamePlate, kNamePlateOrder);
        GameObject* textObject = Child(name, "Text");
        AddSprite(textObject, nullptr, _palette.CityName, kNameOrder);
        auto* text = textObject->AddComponent<WorldTextLabel>();
        text->PixelSize = kNamePixelSize;
        // 56 pixels at 112 per unit make 0.5 units, which kNameScale halves to 0.25 in the city's
        // space.
        text->PixelsPerUnit = kNamePixelSize * 2.0f;
        text->FontFile = engine::FontCache::kRobotoBold;
        text->SetText(_s.CityNames ? c.Name : std::string());
        // This must happen before the root is activated: CCityName reads the flag once, when it is
        // created, and fits no plate for a nameless city.
        if (!_s.CityNames) name->SetActive(false);
        object->AddComponent<CCityName>()->SetParts(name->GetTransform(), text, plate->GetTransform(), leftCap->GetTransform(),
                                                    rightCap->GetTransform());
    }

    // The sea, lakes and mountains block road building on the water layer; lakes and mountains are drawn.
    void BuildSea() {
        // Placed beside the map object and not below it, so the colliders have a switch of their
        // own. A lake or mountain is therefore made in two halves: its picture under the map and
        // its collider here.
        GameObject* outer = Child(_root, "OuterColliders", {}, MapLayers::Water);
        outer->SetActive(false);
        _continent->OuterCollidersParent = outer;
        outer->AddComponent<engine::PolygonCollider2D>()->SetPoints(SeaPolygon(_map.Coast, _s.SeaMargin));
        GameObject* lakes = Child(_active, "Lakes");
        for (size_t i = 0; i < _map.Blockers.size(); ++i) {
            const MapBlocker& blocker = _map.Blockers[i];
            // Any kind other than Lake gets the mountain colour.
            const Color color = blocker.Kind == BlockerKind::Lake ? _palette.Lake : _palette.Mountain;
            AddShapeSprite(lakes, "Blocker", MapShapeMesh::Fill(blocker.Shape), {}, color, kLakeOrder);
            // The child gets the Water layer from its parent, as no layer is passed. The parent
            // stands at the zero point, so the shape's points are used as they are.
            Child(outer, "Blocker")->AddComponent<engine::PolygonCollider2D>()->SetPoints(Relative(blocker.Shape, {}));
        }
    }

    void BuildBorders() {
        GameObject* borders = Child(_root, "Borders");
        borders->SetActive(false);
        _continent->CountryBordersParent = borders;
        for (const MapBorder& b : _map.CountryBorders) {
            auto* line = Child(borders, fmt::format("Border {}-{}", b.CountryA, b.CountryB))->AddComponent<engine::LineRenderer>();
            std::vector<Vector3> points;
            points.reserve(b.Points.size());
            // The borders object stands at the zero point, so map points are already right for the
            // line.
            for (const MapPoint& p : b.Points) points.push_back(At(p));
            line->SetPositions(points);
            line->StartWidth = line->EndWidth = _s.BorderWidth;
            line->StartColor = line->EndColor = _palette.CountryBorder;
            line->SortingOrder = kBorderOrder;
            // The list is also what Build hands to BorderSdfDrawing, so a line left out here would
            // be missing there too.
            _continent->CountryBorderSRs.emplace_back(line);
        }
    }
    // The cover: the land's silhouette, with the progress fill over it (scaled up from the bottom).
    void BuildCover() {
        GameObject* cover = Child(_root, "Cover");
        _continent->InactiveGO = cover;
        // One silhouette serves both the cover and the progress fill, so at full progress the fill
        // matches the land's outline exactly.
        const MapShapeSprite land = MapShapeMesh::Fill(_map.Coast);
        _continent->InactiveSR = AddShapeSprite(cover, "Land", land, {}, _palette.Cover, kCoverOrder);
        const engine::Rect& r = land.WorldRect;
        GameObject* maskObject = Child(cover, "Mask", {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
        auto* mask = maskObject->AddComponent<engine::SpriteMask>();
        // Covers the bounding rectangle of the land, centred on it like the land sprite.
        mask->Size = {r.width, r.height};
        mask->SetEnabled(false);
        _continent->InactiveSM = mask;
        // The parent stands on the land's bottom edge and the fill sits half its height above it,
        // so scaling the parent's y grows the fill upward from that edge. With a height of 10 and
        // a scale of 0.3 the fill's centre is at 1.5 and it covers the lowest 3 units.
        GameObject* fillParent = Child(cover, "ProgressFill", {r.x + r.width * 0.5f, r.y, 0.0f});
        // Starts at no progress; x and z stay 1 so that only the height changes.
        fillParent->GetTransform()->SetLocalScale({1.0f, 0.0f, 1.0f});
        _continent->ProgressFillParent = fillParent->GetTransform();
        GameObject* fill = Child(fillParent, "Fill", {0.0f, r.height * 0.5f, 0.0f});
        _continent->ProgressFillSR = AddSprite(fill, land.SpriteRef, _palette.ProgressFill, kProgressFillOrder);
        _continent->ProgressFillSR->MaskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        _continent->ProgressFillSR->SetMask(mask);
    }

    const ContinentMap& _map;
    const ContinentSceneSettings& _s;
    const MapPalette& _palette;
    const SharedSprites& _sprites;
    GameObject* _root = nullptr;
    GameObject* _active = nullptr;
    CContinent* _continent = nullptr;
    // These three are working lists for one build, with each component at the index of its map id.
    // They own nothing: the objects belong to the scene.
    std::vector<CRegion*> _regions;
    std::vector<CCountry*> _countries;
    std::vector<CArea*> _areas;
};

CContinent* ContinentSceneBuilder::Build(const ValidContinentMap& map, engine::Scene* scene) {
    CContinent* continent = Assembly(map.Map(), _settings, *_sprites).Build(scene);
    // The extra border drawing is added only when a border material is set; otherwise the line
    // renderers stand alone. BuildBorders left the object hidden, so SetUp has run before the
    // component is first active.
    if (continent != nullptr && _borderMaterial && continent->CountryBordersParent)
        continent->CountryBordersParent->AddComponent<BorderSdfDrawing>()->SetUp(
            _borderMaterial, continent->CountryBorderSRs, _settings.BorderWidth, _settings.Palette.CountryBorder);
    return continent;
}

// Gives, for each colour, the smallest number of sprite variations over the skins. A SpriteSetNum
// below that count exists in whichever skin is in use. Without skins the counts are all 0.
ContinentMapValidator::CityVariations ContinentSceneBuilder::CityVariationsOf(const SkinsConfig& skins) {
    ContinentMapValidator::CityVariations counts{};
    bool first = true;
    for (const auto& entry : skins.CitiesSkins) {
        const CitySkin& skin = entry.Value;
        for (int color = 0; color < ContinentMapValidator::kSetColorCount; ++color) {
            // A one-for-all skin gives the same set for each colour. A colour that a skin lacks
            // counts as 0 variations, which brings that colour's result down to 0.
            const CityColoredSpriteSet* set =
                skin.OneForAllColors ? &skin.OneForAllSpriteSet : FindConfigEntry(skin.ColoredSpriteSets, static_cast<SpriteSetColor>(color));
            const int variations = set != nullptr ? static_cast<int>(set->SpritesVariations.size()) : 0;
            int& count = counts[static_cast<size_t>(color)];
            // The first skin sets the count and later ones can only lower it: 4, 3 and 5
            // variations give 3. Taking the minimum from the start would stay at the initial 0.
            count = first ? variations : std::min(count, variations);
        }
        first = false;
    }
    return counts;
}

namespace {

// Gives an object the parts of a road and links them to its CPairedRoad. BuildRoadTemplate and
// RoadObjectTemplate both use it, so a road has the same parts either way.
CPairedRoad* AddRoadParts(GameObject* object, const MapPalette& palette) {
    auto* road = object->AddComponent<CPairedRoad>();
    // One unit square, so the scale of the highlight's transform is its size in units.
    const std::shared_ptr<engine::Sprite> square = engine::ShapeSprites::RoundedRect(4, 4, 0.0f, 4.0f); // 1 x 1 unit
    // The lanes are drawn by instancing from their quads' transforms; the quads draw nothing themselves.
    for (RoadLane* lane : {&road->Lane1, &road->Lane2})
        lane->SquareT = Child(object, lane == &road->Lane1 ? "Lane1" : "Lane2")->GetTransform();
    GameObject* selection = Child(object, "Selection");
    road->SelectionSR = AddSprite(selection, square, palette.Selection, ContinentSceneBuilder::kRoadSelectionOrder);
    road->SelectionT = selection->GetTransform();
    selection->SetActive(false);
    // A separate child, because taps need the RoadClicks layer and the collider's size is set
    // apart from the lanes and the highlight, through ClickColliderT.
    GameObject* click = Child(object, "ClickCollider", {}, MapLayers::RoadClicks);
    click->AddComponent<engine::BoxCollider2D>();
    road->ClickColliderT = click->GetTransform();
    return road;
}

} // namespace

CPairedRoad* ContinentSceneBuilder::BuildRoadTemplate(GameObject* parent, engine::Scene* scene) const {
    // With a parent the scene argument is not used; it matters only for a road without one.
    GameObject* object = parent != nullptr ? GameObject::Create("Road", parent) : GameObject::Create("Road", scene);
    // Switched off before the parts are added, so the template's components are not woken while it
    // is put together.
    object->SetActive(false);
    return AddRoadParts(object, _settings.Palette);
}

tessmark::ObjectTemplate ContinentSceneBuilder::RoadObjectTemplate(const MapPalette& palette) {
    // The palette is captured by value because the function is kept in the template and runs after
    // this call has returned, when a reference to the caller's palette might dangle.
    return {"Road", [palette](GameObject& root) { AddRoadParts(&root, palette); }};
}

ContinentSceneBuilder::FolderResult ContinentSceneBuilder::BuildFolder(const std::filesystem::path& folder, engine::Scene* scene,
                                                                        const SkinsConfig* skins) {
    ContinentMapValidator validator;
    // With skins, the validator is given the variation counts they have in common; without them it
    // runs with its defaults.
    if (skins != nullptr) validator = validator.WithCityVariations(CityVariationsOf(*skins));
    ContinentMapLoader::FolderResult loaded = ContinentMapLoader::LoadFolder(folder, validator);
    FolderResult result;
    result.Errors = std::move(loaded.Errors);
    // Errors do not stop the build: a map that passed is built even when others in the folder
    // failed, and the caller gets both lists. A folder without a valid map gives no continents.
    for (const ValidContinentMap& map : loaded.Maps) result.Continents.push_back(Build(map, scene));
    return result;
}

} // namespace game
