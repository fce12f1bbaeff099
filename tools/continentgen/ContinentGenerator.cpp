/*
 * Grows a random continent from a seed and returns it with its written text once the map passes
 * the validator and reads back unchanged. Builder lays a hex grid, carves one land mass, sets
 * lakes and mountains in it, splits the land into areas, groups these into countries and regions,
 * numbers all three in play order and places the cities. The steps pass their results on through
 * Builder's fields, so they only work in that order. Choices come from one shared random sequence,
 * while coast noise, corner jitter and border wander are computed from seed and position. Generate
 * starts over with a derived seed when a step or check refuses.
 */
#include "tools/continentgen/ContinentGenerator.h"

#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/map/model/ContinentMapWriter.h"
#include "game/map/model/MapGeometry.h"
#include "tools/continentgen/ContinentRandom.h"
#include "tools/continentgen/NameMaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <queue>
#include <set>

namespace game {

namespace {

// Sizes in world units, chosen for the default zoom of 5: a phone screen then shows 10 to 15 cities.
constexpr double kHexSize = 0.75;           // corner radius of a grid hex
constexpr double kCornerJitter = 0.18;      // share of kHexSize a corner may move; keeps hexes simple
// Sets the grid size and the smallest land accepted: 100 cities ask for 900 square units, about
// 616 hexes of 1.46 units each.
constexpr double kLandPerCity = 9.0;        // square units of land per city
constexpr double kCitySpacing = 1.6;        // darts closer than this to another city are refused
constexpr double kCityFromBorder = 0.45;    // keeps city circles off area outlines
constexpr double kCityFromBlocker = 0.35;
// The group sizes are applied one after the other: 100 cities ask for 25 areas, those for
// lround(25 / 3) = 8 countries, and those for lround(8 / 3) = 3 regions. Small maps are held at 3
// areas, 3 countries and 2 regions at least, as far as there are enough members to seed them.
constexpr double kCitiesPerArea = 4.0;
constexpr double kAreasPerCountry = 3.0;
constexpr double kCountriesPerRegion = 3.0;
constexpr double kScreenAspect = 9.0 / 16.0; // portrait phone, width over height
constexpr double kCameraMargin = 2.0;
constexpr float kMinZoom = 3.0f;
constexpr float kDefaultZoom = 5.0f;
constexpr int kMaxAttempts = 40;
constexpr int kColorKeys = 7;               // CountryColors 1..7
// ColorBlue and ColorLightBlue read as water: a country on the coast or a lake shore gets neither (unless
// no other colour is left), so land never looks like the sea beside it.
constexpr int kWaterLikeKeys[] = {2, 6};
constexpr int kSetColors = 5;               // SpriteSetColor 0..4
constexpr int kSpriteVariations = 3;
constexpr float kClickRadii[ContinentMap::kGradeCount] = {0.45f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f};

constexpr double kSqrt3 = 1.7320508075688772;

using VertexKey = std::pair<int, int>;  // corner on the doubled lattice: x = X * sqrt3/2 * s, y = Y * s/2

// One grid cell. X and Y are local, centred on the grid and without the origin or corner jitter;
// World turns them into map coordinates. Blocker indexes _blockers and Area is the builder's own
// area number, not the map's area id; -1 means none. A lake or mountain hex keeps Land true and
// still belongs to an area.
struct Hex {
    int Col = 0;
    int Row = 0;
    double X = 0;
    double Y = 0;
    bool Land = false;
    int Blocker = -1;
    int Area = -1;
};

struct Edge {
    VertexKey From;
    VertexKey To;
};

// Holds the working state of one attempt. Build is meant to run once per object, since steps such
// as MakeLand and MakeBlockers append to fields that start out empty.
class Builder {
public:
    Builder(const ContinentGenerator::Settings& settings, std::uint64_t seed)
        : _settings(settings), _seed(seed), _random(seed), _names(_random) {}

    // Returns nothing and fills why when the land is too small, an area has more than one outline,
    // or an area gets no city. The steps between these cannot refuse; MakeBlockers just leaves out
    // a blocker it finds no room for.
    std::optional<ContinentMap> Build(std::string& why) {
        MakeGrid();
        if (!MakeLand(why)) return std::nullopt;
        MakeBlockers();
        if (!MakeAreas(why)) return std::nullopt;
        MakeCountriesAndRegions();
        Order();
        if (!PlaceCities(why)) return std::nullopt;
        return Assemble();
    }

private:
    // --- grid -------------------------------------------------------------------------------------
    void MakeGrid() {
        const double land = kLandPerCity * _settings.Cities;
        const double aspect = _random.Range(0.8, 1.25);
        // pi * rx * ry = land, with a little extra since the noise bites into the ellipse.
        _rx = std::sqrt(land * 1.2 * aspect / 3.141592653589793);
        // The ellipse covers 1.2 times the wanted land whatever the aspect. With 100 cities and
        // aspect 1, both radii are sqrt(1080 / pi) = 18.5.
        _ry = _rx / aspect;
        const double colStep = kSqrt3 * kHexSize;
        const double rowStep = 1.5 * kHexSize;
        // The grid reaches about 1.6 radii from the centre on each side. MakeLand's formula gives
        // no land beyond sqrt(1.75) = 1.32 radii while the noise stays at or below 1, which leaves
        // a rim of sea for its flood to start from. Radii of 18.5 give 48 columns and 55 rows.
        _cols = static_cast<int>(std::ceil(3.2 * _rx / colStep)) + 2;
        _rows = static_cast<int>(std::ceil(3.2 * _ry / rowStep)) + 2;
        // Centres the grid on (0, 0). Odd rows stick out half a column, so the width between
        // outermost centres is _cols - 0.5 steps rather than _cols - 1.
        _offsetX = -0.5 * (_cols - 0.5) * colStep;
        _offsetY = -0.5 * (_rows - 1) * rowStep;
        _hexes.resize(static_cast<std::size_t>(_cols) * _rows);
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _cols; ++c) {
                Hex& h = _hexes[Index(c, r)];
                h.Col = c;
                h.Row = r;
                h.X = _offsetX + colStep * (c + 0.5 * (r & 1));
                h.Y = _offsetY + rowStep * r;
            }
        }
    }

    int Index(int c, int r) const { return r * _cols + c; }

    // Neighbour across edge i (between corners i and i + 1), or -1 off the grid.
    int Neighbour(int hex, int edge) const {
        const int c = _hexes[hex].Col;
        const int r = _hexes[hex].Row;
        const int odd = r & 1;
        // The column step depends on the row's parity because odd rows are shifted right by half a
        // hex. Across edge 0, column 4 of row 2 meets column 4 of row 3, while column 4 of row 3
        // meets column 5 of row 4. The edge order must match the corner order in Corner, or
        // outlines would be drawn along the wrong sides.
        static constexpr int kDc[2][6] = {{0, -1, -1, -1, 0, 1}, {1, 0, -1, 0, 1, 1}};
        static constexpr int kDr[6] = {1, 1, 0, -1, -1, 0};
        const int nc = c + kDc[odd][edge];
        const int nr = r + kDr[edge];
        if (nc < 0 || nc >= _cols || nr < 0 || nr >= _rows) return -1;
        return Index(nc, nr);
    }

    // Gives corner i, counter-clockwise with y upwards, as whole numbers, so hexes that share a
    // corner get exactly the same key and edges can be matched without comparing floats. Corner 0
    // of column 0, row 0 is (1, 1); so are corner 2 of column 1, row 0 and corner 4 of column 0,
    // row 1.
    VertexKey Corner(int hex, int i) const {
        const int x = 2 * _hexes[hex].Col + (_hexes[hex].Row & 1);
        const int y = 3 * _hexes[hex].Row;
        static constexpr int kDx[6] = {1, 0, -1, -1, 0, 1};
        static constexpr int kDy[6] = {1, 2, 1, -1, -2, -1};
        return {x + kDx[i], y + kDy[i]};
    }

    // The jitter is hashed from the seed and the corner key instead of drawn from _random. Each
    // call for a corner therefore gives the same point, neighbouring shapes share their vertices
    // exactly, and the number of calls does not disturb the random sequence.
    MapPoint CornerPosition(VertexKey key) const {
        const double jx = (ContinentRandom::HashUnit(_seed ^ 0x51ULL, key.first, key.second) - 0.5) * 2.0;
        const double jy = (ContinentRandom::HashUnit(_seed ^ 0x52ULL, key.first, key.second) - 0.5) * 2.0;
        const double x = _offsetX + key.first * kSqrt3 * 0.5 * kHexSize + jx * kCornerJitter * kHexSize;
        const double y = _offsetY + key.second * 0.5 * kHexSize + jy * kCornerJitter * kHexSize;
        return World(x, y);
    }

    // Adds the origin and rounds in one place, before FitsCity and OpenSpot measure anything, so
    // those tests see the coordinates that go into the map.
    MapPoint World(double x, double y) const {
        return {ContinentMapWriter::Round(static_cast<float>(x + _settings.Origin.X)),
                ContinentMapWriter::Round(static_cast<float>(y + _settings.Origin.Y))};
    }

    MapPoint HexCentre(int hex) const { return World(_hexes[hex].X, _hexes[hex].Y); }

    // --- land -------------------------------------------------------------------------------------
    bool MakeLand(std::string& why) {
        const double scale = (_rx + _ry) / 3.0;
        for (Hex& h : _hexes) {
            const double u = h.X / _rx;
            const double v = h.Y / _ry;
            const double n = ContinentRandom::Fractal(_seed ^ 0x1a2bULL, h.X / scale, h.Y / scale, 5);
            // The ellipse term is 1 at the centre, 0 on the rim and negative outside, and the
            // noise shifts it. On the rim the sign of n decides; where u * u + v * v is 1.5, a hex
            // is land only if n is above 0.67.
            h.Land = 1.0 - (u * u + v * v) + 0.75 * n > 0.0;
        }
        // Sea is what the grid's edge reaches; inland water would be a hole in the coast.
        std::vector<bool> sea(_hexes.size(), false);
        std::queue<int> open;
        for (int i = 0; i < static_cast<int>(_hexes.size()); ++i) {
            const Hex& h = _hexes[i];
            if (!h.Land && (h.Col == 0 || h.Row == 0 || h.Col == _cols - 1 || h.Row == _rows - 1)) {
                sea[i] = true;
                open.push(i);
            }
        }
        while (!open.empty()) {
            const int i = open.front();
            open.pop();
            for (int e = 0; e < 6; ++e) {
                const int n = Neighbour(i, e);
                if (n >= 0 && !sea[n] && !_hexes[n].Land) {
                    sea[n] = true;
                    open.push(n);
                }
            }
        }
        // Water the flood did not reach is enclosed, so it becomes land here. Lakes are added
        // later as blockers, which leave the coast a single ring.
        for (int i = 0; i < static_cast<int>(_hexes.size()); ++i) _hexes[i].Land = !sea[i];
        // Keep the largest land mass: islands would be areas no road can reach.
        std::vector<int> component(_hexes.size(), -1);
        int best = -1;
        std::size_t bestSize = 0;
        for (int i = 0; i < static_cast<int>(_hexes.size()); ++i) {
            if (!_hexes[i].Land || component[i] != -1) continue;
            // The start index serves as the component's label, and component doubles as the
            // visited mark, so each hex is flooded once. On equal sizes the first mass found is
            // kept.
            const std::vector<int> members = Flood(i, [&](int h) { return _hexes[h].Land; }, component, i);
            if (members.size() > bestSize) {
                bestSize = members.size();
                best = i;
            }
        }
        // The best >= 0 test matters when there is no land at all: best and every component entry
        // are then -1, and the comparison alone would turn the whole grid into land.
        for (int i = 0; i < static_cast<int>(_hexes.size()); ++i) _hexes[i].Land = component[i] == best && best >= 0;
        const double hexArea = 1.5 * kSqrt3 * kHexSize * kHexSize;
        // Accepts 60 percent of the wanted land or more. For 100 cities that is 540 square units,
        // so at least 370 hexes.
        if (bestSize * hexArea < 0.6 * kLandPerCity * _settings.Cities) {
            why = fmt::format("land too small ({} hexes)", bestSize);
            return false;
        }
        for (int i = 0; i < static_cast<int>(_hexes.size()); ++i) {
            if (_hexes[i].Land) _land.push_back(i);
        }
        return true;
    }

    // Collects the connected hexes that accept allows, breadth first, with members serving as both
    // queue and result. The loop goes by index because push_back may move the vector's storage. A
    // mark of -1 means unvisited, so tag must be something else, and the start hex is taken
    // without asking accept.
    template <typename Accept>
    std::vector<int> Flood(int start, Accept accept, std::vector<int>& mark, int tag) const {
        std::vector<int> members{start};
        mark[start] = tag;
        for (std::size_t k = 0; k < members.size(); ++k) {
            for (int e = 0; e < 6; ++e) {
                const int n = Neighbour(members[k], e);
                if (n >= 0 && mark[n] == -1 && accept(n)) {
                    mark[n] = tag;
                    members.push_back(n);
                }
            }
        }
        return members;
    }

    int SeaDistance(int hex) const {
        // 0 on a coast hex, 1 one hex inland, 2 for anything deeper (all the callers need).
        for (int e = 0; e < 6; ++e) {
            const int n = Neighbour(hex, e);
            if (n < 0 || !_hexes[n].Land) return 0;
        }
        for (int e = 0; e < 6; ++e) {
            // n is a valid index here, since the first loop returned if any neighbour was off the
            // grid.
            const int n = Neighbour(hex, e);
            for (int f = 0; f < 6; ++f) {
                const int m = Neighbour(n, f);
                if (m < 0 || !_hexes[m].Land) return 1;
            }
        }
        return 2;
    }

    // --- lakes and mountains ----------------------------------------------------------------------
    void MakeBlockers() {
        // 100 cities ask for 2 lakes and 1 mountain, 30 cities for 1 lake and no mountain.
        const int lakes = std::max(1, _settings.Cities / 50);
        const int mountains = _settings.Cities / 70;
        for (int b = 0; b < lakes + mountains; ++b) {
            const BlockerKind kind = b < lakes ? BlockerKind::Lake : BlockerKind::Mountain;
            // Asks for 2 to 5 hexes. Growth stops after size * 4 tries, so a cramped cluster may
            // end up smaller, even a single hex.
            const int size = 2 + _random.Below(4);
            for (int tries = 0; tries < 30; ++tries) {
                const int start = _land[_random.Below(static_cast<int>(_land.size()))];
                if (!FreeForBlocker(start)) continue;
                std::vector<int> cluster{start};
                // The index is claimed before the blocker exists: growth and outline need it to
                // tell this cluster from others. It becomes valid when the shape is pushed below.
                // If the cluster is given up, its hexes must go back to -1, because the next
                // cluster takes the same index.
                _hexes[start].Blocker = static_cast<int>(_blockers.size());
                for (int grow = 0; grow < size * 4 && static_cast<int>(cluster.size()) < size; ++grow) {
                    const int from = cluster[_random.Below(static_cast<int>(cluster.size()))];
                    const int n = Neighbour(from, _random.Below(6));
                    if (n >= 0 && _hexes[n].Blocker == -1 && FreeForBlocker(n, _hexes[start].Blocker)) {
                        _hexes[n].Blocker = _hexes[start].Blocker;
                        cluster.push_back(n);
                    }
                }
                std::vector<MapPolygon> loops = Outline(cluster, [&](int h) { return _hexes[h].Blocker == _hexes[start].Blocker; });
                if (loops.size() != 1) {
                    for (int h : cluster) _hexes[h].Blocker = -1;
                    continue;
                }
                _blockers.push_back({kind, std::move(loops[0])});
                break;
            }
        }
    }

    // Inland, and not touching another blocker, so every blocker is one simple shape.
    bool FreeForBlocker(int hex, int own = -1) const {
        // Requiring a sea distance of 2 keeps at least two land hexes between a blocker and the
        // sea. own lets a growing cluster touch itself; with the default -1 any neighbouring
        // blocker refuses the hex.
        if (!_hexes[hex].Land || _hexes[hex].Blocker != -1 || SeaDistance(hex) < 2) return false;
        for (int e = 0; e < 6; ++e) {
            const int n = Neighbour(hex, e);
            if (n >= 0 && _hexes[n].Blocker != -1 && _hexes[n].Blocker != own) return false;
        }
        return true;
    }

    // Boundary rings of a hex set, counter-clockwise for the outside, clockwise for holes.
    template <typename Inside>
    std::vector<MapPolygon> Outline(const std::vector<int>& members, Inside inside) const {
        std::map<VertexKey, VertexKey> next;
        for (int h : members) {
            for (int e = 0; e < 6; ++e) {
                const int n = Neighbour(h, e);
                // Keeps only edges whose other side is outside the set, each running from its
                // first corner to the next with the inside on its left. Three hexes meet at a
                // corner, so at most one such edge leaves it and a plain map is enough. One hex
                // gives 6 edges; two joined hexes give 10, because the shared edge drops out from
                // both sides.
                if (n < 0 || !inside(n)) next[Corner(h, e)] = Corner(h, (e + 1) % 6);
            }
        }
        std::vector<MapPolygon> loops;
        while (!next.empty()) {
            MapPolygon loop;
            // Keys sort by x first, so for a connected set the first ring starts at its leftmost
            // corner and is the outer one. AssembleContinent relies on this when it takes the
            // front ring as the coast. The first point is not repeated at the end of a ring.
            const VertexKey start = next.begin()->first;
            VertexKey at = start;
            do {
                loop.push_back(CornerPosition(at));
                const auto it = next.find(at);
                if (it == next.end()) return {};  // cannot happen on a hex grid; refuse rather than loop
                at = it->second;
                next.erase(it);
            } while (at != start);
            loops.push_back(std::move(loop));
        }
        return loops;
    }

    // --- areas ------------------------------------------------------------------------------------
    bool MakeAreas(std::string& why) {
        const int areaCount = std::max(3, static_cast<int>(std::lround(_settings.Cities / kCitiesPerArea)));
        std::vector<int> seeds = FarthestPoints(_land, areaCount, [&](int h) { return MapPoint{float(_hexes[h].X), float(_hexes[h].Y)}; });
        // Grow all areas at once over weighted land, so borders wander but each area stays in one piece.
        using Item = std::tuple<double, long, int, int>;
        // A min-heap on cost. The running order number settles equal costs by push order, so hex
        // and area numbers never decide.
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        long order = 0;
        for (int a = 0; a < static_cast<int>(seeds.size()); ++a) open.emplace(0.0, order++, seeds[a], a);
        while (!open.empty()) {
            const auto [cost, tie, hex, area] = open.top();
            open.pop();
            (void)tie;
            // A hex can be queued from several sides. The first entry to come out is the cheapest
            // and claims it; later ones are dropped. Since a hex is queued only by a neighbour
            // already claimed for the same area, areas grow connected.
            if (_hexes[hex].Area != -1) continue;
            _hexes[hex].Area = area;
            for (int e = 0; e < 6; ++e) {
                const int n = Neighbour(hex, e);
                if (n < 0 || !_hexes[n].Land || _hexes[n].Area != -1) continue;
                // Entering a hex costs 1 to 2.2 for a hash between 0 and 1, and the cost belongs
                // to the hex entered, so it is the same for every area that competes for it.
                const double step = 1.0 + 1.2 * ContinentRandom::HashUnit(_seed ^ 0x77ULL, _hexes[n].Col, _hexes[n].Row);
                open.emplace(cost + step, order++, n, area);
            }
        }
        _areaCount = static_cast<int>(seeds.size());
        // An area closed inside another has no coast of its own to read as a place; fold it in.
        for (int pass = 0; pass < 8; ++pass) {
            bool merged = false;
            for (int a = 0; a < _areaCount; ++a) {
                std::set<int> around = AreaNeighbours(a);
                // An area already folded away owns no hexes, so it has no neighbours and is not
                // picked again. Folding can leave another area with a single neighbour, hence the
                // repeated passes. If an area still encloses others afterwards, it has more than
                // one outline and the check below ends the attempt.
                if (around.size() == 1 && !TouchesSea(a)) {
                    for (Hex& h : _hexes) {
                        if (h.Area == a) h.Area = *around.begin();
                    }
                    merged = true;
                }
            }
            if (!merged) break;
        }
        // Renumber without the folded areas.
        std::vector<int> remap(_areaCount, -1);
        int count = 0;
        for (int h : _land) {
            // New numbers are handed out in the order areas first appear in _land, which closes
            // the gaps. A folded area keeps -1 in remap, which is never read because no hex
            // carries its number any more.
            if (remap[_hexes[h].Area] == -1) remap[_hexes[h].Area] = count++;
        }
        for (int h : _land) _hexes[h].Area = remap[_hexes[h].Area];
        _areaCount = count;
        _areaHexes.assign(_areaCount, {});
        for (int h : _land) _areaHexes[_hexes[h].Area].push_back(h);
        _areaShapes.assign(_areaCount, {});
        for (int a = 0; a < _areaCount; ++a) {
            std::vector<MapPolygon> loops = Outline(_areaHexes[a], [&](int h) { return _hexes[h].Area == a; });
            if (loops.size() != 1) {
                why = fmt::format("area {} has {} outlines", a, loops.size());
                return false;
            }
            _areaShapes[a] = std::move(loops[0]);
        }
        _areaNeighbours.assign(_areaCount, {});
        for (int a = 0; a < _areaCount; ++a) {
            const std::set<int> around = AreaNeighbours(a);
            _areaNeighbours[a].assign(around.begin(), around.end());
        }
        _areaCentres.assign(_areaCount, {});
        for (int a = 0; a < _areaCount; ++a) {
            double x = 0, y = 0;
            for (int h : _areaHexes[a]) {
                x += _hexes[h].X;
                y += _hexes[h].Y;
            }
            // The plain mean of the hex centres, in local coordinates. It serves to measure
            // distances between areas and may lie outside a bent area, so nothing is placed there.
            // Every area has a hex, since the count was taken from _land.
            _areaCentres[a] = {float(x / _areaHexes[a].size()), float(y / _areaHexes[a].size())};
        }
        return true;
    }

    // Works from the hexes' current Area values, so it stays correct between folding passes. The
    // set returns neighbours in ascending order, which keeps later walks over them repeatable.
    std::set<int> AreaNeighbours(int area) const {
        std::set<int> around;
        for (int h : _land) {
            if (_hexes[h].Area != area) continue;
            for (int e = 0; e < 6; ++e) {
                const int n = Neighbour(h, e);
                if (n >= 0 && _hexes[n].Land && _hexes[n].Area != area && _hexes[n].Area >= 0) around.insert(_hexes[n].Area);
            }
        }
        return around;
    }

    // Looks only at sea: lake hexes are still Land, so a lake shore does not save an enclosed area
    // from being folded.
    bool TouchesSea(int area) const {
        for (int h : _land) {
            if (_hexes[h].Area == area && SeaDistance(h) == 0) return true;
        }
        return false;
    }

    // Greedy farthest-point choice: an even spread of seeds without a grid look.
    template <typename PositionOf>
    std::vector<int> FarthestPoints(const std::vector<int>& items, int count, PositionOf positionOf) {
        std::vector<int> chosen;
        if (items.empty()) return chosen;
        count = std::min<int>(count, static_cast<int>(items.size()));
        // Holds each item's squared distance to its closest chosen item, which is enough for
        // comparing. For items at 0, 1, 5 and 10 on a line with 1 drawn first, the values are 1,
        // 0, 16 and 81, so 10 is next; then they are 1, 0, 16 and 0, so 5 follows. A chosen item
        // stands at 0, so it is not picked again while another lies apart from the chosen ones.
        std::vector<double> nearest(items.size(), HUGE_VAL);
        int pick = _random.Below(static_cast<int>(items.size()));
        for (int k = 0; k < count; ++k) {
            chosen.push_back(items[pick]);
            const MapPoint p = positionOf(items[pick]);
            int best = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const MapPoint q = positionOf(items[i]);
                const double d = (double(p.X) - q.X) * (double(p.X) - q.X) + (double(p.Y) - q.Y) * (double(p.Y) - q.Y);
                nearest[i] = std::min(nearest[i], d);
                if (nearest[i] > nearest[best]) best = static_cast<int>(i);
            }
            pick = best;
        }
        return chosen;
    }

    // --- countries and regions --------------------------------------------------------------------
    // Groups the nodes of a graph into connected parts grown from far-apart seeds.
    std::vector<int> Group(int nodes, const std::vector<std::vector<int>>& links, const std::vector<MapPoint>& centres,
                           int groups) {
        std::vector<int> all(nodes);
        std::iota(all.begin(), all.end(), 0);
        const std::vector<int> seeds = FarthestPoints(all, groups, [&](int n) { return centres[n]; });
        // Same growth as in MakeAreas, with the distance between centres as the cost. The links
        // must form one connected graph: a node no seed can reach would keep -1, and GroupLinks
        // and GroupCentres use the owner as an index. Areas meet this because the land is a single
        // mass.
        std::vector<int> owner(nodes, -1);
        using Item = std::tuple<double, long, int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        long order = 0;
        for (int g = 0; g < static_cast<int>(seeds.size()); ++g) open.emplace(0.0, order++, seeds[g], g);
        while (!open.empty()) {
            const auto [cost, tie, node, group] = open.top();
            open.pop();
            (void)tie;
            if (owner[node] != -1) continue;
            owner[node] = group;
            for (int n : links[node]) {
                if (owner[n] == -1) open.emplace(cost + MapGeometry::Distance(centres[node], centres[n]), order++, n, group);
            }
        }
        return owner;
    }

    // Two groups are linked when any of their members are. With links 0-1 and 1-2 and owners 0, 0,
    // 1, group 0 links to 1 and group 1 to 0; the link inside group 0 is dropped.
    static std::vector<std::vector<int>> GroupLinks(const std::vector<std::vector<int>>& links, const std::vector<int>& owner,
                                                    int groups) {
        std::vector<std::set<int>> sets(groups);
        for (std::size_t a = 0; a < links.size(); ++a) {
            for (int b : links[a]) {
                if (owner[a] != owner[b]) sets[owner[a]].insert(owner[b]);
            }
        }
        std::vector<std::vector<int>> out(groups);
        for (int g = 0; g < groups; ++g) out[g].assign(sets[g].begin(), sets[g].end());
        return out;
    }

    // Averages the members' centres without weighing them by size. Each group needs a member, or
    // the division is by zero.
    static std::vector<MapPoint> GroupCentres(const std::vector<MapPoint>& centres, const std::vector<int>& owner, int groups) {
        std::vector<double> x(groups, 0), y(groups, 0), n(groups, 0);
        for (std::size_t i = 0; i < owner.size(); ++i) {
            x[owner[i]] += centres[i].X;
            y[owner[i]] += centres[i].Y;
            n[owner[i]] += 1;
        }
        std::vector<MapPoint> out(groups);
        for (int g = 0; g < groups; ++g) out[g] = {float(x[g] / n[g]), float(y[g] / n[g])};
        return out;
    }

    void MakeCountriesAndRegions() {
        _countryCount = std::max(3, static_cast<int>(std::lround(_areaCount / kAreasPerCountry)));
        _areaCountry = Group(_areaCount, _areaNeighbours, _areaCentres, _countryCount);
        // Counted again because FarthestPoints cannot choose more seeds than there are nodes:
        // asking for 3 countries among 2 areas gives 2.
        _countryCount = 1 + *std::max_element(_areaCountry.begin(), _areaCountry.end());
        _countryLinks = GroupLinks(_areaNeighbours, _areaCountry, _countryCount);
        _countryCentres = GroupCentres(_areaCentres, _areaCountry, _countryCount);
        _regionCount = std::max(2, static_cast<int>(std::lround(_countryCount / kCountriesPerRegion)));
        _countryRegion = Group(_countryCount, _countryLinks, _countryCentres, _regionCount);
        _regionCount = 1 + *std::max_element(_countryRegion.begin(), _countryRegion.end());
    }

    // --- ids in play order ------------------------------------------------------------------------
    void Order() {
        // The start area sits on the coast at a random side, so the player spreads across the continent.
        static constexpr double kSides[8][2] = {{1, 0}, {0.707, 0.707}, {0, 1}, {-0.707, 0.707},
                                                {-1, 0}, {-0.707, -0.707}, {0, -1}, {0.707, -0.707}};
        const int side = _random.Below(8);
        int extreme = _land[0];
        for (int h : _land) {
            // The largest dot product with the chosen direction is the land hex farthest that way,
            // which is bound to lie on the coast.
            const double d = _hexes[h].X * kSides[side][0] + _hexes[h].Y * kSides[side][1];
            if (d > _hexes[extreme].X * kSides[side][0] + _hexes[extreme].Y * kSides[side][1]) extreme = h;
        }
        const int start = _hexes[extreme].Area;
        // Travel distance from the start area over neighbour links.
        std::vector<double> distance(_areaCount, HUGE_VAL);
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        distance[start] = 0;
        open.emplace(0.0, start);
        while (!open.empty()) {
            const auto [d, a] = open.top();
            open.pop();
            // Entries are not removed when a shorter way is found, so an outdated one is
            // recognised by its larger distance and skipped.
            if (d > distance[a]) continue;
            for (int n : _areaNeighbours[a]) {
                const double nd = d + MapGeometry::Distance(_areaCentres[a], _areaCentres[n]);
                if (nd < distance[n]) {
                    distance[n] = nd;
                    open.emplace(nd, n);
                }
            }
        }
        // A country or region counts as being as near as its nearest area. The start area has
        // distance 0, which puts its region, its country and the area itself first; StartArea = 0
        // in AssembleContinent builds on that.
        std::vector<double> countryKey(_countryCount, HUGE_VAL), regionKey(_regionCount, HUGE_VAL);
        for (int a = 0; a < _areaCount; ++a) {
            countryKey[_areaCountry[a]] = std::min(countryKey[_areaCountry[a]], distance[a]);
            regionKey[_countryRegion[_areaCountry[a]]] = std::min(regionKey[_countryRegion[_areaCountry[a]]], distance[a]);
        }
        _regionOrder = SortedBy(regionKey);
        const std::vector<int> regionRank = Rank(_regionOrder);
        std::vector<int> countries(_countryCount);
        std::iota(countries.begin(), countries.end(), 0);
        // Region rank comes before distance, so the countries of a region get consecutive ids.
        // Pairs (1, 4), (0, 9) and (0, 0) sort as (0, 0), (0, 9), (1, 4). Areas are sorted below
        // in the same way within their countries.
        std::stable_sort(countries.begin(), countries.end(), [&](int a, int b) {
            return std::make_pair(regionRank[_countryRegion[a]], countryKey[a]) <
                   std::make_pair(regionRank[_countryRegion[b]], countryKey[b]);
        });
        _countryOrder = countries;
        const std::vector<int> countryRank = Rank(_countryOrder);
        std::vector<int> areas(_areaCount);
        std::iota(areas.begin(), areas.end(), 0);
        std::stable_sort(areas.begin(), areas.end(), [&](int a, int b) {
            return std::make_pair(countryRank[_areaCountry[a]], distance[a]) <
                   std::make_pair(countryRank[_areaCountry[b]], distance[b]);
        });
        _areaOrder = areas;
        _areaRank = Rank(_areaOrder);
        _countryRank = countryRank;
        _regionRank = regionRank;
    }

    static std::vector<int> SortedBy(const std::vector<double>& key) {
        std::vector<int> order(key.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[a] < key[b]; });
        return order;
    }

    // Inverts an order: order lists builder numbers by place, rank gives the place of a builder
    // number. Order 2, 0, 1 becomes rank 1, 2, 0. The input must hold each number from 0 to size -
    // 1 once.
    static std::vector<int> Rank(const std::vector<int>& order) {
        std::vector<int> rank(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i);
        return rank;
    }

    // --- cities -----------------------------------------------------------------------------------
    bool PlaceCities(std::string& why) {
        std::vector<std::vector<int>> freeHexes(_areaCount);
        std::size_t totalFree = 0;
        for (int a = 0; a < _areaCount; ++a) {
            for (int h : _areaHexes[a]) {
                if (_hexes[h].Blocker == -1) freeHexes[a].push_back(h);
            }
            totalFree += freeHexes[a].size();
        }
        // Share the cities out by free land, at least one each (largest remainders get the rest).
        std::vector<int> target(_areaCount, 1);
        int given = _areaCount;
        std::vector<std::pair<double, int>> remainders;
        for (int a = 0; a < _areaCount; ++a) {
            const double share = double(_settings.Cities) * freeHexes[a].size() / totalFree;
            // The floor of one city can push the total above the wanted number when many areas are
            // tiny; the loop below then adds nothing.
            const int whole = std::max(1, static_cast<int>(share));
            given += whole - 1;
            target[a] = whole;
            remainders.emplace_back(-(share - whole), a);
        }
        std::stable_sort(remainders.begin(), remainders.end());
        // Remainders are negated so that the ascending sort puts the largest first, and areas
        // lifted to one city go last. For 10 cities on 45, 35 and 20 free hexes the shares are
        // 4.5, 3.5 and 2: the whole parts give 9, and the first area wins the tie for the tenth.
        for (std::size_t k = 0; given < _settings.Cities && k < remainders.size(); ++k, ++given) ++target[remainders[k].second];

        _areaCities.assign(_areaCount, {});
        // The first pass aims at each area's target. The second makes up for areas that ran out of
        // room by trying for one more city per area, in play order, until the total is reached.
        // The total may still fall short; only an area without a city ends the attempt.
        for (int pass = 0; pass < 2; ++pass) {
            for (int rank = 0; rank < _areaCount; ++rank) {
                const int a = _areaOrder[rank];
                const int want = pass == 0 ? target[a] : static_cast<int>(_areaCities[a].size()) + 1;
                if (pass == 1 && static_cast<int>(_positions.size()) >= _settings.Cities) break;
                for (int tries = 0; tries < 60 * want && static_cast<int>(_areaCities[a].size()) < want; ++tries) {
                    const int h = freeHexes[a][_random.Below(static_cast<int>(freeHexes[a].size()))];
                    // A dart lands up to 0.375 units from the hex centre on each axis, so it may
                    // leave the area or come close to a blocker. FitsCity decides on the rounded
                    // point.
                    const double x = _hexes[h].X + _random.Range(-0.5, 0.5) * kHexSize;
                    const double y = _hexes[h].Y + _random.Range(-0.5, 0.5) * kHexSize;
                    const MapPoint p = World(x, y);
                    if (!FitsCity(a, p)) continue;
                    _areaCities[a].push_back(static_cast<int>(_positions.size()));
                    _positions.push_back(p);
                }
            }
        }
        for (int a = 0; a < _areaCount; ++a) {
            if (_areaCities[a].empty()) {
                why = fmt::format("area {} got no city", a);
                return false;
            }
        }
        return true;
    }

    // Contains is needed besides the edge distance, as a point well outside the outline is also
    // far from its edges. Spacing is tested against all cities placed so far, including those of
    // neighbouring areas.
    bool FitsCity(int area, MapPoint p) const {
        const MapPolygon& shape = _areaShapes[area];
        if (!MapGeometry::Contains(shape, p) || MapGeometry::DistanceToEdges(shape, p) < kCityFromBorder) return false;
        for (const MapBlocker& b : _blockers) {
            if (MapGeometry::Contains(b.Shape, p) || MapGeometry::DistanceToEdges(b.Shape, p) < kCityFromBlocker) return false;
        }
        for (const MapPoint& q : _positions) {
            if (MapGeometry::Distance(p, q) < kCitySpacing) return false;
        }
        return true;
    }

    // The point of the area farthest from its cities and its outline, among hex centres.
    MapPoint OpenSpot(int area, const std::vector<MapPoint>& avoid) const {
        // The first hex's centre is the answer when no free hex centre lies inside the jittered
        // outline.
        MapPoint best = HexCentre(_areaHexes[area][0]);
        double bestScore = -HUGE_VAL;
        for (int h : _areaHexes[area]) {
            if (_hexes[h].Blocker != -1) continue;
            const MapPoint p = HexCentre(h);
            if (!MapGeometry::Contains(_areaShapes[area], p)) continue;
            // The score is the smaller of twice the edge distance and the distance to the nearest
            // point to avoid, so the outline may be half as near as a city. A spot 0.6 from the
            // outline and 1.5 from a city scores 1.2 and beats one at 0.9 and 1.0, which scores
            // 1.0.
            double score = 2.0 * MapGeometry::DistanceToEdges(_areaShapes[area], p);
            for (const MapPoint& q : avoid) score = std::min(score, MapGeometry::Distance(p, q));
            if (score > bestScore) {
                bestScore = score;
                best = p;
            }
        }
        return best;
    }

    // --- the map ----------------------------------------------------------------------------------
    // The map from the grid's results, in the order the random draws were made when the shipped maps
    // were generated (names, cities, decoration, then colours): reordering them would change every map.
    ContinentMap Assemble() {
        ContinentMap m;
        AssembleContinent(m);
        AssembleRegionsAndCountries(m);
        for (int id = 0; id < _areaCount; ++id) AssembleArea(m, id);
        // The calls from here on read what AssembleArea wrote: region buttons need the areas'
        // unlock buttons, prices the countries' area lists, and colours the neighbour ids.
        PlaceRegionButtons(m);
        PriceRegions(m);
        ColourCountries(m);
        m.CountryBorders = Borders();
        m.Counts = {static_cast<int>(m.Regions.size()), static_cast<int>(m.Countries.size()),
                    static_cast<int>(m.Areas.size()), static_cast<int>(m.Cities.size())};
        MakeCamera(m);
        return m;
    }

    void AssembleContinent(ContinentMap& m) {
        m.Id = _settings.Id;
        m.Name = _names.Continent();
        std::string key = m.Name;
        // The cast to unsigned char is required because tolower is undefined for negative values
        // other than EOF.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        m.LocalizedNameKey = "continent." + key;
        m.ComingSoon = _settings.ComingSoon;
        m.ObjectsScale = 1.0f;
        m.StartArea = 0;
        std::copy(std::begin(kClickRadii), std::end(kClickRadii), m.ClickRadiusByGrade.begin());
        // Records the seed from the settings, not the derived seed of this attempt. Running
        // Generate with the recorded values repeats the same failed attempts and arrives at the
        // same map.
        m.Generator = {true, _settings.Seed, _settings.Cities};
        std::vector<MapPolygon> coast = Outline(_land, [&](int h) { return _hexes[h].Land; });
        if (!coast.empty()) m.Coast = std::move(coast.front());  // one ring: the land has no holes
        m.Blockers = _blockers;
    }

    void AssembleRegionsAndCountries(ContinentMap& m) {
        m.Regions.resize(_regionCount);
        m.Countries.resize(_countryCount);
        m.Areas.resize(_areaCount);
        for (int r = 0; r < _regionCount; ++r) {
            m.Regions[r].Id = r;
            m.Regions[r].Name = _names.Region();
        }
        for (int c = 0; c < _countryCount; ++c) {
            MapCountry& country = m.Countries[c];
            country.Id = c;
            country.Name = _names.Country();
            // Goes from map id to builder number, to the builder's region, to the region's map id.
            // Map ids are places in play order, so skipping either translation would link the
            // wrong region.
            country.Region = _regionRank[_countryRegion[_countryOrder[c]]];
            m.Regions[country.Region].Countries.push_back(c);
        }
    }

    // Area id (its place in the play order) with its cities, unlock button and decoration.
    void AssembleArea(ContinentMap& m, int id) {
        const int a = _areaOrder[id];
        MapArea& area = m.Areas[id];
        area.Id = id;
        area.Name = _names.Area();
        area.Country = _countryRank[_areaCountry[a]];
        area.Shape = _areaShapes[a];
        // The neighbour list is ascending in builder numbers, and translating to map ids breaks
        // that order, hence the sort.
        for (int n : _areaNeighbours[a]) area.Neighbours.push_back(_areaRank[n]);
        std::sort(area.Neighbours.begin(), area.Neighbours.end());
        m.Countries[area.Country].Areas.push_back(id);
        for (int city : _areaCities[a]) {
            MapCity c;
            c.Id = static_cast<int>(m.Cities.size());
            c.Name = _names.City();
            c.Area = id;
            c.Position = _positions[city];
            c.SetColor = _random.Below(kSetColors);
            c.SpriteSetNum = _random.Below(kSpriteVariations);
            area.Cities.push_back(c.Id);
            m.Cities.push_back(c);
        }
        // Filled step by step: cities first, then the unlock button, then each decoration, so
        // every OpenSpot call keeps away from what is already there.
        std::vector<MapPoint> avoid;
        for (int city : _areaCities[a]) avoid.push_back(_positions[city]);
        area.UnlockButton = OpenSpot(a, avoid);
        avoid.push_back(area.UnlockButton);
        const int decor = 1 + _random.Below(3);
        for (int k = 0; k < decor; ++k) {
            const MapPoint spot = OpenSpot(a, avoid);
            // The best spot left being this close to the button means the area is full, so the
            // remaining decorations are dropped.
            if (MapGeometry::Distance(spot, area.UnlockButton) < 0.8) break;
            area.Decor.push_back({_random.Below(3) == 0 ? "hill" : "tree", spot});
            avoid.push_back(spot);
        }
    }

    // Each region's key button stands at its most central area's unlock button.
    static void PlaceRegionButtons(ContinentMap& m) {
        for (MapRegion& region : m.Regions) {
            double x = 0, y = 0, n = 0;
            for (int c : region.Countries)
                for (int a : m.Countries[c].Areas) {
                    x += m.Areas[a].UnlockButton.X;
                    y += m.Areas[a].UnlockButton.Y;
                    n += 1;
                }
            // The mean point may fall into the sea or another region, so the button goes to the
            // nearest real unlock button. On equal distances the first area visited wins.
            const MapPoint centre{float(x / n), float(y / n)};
            double best = HUGE_VAL;
            for (int c : region.Countries)
                for (int a : m.Countries[c].Areas) {
                    const double d = MapGeometry::Distance(centre, m.Areas[a].UnlockButton);
                    if (d < best) {
                        best = d;
                        region.UnlockButton = m.Areas[a].UnlockButton;
                    }
                }
        }
    }

    // Region k (in unlock order) needs k + 1 keys, never more than the regions before it can pay.
    static void PriceRegions(ContinentMap& m) {
        long earnable = 0;
        long spent = 0;
        for (MapRegion& region : m.Regions) {
            if (region.Id == 0) {
                region.KeysToUnlock = 0;
            } else {
                // With regions of 9, 6 and 8 areas and one key counted per area, the prices are 0,
                // 2 and 3. If the first region had a single area, the second would cost 1. Each
                // price is capped at what is left, so earnable - spent never drops below 0 and the
                // clamp's limits stay in order.
                region.KeysToUnlock = static_cast<int>(std::clamp<long>(region.Id + 1, 0, earnable - spent));
                spent += region.KeysToUnlock;
            }
            for (int c : region.Countries) earnable += static_cast<long>(m.Countries[c].Areas.size());
        }
    }

    // Smallest-last order: a planar graph then never needs more than 6 of the 7 colours.
    void ColourCountries(ContinentMap& m) {
        const int n = static_cast<int>(m.Countries.size());
        std::vector<std::set<int>> links(n);
        for (const MapArea& a : m.Areas)
            for (int b : a.Neighbours)
                if (m.Areas[b].Country != a.Country) links[a.Country].insert(m.Areas[b].Country);
        std::vector<int> degree(n);
        std::vector<bool> removed(n, false);
        for (int i = 0; i < n; ++i) degree[i] = static_cast<int>(links[i].size());
        std::vector<int> order;
        for (int k = 0; k < n; ++k) {
            int pick = -1;
            // Takes the remaining country with the fewest remaining neighbours, the lowest id on
            // ties. Degrees of countries already removed are lowered too, but are not read again.
            for (int i = 0; i < n; ++i)
                if (!removed[i] && (pick == -1 || degree[i] < degree[pick])) pick = i;
            removed[pick] = true;
            order.push_back(pick);
            for (int j : links[pick]) --degree[j];
        }
        std::vector<bool> byWater(n, false);
        for (int h : _land) {
            const int country = _countryRank[_areaCountry[_hexes[h].Area]];
            // The loop must stop at the first hit, because the assignment below would overwrite
            // true with the result of the next edge. Mountains do not count as water.
            for (int e = 0; e < 6 && !byWater[country]; ++e) {
                const int next = Neighbour(h, e);
                const bool lake = next >= 0 && _hexes[next].Blocker >= 0 && _blockers[_hexes[next].Blocker].Kind == BlockerKind::Lake;
                byWater[country] = next < 0 || !_hexes[next].Land || lake;
            }
        }
        std::vector<int> colour(n, 0);
        // Going backwards, the only coloured neighbours are those that remained when this country
        // was picked. In a planar graph that is at most 5, so at least 2 of the 7 keys are free.
        // All 5 dry keys may be taken, though, and then a water-like one is used.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            std::vector<int> free, dry;
            for (int c = 1; c <= kColorKeys; ++c) {
                bool taken = false;
                for (int j : links[*it]) taken = taken || colour[j] == c;
                if (taken) continue;
                free.push_back(c);
                if (std::find(std::begin(kWaterLikeKeys), std::end(kWaterLikeKeys), c) == std::end(kWaterLikeKeys)) dry.push_back(c);
            }
            const std::vector<int>& choice = byWater[*it] && !dry.empty() ? dry : free;
            colour[*it] = choice.empty() ? 1 : choice[_random.Below(static_cast<int>(choice.size()))];
        }
        for (int i = 0; i < n; ++i) m.Countries[i].ColorKey = colour[i];
    }

    std::vector<MapBorder> Borders() const {
        // Undirected hex edges between two countries, chained into lines per pair of countries.
        std::map<std::pair<int, int>, std::multimap<VertexKey, VertexKey>> pairs;
        for (int h : _land) {
            const int ca = _countryRank[_areaCountry[_hexes[h].Area]];
            for (int e = 0; e < 6; ++e) {
                const int n = Neighbour(h, e);
                if (n < 0 || !_hexes[n].Land) continue;
                const int cb = _countryRank[_areaCountry[_hexes[n].Area]];
                if (ca >= cb) continue;  // each edge once, from the lower country's side
                const VertexKey a = Corner(h, e);
                const VertexKey b = Corner(h, (e + 1) % 6);
                // Stored in both directions so a line can be walked from either end. Three hexes
                // meet at a corner, so a corner has at most two edges of the same country pair,
                // and every chain is a plain line or a ring.
                pairs[{ca, cb}].emplace(a, b);
                pairs[{ca, cb}].emplace(b, a);
            }
        }
        std::vector<MapBorder> borders;
        for (auto& [countries, links] : pairs) {
            while (!links.empty()) {
                // Start at a line's end when there is one, so a line is not cut in two.
                VertexKey start = links.begin()->first;
                for (const auto& [v, w] : links)
                    if (links.count(v) == 1) {
                        start = v;
                        break;
                    }
                MapBorder border{countries.first, countries.second, {CornerPosition(start)}};
                VertexKey at = start;
                for (;;) {
                    const auto it = links.find(at);
                    if (it == links.end()) break;
                    const VertexKey to = it->second;
                    links.erase(it);
                    // Removes the same edge in the other direction, or the walk would turn
                    // straight back. Three edges in a row thus give one border of four points.
                    for (auto back = links.lower_bound(to); back != links.end() && back->first == to; ++back)
                        if (back->second == at) {
                            links.erase(back);
                            break;
                        }
                    border.Points.push_back(CornerPosition(to));
                    at = to;
                }
                borders.push_back(std::move(border));
            }
        }
        return borders;
    }

    void MakeCamera(ContinentMap& m) const {
        const MapRect land = MapGeometry::Bounds(m.Coast);
        const double width = land.Width + 2 * kCameraMargin;
        const double height = land.Height + 2 * kCameraMargin;
        // The zoom that shows the whole continent on a portrait screen.
        const double fit = std::max(height / 2.0, width / (2.0 * kScreenAspect));
        MapCamera& c = m.Camera;
        c.MinZoom = kMinZoom;
        c.MaxZoom = ContinentMapWriter::Round(static_cast<float>(std::max(8.0, std::ceil(fit * 0.6))));
        c.DefaultZoom = kDefaultZoom;
        c.SelectionZoom = ContinentMapWriter::Round(static_cast<float>(fit * 1.1));
        const double cx = land.X + land.Width / 2.0;
        const double cy = land.Y + land.Height / 2.0;
        c.SelectionCentre = {ContinentMapWriter::Round(float(cx)), ContinentMapWriter::Round(float(cy))};
        // Wide enough for the farthest zoom, so clamping never pins the view to one edge.
        const double boundsW = std::max(width, 2.0 * c.MaxZoom * kScreenAspect);
        // Matters for small continents: land of 8 by 8 gets a MaxZoom of 8, whose view is 16 high,
        // so the bounds grow from 12 to 16 in height.
        const double boundsH = std::max(height, 2.0 * c.MaxZoom);
        c.Bounds = {ContinentMapWriter::Round(float(cx - boundsW / 2)), ContinentMapWriter::Round(float(cy - boundsH / 2)),
                    ContinentMapWriter::Round(float(boundsW)), ContinentMapWriter::Round(float(boundsH))};
    }

    // A reference, so the settings must outlive the builder; Generate uses it as a temporary
    // within one statement.
    const ContinentGenerator::Settings& _settings;
    std::uint64_t _seed;
    ContinentRandom _random;
    // Must stay below _random: members are initialised in declaration order, and _names is
    // constructed from _random.
    NameMaker _names;
    double _rx = 0, _ry = 0, _offsetX = 0, _offsetY = 0;
    int _cols = 0, _rows = 0;
    std::vector<Hex> _hexes;
    // Land hex indices in ascending order, fixed once MakeLand is done. Lakes and mountains are
    // included, so code that needs open ground has to check Blocker.
    std::vector<int> _land;
    std::vector<MapBlocker> _blockers;
    int _areaCount = 0, _countryCount = 0, _regionCount = 0;
    // Indexed by builder numbers, not map ids. _areaCities holds indices into _positions, which
    // are not the city ids of the map.
    std::vector<std::vector<int>> _areaHexes, _areaNeighbours, _countryLinks, _areaCities;
    std::vector<MapPolygon> _areaShapes;
    std::vector<MapPoint> _areaCentres, _countryCentres, _positions;
    std::vector<int> _areaCountry, _countryRegion;
    // The Order lists turn a map id into a builder number, the Rank lists do the reverse. They are
    // valid only after Order has run.
    std::vector<int> _regionOrder, _countryOrder, _areaOrder, _areaRank, _countryRank, _regionRank;
};

} // namespace

// The count of cities may be 8 to 5000, both included. error may be null and is written only on
// failure.
std::optional<ContinentGenerator::Result> ContinentGenerator::Generate(const Settings& settings, std::string* error) {
    if (settings.Cities < 8 || settings.Cities > 5000) {
        if (error) *error = fmt::format("cities: {} is outside 8..5000", settings.Cities);
        return std::nullopt;
    }
    std::string last;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // The first attempt uses the given seed itself, the later ones a hash of seed and attempt
        // number, so the search repeats exactly for the same settings.
        const std::uint64_t seed = attempt == 0 ? settings.Seed : ContinentRandom::Hash(settings.Seed, attempt);
        std::string why;
        std::optional<ContinentMap> map = Builder(settings, seed).Build(why);
        if (map) {
            const std::vector<std::string> problems = ContinentMapValidator().Validate(*map);
            if (problems.empty()) {
                std::string text = ContinentMapWriter::ToText(*map);
                // The text has to be made before this line, because the map is moved into the
                // result here. The last value is the number of attempts used, starting at 1.
                Result result{std::move(*map), std::move(text), attempt + 1};
                std::string loadError;
                // The written text must read back as the same map, or the file would not be what we checked.
                std::optional<ValidContinentMap> again = ContinentMapLoader::LoadText(result.Text, "generated", &loadError);
                if (again && again->Map() == result.Map) return result;
                why = again ? "the written file reads back differently" : loadError;
            } else {
                why = problems.front();
            }
        }
        // Overwritten on each failure, so the final message gives the reason of the last attempt
        // only.
        last = fmt::format("attempt {}: {}", attempt + 1, why);
    }
    if (error) *error = fmt::format("no valid continent for seed {} after {} attempts; last {}", settings.Seed, kMaxAttempts, last);
    return std::nullopt;
}

} // namespace game
