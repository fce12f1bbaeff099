#pragma once
// A small sound continent built in code: three 4 x 4 square areas in a row (0 | 1 | 2), two countries
// (areas 0 and 1, then area 2), two regions (the second costs 1 key), five cities. Tests break one thing
// in it at a time, so each failure has exactly one cause.
#include "game/map/model/ContinentMap.h"

namespace game::test {

inline MapPolygon Square(float x, float y, float size) {
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

inline ContinentMap SoundMap() {
    ContinentMap m;
    m.Id = 7;
    m.Name = "Testa";
    m.LocalizedNameKey = "continent.testa";
    m.ObjectsScale = 1.0f;
    m.StartArea = 0;
    m.Camera = {{-5.0f, -5.0f, 22.0f, 14.0f}, 3.0f, 8.0f, 5.0f, {6.0f, 2.0f}, 10.0f};
    m.Counts = {2, 2, 3, 5};
    m.ClickRadiusByGrade = {0.45f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f};
    m.Coast = {{-0.5f, -0.5f}, {12.5f, -0.5f}, {12.5f, 4.5f}, {-0.5f, 4.5f}};
    m.Blockers = {{BlockerKind::Lake, Square(1.5f, 2.5f, 0.5f)}};
    m.CountryBorders = {{0, 1, {{8.0f, 0.0f}, {8.0f, 4.0f}}}};
    m.Regions = {{0, "Northa", 0, {2.0f, 2.0f}, {0}}, {1, "Southa", 1, {10.0f, 3.0f}, {1}}};
    m.Countries = {{0, "Landa", 0, 1, {0, 1}}, {1, "Landb", 1, 2, {2}}};
    m.Areas = {{0, "Aa", 0, Square(0, 0, 4), {1}, {0, 1}, {2.0f, 2.0f}, {{"tree", {3.0f, 1.0f}}}},
               {1, "Ab", 0, Square(4, 0, 4), {0, 2}, {2, 3}, {6.0f, 3.0f}, {}},
               {2, "Ac", 1, Square(8, 0, 4), {1}, {4}, {10.0f, 3.0f}, {}}};
    m.Cities = {{0, "Ca", 0, {1.0f, 1.0f}, 0, 0}, {1, "Cb", 0, {3.0f, 3.0f}, 1, 2}, {2, "Cc", 1, {5.0f, 2.0f}, 2, 0},
                {3, "Cd", 1, {7.0f, 2.0f}, 3, 1}, {4, "Ce", 2, {10.0f, 2.0f}, 4, 0}};
    return m;
}

} // namespace game::test
