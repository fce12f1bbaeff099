#pragma once
// The map of one continent as plain data: what the map components take from the scene.
// A ContinentMap is read from assets/continents/<name>.json by ContinentMapLoader and checked by
// ContinentMapValidator; the scene builder turns it into CContinent, CRegion, CCountry, CArea and CCity
// objects. Every list is indexed by id: Regions[i].Id == i, and so on (the loader guarantees it).
// Coordinates are world units on the map plane (x right, y up); polygons are counter-clockwise rings
// without the closing point repeated. Nothing here holds live state: grades, unlocks and roads live in
// the continent's save record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct MapPoint {
    float X = 0.0f;
    float Y = 0.0f;
    bool operator==(const MapPoint&) const = default;
};

// Lower-left corner and size, like the camera's bounds rectangle.
struct MapRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool operator==(const MapRect&) const = default;
};

using MapPolygon = std::vector<MapPoint>;

// Camera values of CContinent: zoom is the orthographic half-height in world units.
struct MapCamera {
    MapRect Bounds;                 // CameraBoundsRect: the view stays inside it
    float MinZoom = 0.0f;           // MinMaxZoomSize.x
    float MaxZoom = 0.0f;           // MinMaxZoomSize.y
    float DefaultZoom = 5.0f;       // zoom after launching the continent
    MapPoint SelectionCentre;       // SelectionCentrePosition: camera target on the selection screen
    float SelectionZoom = 50.0f;    // zoom on the selection screen
    bool operator==(const MapCamera&) const = default;
};

// Sizes of the continent's save record (CContinent's counts and its SaveDataFormat template).
// Kept apart from the list sizes on purpose: a map edit that changes a list must change these too.
struct MapCounts {
    int Regions = 0;
    int Countries = 0;
    int Areas = 0;
    int Cities = 0;
    bool operator==(const MapCounts&) const = default;
};

struct MapRegion {
    int Id = -1;
    std::string Name;
    int KeysToUnlock = 0;          // 0 for the start area's region
    MapPoint UnlockButton;         // where the region's key button stands
    std::vector<int> Countries;    // ChildCountries, in order
    bool operator==(const MapRegion&) const = default;
};

struct MapCountry {
    int Id = -1;
    std::string Name;
    int Region = -1;               // ParentRegion
    int ColorKey = 1;              // CountryColors key of the colour scheme, 1..7
    std::vector<int> Areas;        // ChildAreas, in order
    bool operator==(const MapCountry&) const = default;
};

// Decoration shown only while the area is open (CArea.DecorSprites).
struct MapDecor {
    std::string Kind;              // sprite family, e.g. "tree", "hill"
    MapPoint Position;
    bool operator==(const MapDecor&) const = default;
};

struct MapArea {
    int Id = -1;
    std::string Name;
    int Country = -1;              // ParentCountry
    MapPolygon Shape;              // fill, outline and BlockingCollider
    std::vector<int> Neighbours;   // NeighbourAreas, in the order the unlock test walks them
    std::vector<int> Cities;       // Cities, in order
    MapPoint UnlockButton;         // CAreaUnlock object; also the camera's target when it was opened last
    std::vector<MapDecor> Decor;
    bool operator==(const MapArea&) const = default;
};

struct MapCity {
    int Id = -1;
    std::string Name;              // text of the city's name plate
    int Area = -1;                 // ParentArea
    MapPoint Position;
    int SetColor = 0;              // SpriteSetColor: Blue 0, Green 1, Pink 2, Purple 3, Orange 4
    int SpriteSetNum = 0;          // variation within the sprite set
    bool operator==(const MapCity&) const = default;
};

enum class BlockerKind { Lake, Mountain };

// A shape on land that blocks road building like water does. The sea is everything outside Coast.
struct MapBlocker {
    BlockerKind Kind = BlockerKind::Lake;
    MapPolygon Shape;
    bool operator==(const MapBlocker&) const = default;
};

// One line of CountryBorderSRs: where two countries meet.
struct MapBorder {
    int CountryA = -1;
    int CountryB = -1;
    std::vector<MapPoint> Points;  // an open polyline
    bool operator==(const MapBorder&) const = default;
};

// Where a generated map came from, so it can be made again; absent for hand-made maps.
struct MapGeneratorInfo {
    bool Present = false;
    std::uint64_t Seed = 0;
    int TargetCities = 0;
    bool operator==(const MapGeneratorInfo&) const = default;
};

class ContinentMap {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr int kGradeCount = 6;   // ClickColliderRadiusGrade0..5

    int Id = -1;                   // CContinent.UniqueID: key of its save record
    std::string Name;              // analytics and notification channels
    std::string LocalizedNameKey;  // LocalizedName: key of the name shown on the selection screen
    bool ComingSoon = false;       // shown on the selection screen, cannot be played
    float ObjectsScale = 1.0f;     // divides road prices, multiplies car speeds and sizes
    int StartArea = -1;            // area open at the start; its region counts as started
    MapCamera Camera;
    MapCounts Counts;
    std::array<float, kGradeCount> ClickRadiusByGrade{};  // city tap radius by grade
    MapPolygon Coast;              // outline of the land: the cover, its mask and the sea's edge
    std::vector<MapBlocker> Blockers;
    std::vector<MapBorder> CountryBorders;
    std::vector<MapRegion> Regions;
    std::vector<MapCountry> Countries;
    std::vector<MapArea> Areas;
    std::vector<MapCity> Cities;
    MapGeneratorInfo Generator;

    bool operator==(const ContinentMap&) const = default;

    // The region an area belongs to, or -1 when the chain of parents is broken.
    int RegionOfArea(int areaId) const;

    // Heap and inline bytes held by this map (capacities, not sizes), for the memory budget.
    std::size_t MemoryBytes() const;
};

const char* ToString(BlockerKind kind);

// The continents the game ships, by id and file name (assets/continents/index.json).
struct ContinentIndex {
    struct Entry {
        int Id = -1;
        std::string File;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> Entries;
    bool operator==(const ContinentIndex&) const = default;
};

} // namespace game
