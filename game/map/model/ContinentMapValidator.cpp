/*
 * Checks a continent map against a fixed set of rules and turns each breach into a line of text
 * that names the entry; a map with no such lines is wrapped as a ValidContinentMap. Check calls
 * Validate, which builds a Checker for that one call, and the checks in its Run share the map by
 * reference and one growing list of problems. Their order matters because later checks use ids as
 * list indexes: broken ids end the run early, and a hierarchy reference that points at nothing
 * skips the road check. Other faults do not stop the run, so one pass can report many problems.
 */
#include "game/map/model/ContinentMapValidator.h"

#include "game/map/model/MapGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>

namespace game {

namespace {

// CountryColors keys of the colour scheme: ColorLightGreen 1 .. ColorGrayishBlue 7.
constexpr int kMinColorKey = 1;
constexpr int kMaxColorKey = 7;
// SpriteSetColor: Blue 0 .. Orange 4.
constexpr int kMaxSetColor = ContinentMapValidator::kSetColorCount - 1;

template <typename T>
bool InRange(int id, const std::vector<T>& list) {
    // The size is cast to int so that the comparison stays signed. For a list of 42 entries the
    // ids 0 to 41 pass; for an empty list nothing does.
    return id >= 0 && id < static_cast<int>(list.size());
}

// Holds the state of one validation run. It keeps references to the map and the variations instead
// of copies, so both must outlive it, and it never changes the map.
class Checker {
public:
    Checker(const ContinentMap& map, float minCityDistance, const std::optional<ContinentMapValidator::CityVariations>& variations)
        : _map(map), _minCityDistance(minCityDistance), _cityVariations(variations) {}

    std::vector<std::string> Run() {
        CheckContinent();
        CheckNames();
        const bool idsSound = CheckDenseIds();
        if (!idsSound) return std::move(_problems);  // every later check indexes by id
        const bool hierarchySound = CheckHierarchy();
        CheckNeighbours();
        CheckStartAndKeys();
        CheckGeometry();
        // The road check uses the entries of each area's city list as indexes without testing
        // them, so it may run only when no hierarchy reference is out of range. The checks above
        // test such references themselves and run either way.
        if (hierarchySound) CheckRoadsInsideAreas();
        CheckColours();
        // The list is a member, so without the move it would be copied. The move empties the
        // checker, which is therefore good for a single Run.
        return std::move(_problems);
    }

private:
    // Taking a fmt::format_string lets fmt match the placeholders to the arguments at compile
    // time. Problems are kept in the order they are found.
    template <typename... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args) {
        _problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckContinent() {
        const ContinentMap& m = _map;
        if (m.Id < 0) Problem("id: continent id {} is negative", m.Id);
        if (m.Name.empty()) Problem("name: the continent has no name");
        // The limits here are written as !(x > 0) and not as x <= 0 because a comparison with NaN
        // is false: the negated form reports NaN too. The scale must also be finite, since the
        // city spacing is multiplied by it.
        if (!(m.ObjectsScale > 0.0f) || !std::isfinite(m.ObjectsScale))
            Problem("objectsScale: {} must be above 0 (road prices are divided by it)", m.ObjectsScale);
        const MapCamera& c = m.Camera;
        if (!(c.MinZoom > 0.0f)) Problem("camera.minZoom: {} must be above 0", c.MinZoom);
        if (!(c.MaxZoom >= c.MinZoom)) Problem("camera.maxZoom: {} is below minZoom {}", c.MaxZoom, c.MinZoom);
        // When minZoom is above maxZoom no default can satisfy both limits, so that one mistake
        // gives two problems, here and on the line before.
        if (!(c.DefaultZoom >= c.MinZoom && c.DefaultZoom <= c.MaxZoom))
            Problem("camera.defaultZoom: {} is outside the zoom limits ({}..{})", c.DefaultZoom, c.MinZoom, c.MaxZoom);
        if (!(c.SelectionZoom > 0.0f)) Problem("camera.selectionZoom: {} must be above 0", c.SelectionZoom);
        if (!(c.Bounds.Width > 0.0f && c.Bounds.Height > 0.0f))
            Problem("camera.bounds: {} x {} is empty", c.Bounds.Width, c.Bounds.Height);
        for (int g = 0; g < ContinentMap::kGradeCount; ++g) {
            if (!(m.ClickRadiusByGrade[g] > 0.0f))
                Problem("cityClickRadiusByGrade[{}]: {} must be above 0", g, m.ClickRadiusByGrade[g]);
        }
        const MapCounts& n = m.Counts;
        // The two tests are independent. A stated 5 with 4 entries reports a mismatch, a stated 0
        // with no entries reports only the empty list, and a stated 3 with no entries reports
        // both.
        const auto count = [&](const char* name, int stated, std::size_t actual) {
            if (stated != static_cast<int>(actual))
                Problem("counts.{}: {} does not match the {} entries of {}", name, stated, actual, name);
            if (actual == 0) Problem("{}: the continent needs at least one", name);
        };
        count("regions", n.Regions, m.Regions.size());
        count("countries", n.Countries, m.Countries.size());
        count("areas", n.Areas, m.Areas.size());
        count("cities", n.Cities, m.Cities.size());
    }

    // Compares each id with its position, which also rules out duplicates and gaps: ids 0, 2, 1
    // give a problem at entry 1 and another at entry 2. The scan goes on after the first mismatch
    // so that all are reported. An empty name is a problem but leaves the result true, because it
    // does not harm indexing.
    template <typename T>
    bool DenseIds(const char* list, const std::vector<T>& entries) {
        bool sound = true;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Id != static_cast<int>(i)) {
                Problem("{}[{}]: id {} where {} was expected (ids run from 0 in order)", list, i, entries[i].Id, i);
                sound = false;
            }
            if (entries[i].Name.empty()) Problem("{}[{}]: has no name", list, i);
        }
        return sound;
    }

    // The name is not quoted: a name too long to show is too long to log as well.
    void NameLength(const std::string& entry, const std::string& name) {
        // The limit counts bytes, not characters, so a letter that UTF-8 stores in two bytes
        // counts twice. A name of exactly kMaxNameBytes passes.
        if (name.size() > ContinentMapValidator::kMaxNameBytes)
            Problem("{}.name: {} bytes, longer than the {} a name may have", entry, name.size(),
                    ContinentMapValidator::kMaxNameBytes);
    }

    // Entries are labelled by their position and not by their Id, since this runs before the ids
    // have been checked.
    template <typename T>
    void NameLengths(const char* list, const std::vector<T>& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) NameLength(fmt::format("{}[{}]", list, i), entries[i].Name);
    }

    void CheckNames() {
        // The continent's own name is tested apart because its message starts with plain "name",
        // without the list entry that NameLength puts in front.
        if (_map.Name.size() > ContinentMapValidator::kMaxNameBytes)
            Problem("name: {} bytes, longer than the {} a name may have", _map.Name.size(), ContinentMapValidator::kMaxNameBytes);
        NameLengths("regions", _map.Regions);
        NameLengths("countries", _map.Countries);
        NameLengths("areas", _map.Areas);
        NameLengths("cities", _map.Cities);
    }

    bool CheckDenseIds() {
        bool sound = DenseIds("regions", _map.Regions);
        // The call stands before "&& sound" so that it always runs; the other way round, a fault
        // in one list would hide those in the lists after it. CheckHierarchy chains its calls in
        // the same way.
        sound = DenseIds("countries", _map.Countries) && sound;
        sound = DenseIds("areas", _map.Areas) && sound;
        sound = DenseIds("cities", _map.Cities) && sound;
        return sound;
    }

    // Each child list entry must point back to its parent, and each child must be listed exactly once.
    // Names: the parents' list ("regions"), the children's list field of a parent and the children's list
    // ("countries"), the parent field of a child ("region"), and one child and one parent ("country",
    // "region"). False when a reference points at nothing.
    struct LinkNames {
        const char* Parents;
        const char* ChildrenField;
        const char* Children;
        const char* ParentField;
        const char* Child;
        const char* Parent;
    };

    // Checks one level of the hierarchy from both ends. The first loop walks the parents' lists
    // and notes in listedBy who claimed each child; the second walks the children, looking for a
    // bad parent id or a child nobody claimed. Only an id out of range makes the result false: a
    // duplicate or a mismatched parent is reported, but every id can still be used as an index.
    // The ids of both lists must already be dense.
    template <typename Parent, typename Child, typename ChildrenOf, typename ParentOf>
    bool ParentLinks(const LinkNames& names, const std::vector<Parent>& parentList, const std::vector<Child>& childList,
                     ChildrenOf childrenOf, ParentOf parentOf) {
        const char* parents = names.Parents;
        const char* childrenField = names.ChildrenField;
        const char* children = names.Children;
        bool sound = true;
        // Holds the id of the first parent that lists each child, or -1 for none. Parent ids run
        // from 0, so -1 cannot be mistaken for one.
        std::vector<int> listedBy(childList.size(), -1);
        for (const Parent& parent : parentList) {
            const std::vector<int>& ids = childrenOf(parent);
            for (std::size_t k = 0; k < ids.size(); ++k) {
                const int child = ids[k];
                if (!InRange(child, childList)) {
                    Problem("{}[{}].{}[{}]: {} id {} is out of range (0..{})", parents, parent.Id, childrenField, k,
                            names.Child, child, static_cast<int>(childList.size()) - 1);
                    sound = false;
                    continue;
                }
                // The first parent to list a child keeps it. If region 0 lists countries 0 and 1
                // and region 1 lists 1 and 2, the second mention of country 1 is reported as
                // already listed by regions[0], and its parent field is compared with region 0
                // only. A parent that lists the same child twice ends up here as well.
                if (listedBy[child] != -1) {
                    Problem("{}[{}].{}[{}]: {} {} is already listed by {}[{}]", parents, parent.Id, childrenField, k,
                            children, child, parents, listedBy[child]);
                    continue;
                }
                listedBy[child] = parent.Id;
                if (parentOf(childList[child]) != parent.Id)
                    Problem("{}[{}].{}[{}]: {} {} names {} {} as its parent", parents, parent.Id, childrenField, k,
                            children, child, parents, parentOf(childList[child]));
            }
        }
        for (const Child& child : childList) {
            // A child whose parent id is out of range gets this problem alone, because there is no
            // parent entry to name as the one that fails to list it.
            if (!InRange(parentOf(child), parentList)) {
                Problem("{}[{}].{}: {} id {} is out of range (0..{})", children, child.Id, names.ParentField, names.Parent,
                        parentOf(child), static_cast<int>(parentList.size()) - 1);
                sound = false;
            } else if (listedBy[child.Id] == -1) {
                Problem("{}[{}]: is not listed by its parent {}[{}]", children, child.Id, parents, parentOf(child));
            }
        }
        return sound;
    }

    // Runs ParentLinks for regions to countries, countries to areas and areas to cities, then
    // reports parents without children. An empty parent does not make the result false, since it
    // holds no reference that could go wrong. The lambdas that fetch a child list spell out a
    // reference return type; without it each call would return a copy of the list.
    bool CheckHierarchy() {
        bool sound = ParentLinks({"regions", "countries", "countries", "region", "country", "region"}, _map.Regions,
                                 _map.Countries, [](const MapRegion& r) -> const std::vector<int>& { return r.Countries; },
                                 [](const MapCountry& c) { return c.Region; });
        sound = ParentLinks({"countries", "areas", "areas", "country", "area", "country"}, _map.Countries, _map.Areas,
                            [](const MapCountry& c) -> const std::vector<int>& { return c.Areas; },
                            [](const MapArea& a) { return a.Country; }) && sound;
        sound = ParentLinks({"areas", "cities", "cities", "area", "city", "area"}, _map.Areas, _map.Cities,
                            [](const MapArea& a) -> const std::vector<int>& { return a.Cities; },
                            [](const MapCity& c) { return c.Area; }) && sound;
        for (const MapArea& area : _map.Areas) {
            if (area.Cities.empty()) Problem("areas[{}].cities: the area has no city", area.Id);
        }
        for (const MapRegion& region : _map.Regions) {
            if (region.Countries.empty()) Problem("regions[{}].countries: the region has no country", region.Id);
        }
        for (const MapCountry& country : _map.Countries) {
            if (country.Areas.empty()) Problem("countries[{}].areas: the country has no area", country.Id);
        }
        return sound;
    }

    // Neighbour links must be mutual, without repeats and never to the area itself. A one-way link
    // is reported at the area that has it, so if area 3 lists 5 but 5 does not list 3, the problem
    // names areas[3]. Bad links are only reported, which is why later checks test neighbour ids
    // again before following them.
    void CheckNeighbours() {
        for (const MapArea& area : _map.Areas) {
            std::set<int> seen;
            for (std::size_t k = 0; k < area.Neighbours.size(); ++k) {
                const int other = area.Neighbours[k];
                if (!InRange(other, _map.Areas)) {
                    Problem("areas[{}].neighbours[{}]: area id {} is out of range (0..{})", area.Id, k, other,
                            static_cast<int>(_map.Areas.size()) - 1);
                    continue;
                }
                if (other == area.Id) Problem("areas[{}].neighbours[{}]: the area lists itself", area.Id, k);
                if (!seen.insert(other).second)
                    Problem("areas[{}].neighbours[{}]: area {} is listed twice", area.Id, k, other);
                const std::vector<int>& back = _map.Areas[other].Neighbours;
                if (other != area.Id && std::find(back.begin(), back.end(), area.Id) == back.end())
                    Problem("areas[{}].neighbours[{}]: area {} does not list area {} back", area.Id, k, other, area.Id);
            }
        }
    }

    // Checks that each area can be reached from the start area, then that the keys each region
    // asks for can be earned in time. Without a valid start area neither question has an answer,
    // so it stops after that one problem.
    void CheckStartAndKeys() {
        const int start = _map.StartArea;
        if (!InRange(start, _map.Areas)) {
            Problem("startArea: area id {} is out of range (0..{})", start, static_cast<int>(_map.Areas.size()) - 1);
            return;
        }
        // Every area must be reachable through neighbour links, or the money unlocks can never reach it.
        std::vector<bool> reached(_map.Areas.size(), false);
        std::queue<int> open;
        // A breadth-first search from the start area. An area is marked when it is queued, not
        // when it is taken out, so it enters the queue once at most even if several neighbours
        // lead to it.
        reached[start] = true;
        open.push(start);
        while (!open.empty()) {
            const int a = open.front();
            open.pop();
            for (int n : _map.Areas[a].Neighbours) {
                if (InRange(n, _map.Areas) && !reached[n]) {
                    reached[n] = true;
                    open.push(n);
                }
            }
        }
        for (const MapArea& area : _map.Areas) {
            if (!reached[area.Id])
                Problem("areas[{}]: cannot be reached through neighbours from the start area {}", area.Id, start);
        }

        const int startRegion = _map.RegionOfArea(start);
        if (startRegion < 0) return;  // the hierarchy problem is already reported
        for (const MapRegion& region : _map.Regions) {
            if (region.KeysToUnlock < 0)
                Problem("regions[{}].keysToUnlock: {} is negative", region.Id, region.KeysToUnlock);
        }
        // Nothing has been connected yet when the game starts, so no key could have been earned to
        // open the first region.
        if (_map.Regions[startRegion].KeysToUnlock != 0)
            Problem("regions[{}].keysToUnlock: the start area's region must need 0 keys, not {}", startRegion,
                    _map.Regions[startRegion].KeysToUnlock);

        // A key is earned per fully connected area and spent on a region. Region ids are the intended
        // unlock order, so each region must be affordable once every region before it is complete.
        long earnable = AreasInRegion(startRegion);
        long spent = 0;
        for (const MapRegion& region : _map.Regions) {
            if (region.Id == startRegion) continue;
            const int keys = region.KeysToUnlock;
            if (spent + keys > earnable)
                Problem("regions[{}].keysToUnlock: {} keys cannot be earned before it ({} left after the regions "
                        "before it)",
                        region.Id, keys, earnable - spent);
            spent += keys;
            // Added after the test above, because a region's own areas yield keys only once it is
            // open and so cannot help to pay for it.
            earnable += AreasInRegion(region.Id);
        }
    }

    // Counts through the countries' area lists. The country id is tested because this also runs
    // when the hierarchy has references out of range.
    long AreasInRegion(int regionId) const {
        long areas = 0;
        for (int c : _map.Regions[regionId].Countries) {
            if (InRange(c, _map.Countries)) areas += static_cast<long>(_map.Countries[c].Areas.size());
        }
        return areas;
    }

    void CheckGeometry() {
        if (!MapGeometry::IsSimple(_map.Coast)) Problem("coast: the outline crosses itself or has fewer than 3 points");
        for (const MapArea& area : _map.Areas) {
            // Orientation is looked at only for a simple polygon, as the sign of the area says
            // nothing useful about an outline that crosses itself. A positive signed area is
            // required, so the order of the points matters as well as the shape.
            if (!MapGeometry::IsSimple(area.Shape))
                Problem("areas[{}].shape: the polygon crosses itself or has fewer than 3 points", area.Id);
            else if (MapGeometry::SignedArea(area.Shape) <= 0.0)
                Problem("areas[{}].shape: the polygon is clockwise or flat", area.Id);
            if (!MapGeometry::Contains(area.Shape, area.UnlockButton))
                Problem("areas[{}].unlockButton: ({}, {}) is outside the area", area.Id, area.UnlockButton.X,
                        area.UnlockButton.Y);
        }
        // Blockers are named by their position in the list, as their ids are not among those
        // checked for density.
        for (std::size_t b = 0; b < _map.Blockers.size(); ++b) {
            if (!MapGeometry::IsSimple(_map.Blockers[b].Shape))
                Problem("blockers[{}].shape: the polygon crosses itself or has fewer than 3 points", b);
        }
        for (std::size_t b = 0; b < _map.CountryBorders.size(); ++b) {
            const MapBorder& border = _map.CountryBorders[b];
            if (!InRange(border.CountryA, _map.Countries) || !InRange(border.CountryB, _map.Countries))
                Problem("countryBorders[{}]: countries {} and {} are not both in range", b, border.CountryA,
                        border.CountryB);
            if (border.Points.size() < 2) Problem("countryBorders[{}].points: a border needs 2 points or more", b);
        }
        for (const MapCity& city : _map.Cities) {
            const MapPoint p = city.Position;
            // The tests on a city's position are independent, so one misplaced city can give
            // several problems: outside its area, in the sea, outside the camera bounds and on a
            // blocker. An area id out of range was already reported by the hierarchy check and is
            // passed over here.
            if (InRange(city.Area, _map.Areas) && !MapGeometry::Contains(_map.Areas[city.Area].Shape, p))
                Problem("cities[{}]: ({}, {}) is outside its area {}", city.Id, p.X, p.Y, city.Area);
            if (!MapGeometry::Contains(_map.Coast, p)) Problem("cities[{}]: ({}, {}) is in the sea", city.Id, p.X, p.Y);
            if (!MapGeometry::RectContains(_map.Camera.Bounds, p))
                Problem("cities[{}]: ({}, {}) is outside the camera bounds", city.Id, p.X, p.Y);
            for (std::size_t b = 0; b < _map.Blockers.size(); ++b) {
                if (MapGeometry::Contains(_map.Blockers[b].Shape, p))
                    Problem("cities[{}]: ({}, {}) stands on blockers[{}] ({})", city.Id, p.X, p.Y, b,
                            ToString(_map.Blockers[b].Kind));
            }
        }
        CheckCitySpacing();
    }

    void CheckCitySpacing() {
        // Sorted by x, so each city is compared only with those within the distance along x.
        const double minDistance = double(_minCityDistance) * _map.ObjectsScale;
        std::vector<int> byX(_map.Cities.size());
        for (std::size_t i = 0; i < byX.size(); ++i) byX[i] = static_cast<int>(i);
        std::sort(byX.begin(), byX.end(), [&](int a, int b) {
            return _map.Cities[a].Position.X < _map.Cities[b].Position.X;
        });
        for (std::size_t i = 0; i < byX.size(); ++i) {
            const MapCity& a = _map.Cities[byX[i]];
            for (std::size_t j = i + 1; j < byX.size(); ++j) {
                const MapCity& b = _map.Cities[byX[j]];
                // The straight distance is never less than the distance along x, and later cities
                // in the order lie at least as far right, so the rest can be skipped. With a
                // minimum of 3 and cities at x 0, 2 and 5, the city at 0 is compared with the one
                // at 2 and stops at 5. Cities exactly the minimum apart are allowed.
                if (double(b.Position.X) - a.Position.X >= minDistance) break;
                const double d = MapGeometry::Distance(a.Position, b.Position);
                if (d < minDistance)
                    Problem("cities[{}]: {:.3f} from city {}, closer than {:.3f}", std::min(a.Id, b.Id), d,
                            std::max(a.Id, b.Id), minDistance);
            }
        }
    }

    // A road is a straight line between two cities that nothing on the blocking layers may cross: not the
    // edge of its area (beyond lies another area, closed at first, or the sea) and not a lake or a
    // mountain. Within each area the cities must form one network of such lines, or some city of it can
    // never be connected and the area never completed.
    void CheckRoadsInsideAreas() {
        // Computed once, in the same order as the map's blockers, so that index b means the same
        // blocker in both lists.
        std::vector<MapRect> blockerBounds;
        for (const MapBlocker& blocker : _map.Blockers) blockerBounds.push_back(MapGeometry::Bounds(blocker.Shape));
        std::vector<const MapPolygon*> nearBlockers;
        for (const MapArea& area : _map.Areas) {
            const std::vector<int>& cities = area.Cities;
            // A single city has nothing to be joined to, and an outline that is not simple was
            // already reported by CheckGeometry.
            if (cities.size() < 2 || !MapGeometry::IsSimple(area.Shape)) continue;
            // Only a blocker that overlaps the area can stand between two of its cities.
            const MapRect box = MapGeometry::Bounds(area.Shape);
            nearBlockers.clear();
            for (std::size_t b = 0; b < _map.Blockers.size(); ++b) {
                const MapRect& r = blockerBounds[b];
                // Two boxes overlap when they do so on both axes. Boxes that merely touch count
                // too, so a blocker lying along the area's edge is still tested.
                if (r.X <= box.X + box.Width && box.X <= r.X + r.Width && r.Y <= box.Y + box.Height && box.Y <= r.Y + r.Height)
                    nearBlockers.push_back(&_map.Blockers[b].Shape);
            }
            // Flood fill from the area's first city. Here joined, open, from and to hold positions
            // in the area's city list, not city ids. With cities 7, 8 and 9, where a lake blocks 7
            // to 9 but 7 to 8 and 8 to 9 are free, 7 joins 8 and 8 then joins 9, so no direct road
            // is needed for each pair. A city that none of the joined ones can reach is reported
            // against cities[0].
            std::vector<bool> joined(cities.size(), false);
            std::vector<std::size_t> open{0};
            joined[0] = true;
            while (!open.empty()) {
                const std::size_t from = open.back();
                open.pop_back();
                for (std::size_t to = 0; to < cities.size(); ++to) {
                    if (joined[to] || !RoadFits(area, nearBlockers, _map.Cities[cities[from]].Position, _map.Cities[cities[to]].Position))
                        continue;
                    joined[to] = true;
                    open.push_back(to);
                }
            }
            for (std::size_t k = 0; k < cities.size(); ++k) {
                if (!joined[k])
                    Problem("areas[{}].cities[{}]: city {} cannot be joined by a road inside the area to city {}", area.Id,
                            k, cities[k], cities[0]);
            }
        }
    }

    // A line that touches no edge of a polygon lies wholly inside or wholly outside it. For a
    // blocker it is therefore enough to test one end for being inside. For the area no such test
    // is made, because CheckGeometry already reports a city that lies outside its area.
    static bool RoadFits(const MapArea& area, const std::vector<const MapPolygon*>& blockers, MapPoint a, MapPoint b) {
        if (MapGeometry::SegmentTouchesEdges(area.Shape, a, b)) return false;
        for (const MapPolygon* blocker : blockers) {
            if (MapGeometry::SegmentTouchesEdges(*blocker, a, b) || MapGeometry::Contains(*blocker, a)) return false;
        }
        return true;
    }

    void CheckColours() {
        for (const MapCountry& country : _map.Countries) {
            if (country.ColorKey < kMinColorKey || country.ColorKey > kMaxColorKey)
                Problem("countries[{}].colorKey: {} is out of range ({}..{})", country.Id, country.ColorKey,
                        kMinColorKey, kMaxColorKey);
        }
        // Neighbouring countries of one colour would read as one country on the map.
        std::set<std::pair<int, int>> reported;
        for (const MapArea& area : _map.Areas) {
            for (int n : area.Neighbours) {
                if (!InRange(n, _map.Areas)) continue;
                const int a = area.Country;
                const int b = _map.Areas[n].Country;
                if (a == b || !InRange(a, _map.Countries) || !InRange(b, _map.Countries)) continue;
                // The colours are compared first, so only pairs that clash are stored.
                if (_map.Countries[a].ColorKey == _map.Countries[b].ColorKey &&
                    reported.insert({std::min(a, b), std::max(a, b)}).second)
                    Problem("countries[{}].colorKey: {} is also the colour of neighbouring country {}", std::min(a, b),
                            _map.Countries[a].ColorKey, std::max(a, b));
            }
        }
        for (const MapCity& city : _map.Cities) {
            if (city.SetColor < 0 || city.SetColor > kMaxSetColor)
                Problem("cities[{}].setColor: {} is out of range (0..{})", city.Id, city.SetColor, kMaxSetColor);
            if (city.SpriteSetNum < 0) Problem("cities[{}].spriteSetNum: {} is negative", city.Id, city.SpriteSetNum);
            else if (_cityVariations && city.SetColor >= 0 && city.SetColor <= kMaxSetColor &&
                     city.SpriteSetNum >= (*_cityVariations)[static_cast<std::size_t>(city.SetColor)])
                Problem("cities[{}].spriteSetNum: variation {} is not in every city skin ({} for set colour {})", city.Id,
                        city.SpriteSetNum, (*_cityVariations)[static_cast<std::size_t>(city.SetColor)], city.SetColor);
        }
    }

    const ContinentMap& _map;
    float _minCityDistance;
    const std::optional<ContinentMapValidator::CityVariations>& _cityVariations;
    std::vector<std::string> _problems;
};

} // namespace

ContinentMapValidator::ContinentMapValidator(float minCityDistance) : _minCityDistance(minCityDistance) {}

// Returns a changed copy and leaves this validator as it was; the copy keeps the same minimum city
// distance.
ContinentMapValidator ContinentMapValidator::WithCityVariations(const CityVariations& variations) const {
    ContinentMapValidator validator = *this;
    validator._cityVariations = variations;
    return validator;
}

// Each call gets its own Checker, so nothing carries over between maps. The references it holds
// stay valid because it lives only until the end of this statement.
std::vector<std::string> ContinentMapValidator::Validate(const ContinentMap& map) const {
    return Checker(map, _minCityDistance, _cityVariations).Run();
}

// Takes the map by value so that an accepted one can be moved into the result; a refused one is
// dropped here. The caller's list is overwritten, not added to, and is left empty when the map is
// accepted.
std::optional<ValidContinentMap> ContinentMapValidator::Check(ContinentMap map, std::vector<std::string>* problems) const {
    std::vector<std::string> found = Validate(map);
    if (problems != nullptr) *problems = found;
    if (!found.empty()) return std::nullopt;
    return ValidContinentMap(std::move(map));
}

} // namespace game
