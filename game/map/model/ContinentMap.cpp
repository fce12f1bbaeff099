/*
 * Follows an area's parents up to its region and adds up the memory a map holds.
 */
#include "game/map/model/ContinentMap.h"

namespace game {

namespace {

// Counts only the vector's own block; whatever its elements own on the heap has to be added
// element by element.
template <typename T>
std::size_t VectorBytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

std::size_t StringBytes(const std::string& s) {
    // Short strings live inside the object; only longer ones own a heap block.
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

} // namespace

// Ids double as list positions, so each one is checked before it is used as an index, and -1, the
// default of an unset parent, ends the walk too.
int ContinentMap::RegionOfArea(int areaId) const {
    if (areaId < 0 || areaId >= static_cast<int>(Areas.size())) return -1;
    const int country = Areas[areaId].Country;
    if (country < 0 || country >= static_cast<int>(Countries.size())) return -1;
    const int region = Countries[country].Region;
    if (region < 0 || region >= static_cast<int>(Regions.size())) return -1;
    return region;
}

// sizeof(ContinentMap) covers the members stored inline, and each VectorBytes covers its elements'
// inline parts, so the loops add just the strings and vectors those elements own.
std::size_t ContinentMap::MemoryBytes() const {
    std::size_t bytes = sizeof(ContinentMap) + StringBytes(Name) + StringBytes(LocalizedNameKey);
    bytes += VectorBytes(Coast);
    bytes += VectorBytes(Blockers);
    for (const MapBlocker& b : Blockers) bytes += VectorBytes(b.Shape);
    bytes += VectorBytes(CountryBorders);
    for (const MapBorder& b : CountryBorders) bytes += VectorBytes(b.Points);
    bytes += VectorBytes(Regions);
    for (const MapRegion& r : Regions) bytes += StringBytes(r.Name) + VectorBytes(r.Countries);
    bytes += VectorBytes(Countries);
    for (const MapCountry& c : Countries) bytes += StringBytes(c.Name) + VectorBytes(c.Areas);
    bytes += VectorBytes(Areas);
    for (const MapArea& a : Areas) {
        bytes += StringBytes(a.Name) + VectorBytes(a.Shape) + VectorBytes(a.Neighbours) + VectorBytes(a.Cities);
        bytes += VectorBytes(a.Decor);
        for (const MapDecor& d : a.Decor) bytes += StringBytes(d.Kind);
    }
    bytes += VectorBytes(Cities);
    for (const MapCity& c : Cities) bytes += StringBytes(c.Name);
    return bytes;
}

const char* ToString(BlockerKind kind) {
    switch (kind) {
    case BlockerKind::Lake: return "lake";
    case BlockerKind::Mountain: return "mountain";
    }
    // Reached when kind holds a value outside the enumerators.
    return "lake";
}

} // namespace game
