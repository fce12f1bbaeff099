/*
 * Draws cars, city buildings, city circles and road tiles from Painter shapes, and lists them with
 * their names, sizes and scales. AllSprites paints nothing itself: its entries carry a function to
 * be run later on a Painter, so the lambdas copy the grade and colour they need. A city style
 * picks positions and sizes by grade, directly or through Trio, and calls the functions for single
 * buildings, which stand on kGround. Later shapes cover earlier ones, so a dark outline is a
 * slightly larger shape painted before its fill.
 */
#include "tools/spritegen/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace spritegen {
namespace {

const Rgba kOutline = Hex(0x20242A);
const Rgba kWall = Hex(0xFFF8EC);
const Rgba kGlass = Hex(0xCFE3F2);
const Rgba kWindow = Hex(0x9CC3E6);
const Rgba kShadow = Hex(0x000000, 0.22f);
const Rgba kCream = Hex(0xF2DDB0);
const Rgba kOrange = Hex(0xF5A442);
const Rgba kGold = Hex(0xE8B730);

// The name becomes part of the sprite names, such as "CarBlue" or "CityHouseBlueGrade1", so
// changing it renames those sprites.
struct SetColour {
    const char* Name;
    Rgba Colour;
};
// The city and car set colours, in the order of their numbers.
const SetColour kSets[] = {
    {"Blue", Hex(0x3B82E0)}, {"Green", Hex(0x3FB24F)}, {"Pink", Hex(0xF06AA8)},
    {"Purple", Hex(0x8E5CD9)}, {"Orange", Hex(0xF5A442)},
};

// ---- Cars: 96 x 48 pixels, nose to the right, 0.32 x 0.16 world units.

struct CarStyle {
    // AllSprites fills these fields by position, so a field moved or inserted in the middle would
    // shift the values after it. The defaults keep the outline within x 4 to 92 and y 4 to 44 of
    // the 96 x 48 picture.
    Rgba Body;
    Rgba Roof;
    float Front = 90.0f;  // nose x
    float Back = 6.0f;    // tail x
    float Half = 18.0f;   // half width
    bool Stripes = false;
    bool Spoiler = false;
    bool Fenders = false;
    bool Trim = false;
};

void Car(Painter& p, const CarStyle& s) {
    const float cy = 24.0f, top = cy - s.Half, bottom = cy + s.Half;
    // Set 3 lower than the body, so a thin strip still shows below the outline painted later.
    p.RoundedRect(s.Back + 1, top + 3, s.Front + 1, bottom + 3, 12, kShadow);
    if (s.Fenders) {
        // Painted before the outline and body, so just the bulges at the sides remain: each
        // reaches 5 beyond the body, and the outline covers 2 of that.
        for (float x : {s.Back + 16, s.Front - 16})
            for (float y : {top + 1, bottom - 1}) p.Ellipse(x, y, 11, 6, Shade(s.Body, 0.7f));
    }
    p.RoundedRect(s.Back - 2, top - 2, s.Front + 2, bottom + 2, 13, kOutline);
    p.RoundedRect(s.Back, top, s.Front, bottom, 11, s.Body);
    // Light from the upper left: a lighter band down the near side.
    p.RoundedRect(s.Back + 4, top + 2, s.Front - 6, top + 7, 3, Shade(s.Body, 1.18f));
    // The trim comes before the glass and roof, which hide its middle; the stripes come after them
    // and run over the roof.
    if (s.Trim) p.Rect(s.Back + 4, cy - 1, s.Front - 4, cy + 1, kGold);
    float length = s.Front - s.Back;
    // Shares of the length keep the proportions for cars of different sizes. The default car is 84
    // long, which puts the rear glass at x 24.5, the roof from 32.9 to 58.1 and the end of the
    // front glass at 69.8.
    float rearGlass = s.Back + length * 0.22f, roofStart = s.Back + length * 0.32f;
    float roofEnd = s.Back + length * 0.62f, frontGlass = s.Back + length * 0.76f;
    p.Polygon({{rearGlass, top + 6}, {roofStart, top + 4}, {roofStart, bottom - 4}, {rearGlass, bottom - 6}}, kGlass);
    p.Polygon({{roofEnd, top + 4}, {frontGlass, top + 7}, {frontGlass, bottom - 7}, {roofEnd, bottom - 4}}, kGlass);
    p.RoundedRect(roofStart, top + 4, roofEnd, bottom - 4, 5, s.Roof);
    if (s.Stripes)
        for (float y : {cy - 5, cy + 3}) p.Rect(s.Back + 2, y, s.Front - 2, y + 2, Hex(0xFFFFFF));
    // Painted after the stripes, so it covers their tail ends, and before the tail lights, which
    // would otherwise vanish beneath it.
    if (s.Spoiler) p.RoundedRect(s.Back - 4, top - 3, s.Back + 4, bottom + 3, 3, kOutline);
    for (float y : {top + 5, bottom - 5}) {
        p.Ellipse(s.Front - 2, y, 3, 4, Hex(0xFFF4C2));
        p.Rect(s.Back, y - 3, s.Back + 3, y + 3, Hex(0xE0483E));
    }
}

// ---- Buildings: 128 x 128 pixels, 0.6 world units, standing on a ground line at y 108.

constexpr float kGround = 108.0f;

// The ellipse is a tenth wider than the span: 38 to 90 gives a centre of 64 and a half width of
// 28.6. Its centre lies at the bottom of the building outlines, so a building painted afterwards
// leaves the lower half in view.
void Shadow(Painter& p, float x0, float x1) { p.Ellipse((x0 + x1) * 0.5f, kGround + 2, (x1 - x0) * 0.55f, 6, kShadow); }

// A house: walls, a pitched roof in the set colour, a door and a window.
void House(Painter& p, float x, float width, float height, Rgba roof, Rgba wall = kWall) {
    float x1 = x + width, wallTop = kGround - height;
    // The height given covers the walls alone, and the roof adds 45% of the width. With x 40,
    // width 48 and height 38, the walls start at y 70 and the ridge is at 48.4.
    float roofTop = wallTop - width * 0.45f;
    std::vector<Point> roofShape{{x - 5, wallTop + 2}, {x + width * 0.5f, roofTop}, {x1 + 5, wallTop + 2}};
    // Both outlines go down before the walls and the roof, so neither dark edge cuts into a fill.
    // The roof needs Grow because its sides slope; it is a triangle, so the convex rule of Grow
    // holds.
    p.Rect(x - 2, wallTop - 2, x1 + 2, kGround + 2, kOutline);
    p.Polygon(Painter::Grow(roofShape, 2.5f), kOutline);
    p.Rect(x, wallTop, x1, kGround, wall);
    p.Rect(x, wallTop, x + width * 0.18f, kGround, Shade(wall, 0.9f));
    p.Polygon(roofShape, roof);
    p.Polygon({{x + width * 0.5f, roofTop + 3}, {x1 + 1, wallTop}, {x1 + 5, wallTop + 2}, {x + width * 0.5f, roofTop}},
              Shade(roof, 0.8f));
    float doorWidth = width * 0.24f;
    p.RoundedRect(x + width * 0.58f, kGround - height * 0.55f, x + width * 0.58f + doorWidth, kGround, 3, Shade(roof, 0.65f));
    p.RoundedRect(x + width * 0.2f, wallTop + height * 0.22f, x + width * 0.44f, wallTop + height * 0.5f, 2, kWindow);
}

// A tower: a tall block with rows of windows and a flat cap in the accent colour.
void Tower(Painter& p, float x, float width, float height, Rgba accent, Rgba wall = kWall) {
    // The cap and its outline add 8 above the height, so 100 is the tallest tower that stays on
    // the canvas.
    float x1 = x + width, top = kGround - height;
    p.Rect(x - 2, top - 8, x1 + 2, kGround + 2, kOutline);
    p.Rect(x, top, x1, kGround, wall);
    p.Rect(x1 - width * 0.22f, top, x1, kGround, Shade(wall, 0.88f));
    p.Rect(x - 1, top - 6, x1 + 1, top + 1, accent);
    int columns = width >= 26 ? 3 : 2;
    // Splits the width into equal strips, with windows on every second one and wall at both ends.
    // A width of 28 gives 3 columns and 7 strips of 4 pixels, so windows start 4, 12 and 20 from
    // the left.
    float gap = width / static_cast<float>(columns * 2 + 1);
    // A row needs 7 pixels and must end above y 104. A tower 66 high starts at 42 and gets five
    // rows, at 49, 60, 71, 82 and 93.
    for (float y = top + 7; y + 7 < kGround - 4; y += 11)
        for (int c = 0; c < columns; ++c) {
            float wx = x + gap * static_cast<float>(1 + c * 2);
            p.Rect(wx, y, wx + gap, y + 6, kWindow);
        }
    // The door comes after the windows, since it can overlap the lowest row and has to cover it.
    p.Rect(x + width * 0.38f, kGround - 10, x + width * 0.62f, kGround, Shade(accent, 0.7f));
}

void Tree(Painter& p, float x, float size) {
    // The trunk goes first because the crown hangs over its top: for size 22 the trunk is 11 high,
    // while the crown reaches down to about 7 above the ground.
    p.Rect(x - 2, kGround - size * 0.5f, x + 2, kGround, Hex(0x8A5A34));
    p.Circle(x, kGround - size * 0.75f, size * 0.42f + 2, kOutline);
    p.Circle(x, kGround - size * 0.75f, size * 0.42f, Hex(0x3FB24F));
    p.Circle(x - size * 0.12f, kGround - size * 0.85f, size * 0.16f, Hex(0x6CCB6F));
}

// A hall under a round dome in the accent colour, with a spire and arched windows.
void Dome(Painter& p, float x, float width, float height, Rgba accent, Rgba wall = kWall) {
    // Height is that of the hall alone. The dome adds 0.42 of the width and the spire with its
    // knob another 13.5, so width 38 and height 30 come to about 59.5 pixels.
    float x1 = x + width, top = kGround - height, cx = x + width * 0.5f, radius = width * 0.42f;
    auto upperHalf = [&](float r) {
        // A half disc that ends one pixel below the top of the hall, so no gap shows between dome
        // and walls. The outline and the dome use the same test with different radii.
        return [=](float px, float py) { return py <= top + 1 && (px - cx) * (px - cx) + (py - top) * (py - top) <= r * r; };
    };
    // The spire goes before the dome outline, which then covers its foot.
    p.Rect(cx - 1.5f, top - radius - 9, cx + 1.5f, top - radius + 2, kOutline);
    p.Circle(cx, top - radius - 10, 3.5f, kOutline);
    p.Circle(cx, top - radius - 10, 2, Shade(accent, 1.15f));
    p.Fill(cx - radius - 3, top - radius - 3, cx + radius + 3, top + 1, upperHalf(radius + 2.5f), kOutline);
    p.Rect(x - 2, top - 2, x1 + 2, kGround + 2, kOutline);
    p.Rect(x, top, x1, kGround, wall);
    p.Rect(x1 - width * 0.2f, top, x1, kGround, Shade(wall, 0.88f));
    p.Fill(cx - radius, top - radius, cx + radius, top + 1, upperHalf(radius), accent);
    p.Fill(cx - radius, top - radius, cx + radius, top + 1,
           [=](float px, float py) {
               // The highlight is a smaller disc, about 0.74 of the radius (the root of 0.55), cut
               // off to the right of a line just left of the centre.
               return py <= top + 1 && px < cx - radius * 0.2f && (px - cx) * (px - cx) + (py - top) * (py - top) <= radius * radius * 0.55f;
           },
           Shade(accent, 1.15f));
    p.Rect(x - 1, top - 1, x1 + 1, top + 3, Shade(accent, 0.75f));
    int windows = width >= 30 ? 3 : 2;
    float gap = width / static_cast<float>(windows * 2 + 1);
    for (int i = 0; i < windows; ++i) {
        float wx = x + gap * static_cast<float>(1 + i * 2);
        // A corner radius of half the window width rounds the top into a full arch, as long as the
        // window is at least as high as it is wide.
        p.RoundedRect(wx, top + 8, wx + gap, top + 8 + height * 0.35f, gap * 0.5f, kWindow);
    }
    p.RoundedRect(cx - width * 0.12f, kGround - height * 0.3f, cx + width * 0.12f, kGround, width * 0.12f, Shade(accent, 0.65f));
}

// A round watchtower of stone under a pointed roof.
void ConeTower(Painter& p, float x, float width, float height, Rgba roof, Rgba stone) {
    float x1 = x + width, top = kGround - height, cx = x + width * 0.5f;
    // The roof rises 0.95 of the width above the walls: width 24 and height 52 put the walls at y
    // 56 and the tip at 33.2. Its eaves stand out 5 on either side.
    std::vector<Point> cone{{x - 5, top + 1}, {cx, top - width * 0.95f}, {x1 + 5, top + 1}};
    p.Polygon(Painter::Grow(cone, 2.5f), kOutline);
    p.Rect(x - 2, top - 2, x1 + 2, kGround + 2, kOutline);
    p.Rect(x, top, x1, kGround, stone);
    p.Rect(x1 - width * 0.25f, top, x1, kGround, Shade(stone, 0.85f));
    for (float y = top + 10; y < kGround - 6; y += 11) p.Rect(x + 2, y, x1 - 2, y + 1.5f, Shade(stone, 0.9f));
    p.Polygon(cone, roof);
    p.Polygon({{cx, top - width * 0.95f + 3}, {x1 + 1, top}, {x1 + 5, top + 1}, {cx, top - width * 0.95f}}, Shade(roof, 0.8f));
    p.RoundedRect(cx - 3, top + 8, cx + 3, top + 20, 3, kOutline);
}

using Building = std::function<void(Painter&, float x, float width, float height, Rgba accent)>;

// One, two, then three buildings of a kind, taller in the middle as the grade rises.
void Trio(Painter& p, int grade, const Building& building, Rgba accent, float width, float height) {
    // Width and height are those of the single building at grade 1; the other grades scale them,
    // so one pair of numbers sets the size of a style at all its grades.
    if (grade == 1) {
        Shadow(p, 64 - width * 0.5f - 2, 64 + width * 0.5f + 2);
        building(p, 64 - width * 0.5f, width, height, accent);
    } else if (grade == 2) {
        Shadow(p, 22, 106);
        // The left building is fixed by its left edge at 24 and the right one by its right edge at
        // 104, so a different width changes the gap between them and not the outer edges.
        building(p, 24, width * 0.85f, height * 0.85f, Shade(accent, 0.9f));
        building(p, 104 - width * 1.05f, width * 1.05f, height * 1.2f, accent);
    } else {
        Shadow(p, 6, 122);
        building(p, 8, width * 0.8f, height * 0.85f, Shade(accent, 0.9f));
        building(p, 120 - width * 0.8f, width * 0.8f, height * 0.95f, Shade(accent, 1.1f));
        // The middle building is drawn last so it stands in front if its neighbours are wide
        // enough to touch it. At width 38 the three cover 8 to 38.4, 43.1 to 84.9 and 89.6 to 120.
        building(p, 64 - width * 0.55f, width * 1.1f, height * 1.35f, accent);
    }
}

void Domes(Painter& p, int grade, Rgba accent) {
    // Dome takes a further wall argument, and its default does not carry over into a
    // std::function, so a lambda makes the call. The same holds for the other lambdas given to
    // Trio.
    Trio(p, grade, [](Painter& q, float x, float w, float h, Rgba a) { Dome(q, x, w, h, a); }, accent, 38, 30);
}

void Houses(Painter& p, int grade, Rgba roof) {
    if (grade == 1) {
        Shadow(p, 38, 90);
        House(p, 40, 48, 38, roof);
    } else if (grade == 2) {
        Shadow(p, 18, 110);
        House(p, 22, 42, 46, roof);
        House(p, 70, 36, 32, Shade(roof, 0.9f));
    } else {
        Shadow(p, 8, 120);
        // The tall house goes first here, so the eaves of the lower ones lie over its walls: the
        // left roof reaches x 49, while the tall house starts at 42.
        House(p, 42, 46, 56, roof);
        House(p, 12, 32, 32, Shade(roof, 0.9f));
        House(p, 90, 30, 30, Shade(roof, 1.1f));
        Tree(p, 114, 22);
    }
}

void Towers(Painter& p, int grade, Rgba accent) {
    if (grade == 1) {
        Shadow(p, 48, 80);
        Tower(p, 50, 28, 66, accent);
    } else if (grade == 2) {
        Shadow(p, 28, 100);
        Tower(p, 30, 26, 56, Shade(accent, 0.9f));
        Tower(p, 62, 32, 84, accent);
    } else {
        Shadow(p, 10, 118);
        Tower(p, 14, 26, 58, Shade(accent, 0.9f));
        Tower(p, 88, 26, 70, Shade(accent, 1.1f));
        // With its cap and outline this tower reaches up to y 4, so there is little room to make
        // it taller.
        Tower(p, 46, 36, 96, accent);
    }
}

// Red, orange, yellow, green, blue and violet bands arching over the houses.
void Rainbow(Painter& p, float cx, float radius) {
    const uint32_t bands[] = {0xE0483E, 0xF5A442, 0xF7D046, 0x3FB24F, 0x3B82E0, 0x8E5CD9};
    float outer = radius;
    for (uint32_t band : bands) {
        // Each band is 4 wide and its inner edge becomes the outer edge of the next, so the six
        // bands join without gaps and take up 24 pixels. A radius of 46 leaves an opening of
        // radius 22.
        float inner = outer - 4.0f;
        p.Fill(cx - outer, kGround - outer, cx + outer, kGround,
               [=](float x, float y) {
                   float d = (x - cx) * (x - cx) + (y - kGround) * (y - kGround);
                   return y <= kGround - 2 && d <= outer * outer && d >= inner * inner;
               },
               Hex(band));
        outer = inner;
    }
}

const Rgba kRainbow[] = {Hex(0xE0483E), Hex(0xF7D046), Hex(0x3B82E0)};

void RainbowCity(Painter& p, int grade) {
    // The arch goes first so the houses stand in front of it. At radius 62 around x 64 it spans 2
    // to 126, almost the full width of the picture.
    Rainbow(p, 64, grade == 1 ? 46 : grade == 2 ? 56 : 62);
    if (grade == 1) {
        Shadow(p, 40, 88);
        House(p, 42, 44, 36, kRainbow[0]);
    } else if (grade == 2) {
        Shadow(p, 20, 108);
        House(p, 24, 38, 40, kRainbow[0]);
        House(p, 68, 36, 34, kRainbow[2]);
    } else {
        Shadow(p, 8, 120);
        House(p, 44, 40, 50, kRainbow[1]);
        House(p, 10, 32, 34, kRainbow[0]);
        House(p, 88, 32, 32, kRainbow[2]);
    }
}

// Towers or domes in the rainbow's colours, under its arch; each building takes the next colour.
void RainbowTrio(Painter& p, int grade, bool domes) {
    Rainbow(p, 64, grade == 1 ? 50 : grade == 2 ? 58 : 63);
    int next = 0;
    // The counter is shared by reference across the calls Trio makes, which all happen before this
    // function returns. Colours follow the drawing order and the accent is ignored, so at grade 3
    // the left building is red, the right one yellow and the middle one blue.
    Building building = [&next, domes](Painter& q, float x, float w, float h, Rgba) {
        Rgba colour = kRainbow[next++ % 3];
        if (domes) Dome(q, x, w, h, colour);
        else Tower(q, x, w, h, colour);
    };
    // Domes get a lower base height than towers because the dome and spire rise above the hall.
    if (domes) Trio(p, grade, building, kRainbow[0], 36, 28);
    else Trio(p, grade, building, kRainbow[0], 28, 54);
}

enum class GoldKind { Houses, Towers, Domes };

// Gold buildings, one more and taller each grade; the top grade wears a star.
void GoldCity(Painter& p, int grade, GoldKind kind) {
    const Rgba wall = Hex(0xF7E3A1);
    struct Block {
        float X, Width, Height;
    };
    // One row per grade. The tallest building stands last in its row: it is painted over its
    // neighbours, and the star at grade 5 takes its place from blocks.back().
    const std::vector<std::vector<Block>> grades = {
        {{50, 28, 56}},
        {{34, 26, 52}, {62, 30, 72}},
        {{20, 26, 50}, {82, 26, 60}, {48, 32, 80}},
        {{10, 24, 46}, {94, 24, 52}, {30, 26, 66}, {60, 32, 88}},
        {{6, 22, 42}, {100, 22, 46}, {26, 26, 58}, {78, 24, 64}, {50, 30, 80}},
    };
    // The grade must be 1 to 5, as it picks the row without a check.
    const std::vector<Block>& blocks = grades[static_cast<size_t>(grade - 1)];
    // Starting from the opposite extremes lets the first building set both limits. Grade 1 spans
    // 50 to 78, so its shadow is asked for from 48 to 80.
    float left = 128.0f, right = 0.0f;
    for (const Block& b : blocks) {
        left = std::min(left, b.X);
        right = std::max(right, b.X + b.Width);
    }
    Shadow(p, left - 2, right + 2);
    // Roofs and domes rise above the walls: those walls are lower, so every kind fits the picture.
    float heightScale = kind == GoldKind::Houses ? 0.6f : kind == GoldKind::Domes ? 0.7f : 1.0f;
    // The rise of the roof or dome as a share of the width. These repeat the factors inside House
    // and Dome, so they must change together or the star will sit at the wrong height.
    float crown = kind == GoldKind::Houses ? 0.45f : kind == GoldKind::Domes ? 0.42f : 0.0f;
    for (const Block& b : blocks) {
        float height = b.Height * heightScale;
        if (kind == GoldKind::Houses) House(p, b.X, b.Width, height, kGold, wall);
        else if (kind == GoldKind::Domes) Dome(p, b.X, b.Width, height, kGold, wall);
        else Tower(p, b.X, b.Width, height, kGold, wall);
    }
    if (grade == 5) {
        const Block& top = blocks.back();
        float cx = top.X + top.Width * 0.5f;
        // Goes up past the walls, then the roof, then a gap for the star. For domes that is 108 -
        // 56 - 12.6 - 26 = 13.4; their gap is larger because the knob of the spire ends 13.5 above
        // the dome.
        float cy = kGround - top.Height * heightScale - top.Width * crown - (kind == GoldKind::Domes ? 26 : 18);
        std::vector<Point> star;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, since y runs down, and turns 36 degrees a step. Even steps lie
            // at radius 10 and odd ones at 4.5, which makes five points.
            float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
            float r = i % 2 == 0 ? 10.0f : 4.5f;
            star.push_back({cx + std::cos(angle) * r, cy + std::sin(angle) * r});
        }
        p.Polygon(star, kOutline);
        std::vector<Point> inner;
        // Grow is meant for convex shapes and a star is not one, so the outline is the full star
        // and the fill is the same star shrunk about its centre. A tip at 10 moves to 7.8.
        for (const Point& pt : star) inner.push_back({cx + (pt.x - cx) * 0.78f, cy + (pt.y - cy) * 0.78f});
        p.Polygon(inner, Hex(0xFFD95A));
    }
}

// A stone keep with battlements; side towers join at grades 2 and 3, and a flag at 3.
void CastleTower(Painter& p, float x, float width, float height, Rgba stone) {
    float x1 = x + width, top = kGround - height;
    int merlons = width > 36 ? 4 : 3;
    // The top row starts and ends with a merlon, so n of them have n - 1 gaps of the same width. A
    // width of 26 gives 3 merlons and 5 steps of 5.2; a width of 48 gives 4 and 7 steps of about
    // 6.9.
    float step = width / static_cast<float>(merlons * 2 - 1);
    p.Rect(x - 2, top - 2, x1 + 2, kGround + 2, kOutline);
    for (int i = 0; i < merlons; ++i) {
        float mx = x + step * static_cast<float>(i * 2);
        p.Rect(mx - 2, top - 9, mx + step + 2, top, kOutline);
        p.Rect(mx, top - 7, mx + step, top, stone);
    }
    p.Rect(x, top, x1, kGround, stone);
    p.Rect(x1 - width * 0.22f, top - 7, x1, kGround, Shade(stone, 0.85f));
    for (float y = top + 8; y < kGround - 8; y += 12) p.Rect(x + 3, y, x1 - 3, y + 1.5f, Shade(stone, 0.9f));
    p.RoundedRect(x + width * 0.4f, top + 10, x + width * 0.6f, top + 22, 4, kOutline);
}

void CastleCity(Painter& p, int grade) {
    const Rgba stone = Hex(0xC9CED6);
    Shadow(p, grade == 1 ? 38 : 10, grade == 3 ? 118 : 90);
    // The side towers go before the keep and share its edges at x 40 and 88, so the keep outline
    // covers 2 pixels of each and marks the joint.
    if (grade >= 2) CastleTower(p, 14, 26, 54, Shade(stone, 0.95f));
    if (grade >= 3) CastleTower(p, 88, 26, 54, Shade(stone, 0.95f));
    CastleTower(p, 40, 48, grade == 1 ? 52 : 66, stone);
    float gateTop = kGround - 24;
    p.RoundedRect(56, gateTop, 72, kGround + 4, 8, Hex(0x6B4A2E));
    if (grade >= 3) {
        // The 66 repeats the height the keep has from grade 2 on, so the two must change together.
        // The top of the pole comes to y 8.
        float poleX = 64, poleTop = kGround - 66 - 34;
        p.Rect(poleX - 1, poleTop, poleX + 1, kGround - 74, kOutline);
        p.Polygon({{poleX + 1, poleTop}, {poleX + 18, poleTop + 6}, {poleX + 1, poleTop + 12}}, Hex(0xE0483E));
    }
}

// Watchtowers under pointed red roofs, joined by a wall from grade 2.
void CastleWatchtowers(Painter& p, int grade) {
    const Rgba stone = Hex(0xC9CED6), roof = Hex(0xE0483E);
    if (grade >= 2) {
        // The wall goes down before Trio so the towers stand in front of it.
        p.Rect(18, kGround - 28, 110, kGround + 2, kOutline);
        p.Rect(20, kGround - 26, 108, kGround, Shade(stone, 0.92f));
        // Merlons 6 wide with gaps of 6: the first starts at 22 and the last at 94.
        for (float x = 22; x < 106; x += 12) p.Rect(x, kGround - 32, x + 6, kGround - 26, Shade(stone, 0.92f));
    }
    // A Building has room for one colour. The roof takes that place, so Trio shades the roofs,
    // while the lambda carries the stone along unshaded.
    Trio(p, grade, [stone](Painter& q, float x, float w, float h, Rgba a) { ConeTower(q, x, w, h, a, stone); }, roof, 24, 52);
}

// A keep crowned with onion domes, with domed side towers as it grows.
void CastleDomes(Painter& p, int grade) {
    const Rgba stone = Hex(0xC9CED6), dome = Hex(0x2E9C9A);
    Trio(p, grade, [stone](Painter& q, float x, float w, float h, Rgba a) { Dome(q, x, w, h, a, stone); }, dome, 36, 34);
}

// ---- City circles: 128 x 128 pixels, one world unit across; white, with rings as the grade rises.

void CityCircle(Painter& p, int grade) {
    const float c = 64.0f;
    // Grade 0 has its own grey look, with no shadow and no rings, and must return before the white
    // circle is painted.
    if (grade == 0) {
        p.Circle(c, c, 60, Hex(0xA8AFB8));
        p.Circle(c, c, 55, Hex(0xE4E7EB));
        return;
    }
    // Set 3 lower than the circle, it ends at y 127, just inside the picture.
    p.Circle(c, c + 3, 60, kShadow);
    p.Circle(c, c, 60, Hex(0xD6DCE3));
    p.Circle(c, c, 56, Hex(0xFFFFFF));
    // The outer ring is cream at grade 2, orange at 3 and 4, and gold at 5. The inner ring joins
    // at grade 4 and turns gold with the outer one.
    if (grade >= 2) p.Ring(c, c, 50, 45, grade >= 5 ? kGold : grade >= 3 ? kOrange : kCream);
    if (grade >= 4) p.Ring(c, c, 40, 36, grade >= 5 ? kGold : kOrange);
    if (grade >= 5)
        for (int i = 0; i < 8; ++i) {
            float angle = static_cast<float>(i) * 0.7853982f;
            // Eight dots, 45 degrees apart. At distance 53 with radius 3 they fill the band from
            // 50 to 56, between the outer ring and the edge of the white circle.
            p.Circle(c + std::cos(angle) * 53, c + std::sin(angle) * 53, 3, Hex(0xFFD95A));
        }
}

// ---- Road tiles, repeated along a line: x runs along it, y across.

void RoadLane(Painter& p) {
    // Cream, with warmer edges so a road reads against any area colour.
    p.Rect(0, 0, 64, 32, Shade(kCream, 0.82f));
    // The strips run from x 0 to 64, the full tile, so repeated tiles join without a seam. The
    // darker base stays visible 3 pixels wide along both sides.
    p.Rect(0, 3, 64, 29, kCream);
    p.Rect(0, 8, 64, 11, Shade(kCream, 1.04f));
}

// The dash covers x 6 to 38 of a tile 64 wide, so repeated tiles give 32 pixels of dash and 32 of
// gap.
void SelectionDash(Painter& p) {
    // White, to take the colour of the line it is drawn on.
    p.RoundedRect(6, 6, 38, 26, 10, Hex(0xFFFFFF));
}

} // namespace

std::vector<SpriteArt> AllSprites() {
    std::vector<SpriteArt> sprites;
    constexpr float kCarPixelsPerUnit = 300.0f;     // 0.32 units long
    // Kept as a division because 128 pixels over 0.6 units, about 213.3, has no short decimal
    // form. For cars, 96 / 300 gives the 0.32 units exactly.
    constexpr float kBuildingPixelsPerUnit = 128.0f / 0.6f;
    // A set car gives two colours and keeps the defaults for the rest; its roof is the body colour
    // made 12% lighter.
    for (const SetColour& set : kSets)
        sprites.push_back({std::string("Car") + set.Name, 96, 48, kCarPixelsPerUnit, false,
                           [colour = set.Colour](Painter& p) { Car(p, {colour, Shade(colour, 1.12f)}); }});
    // After the two colours come nose, tail and half width, then the switches for stripes,
    // spoiler, fenders and trim, in the order of CarStyle.
    sprites.push_back({"CarLuxury", 96, 48, kCarPixelsPerUnit, false, [](Painter& p) {
                           Car(p, {Hex(0x24435A), Hex(0x2F5673), 92, 2, 19, false, false, false, true});
                       }});
    sprites.push_back({"CarSport", 96, 48, kCarPixelsPerUnit, false, [](Painter& p) {
                           Car(p, {Hex(0xE0483E), Hex(0xC23A31), 90, 8, 17, true, true, false, false});
                       }});
    sprites.push_back({"CarVintage", 96, 48, kCarPixelsPerUnit, false, [](Painter& p) {
                           Car(p, {kCream, Hex(0x2E9C9A), 86, 10, 15, false, false, true, false});
                       }});

    // Supplies the size and scale the buildings share. It holds sprites by reference, which is
    // fine because it is used just within this function, unlike the draw functions it stores.
    auto building = [&sprites](std::string name, std::function<void(Painter&)> draw) {
        sprites.push_back({std::move(name), 128, 128, kBuildingPixelsPerUnit, false, std::move(draw)});
    };
    for (int grade = 1; grade <= 3; ++grade) {
        std::string level = "Grade" + std::to_string(grade);
        for (const SetColour& set : kSets) {
            Rgba colour = set.Colour;
            // Grade and colour are captured by value: the lambdas run after these loop variables
            // are gone.
            building("CityHouse" + std::string(set.Name) + level, [grade, colour](Painter& p) { Houses(p, grade, colour); });
            building("CityTower" + std::string(set.Name) + level, [grade, colour](Painter& p) { Towers(p, grade, colour); });
            building("CityDome" + std::string(set.Name) + level, [grade, colour](Painter& p) { Domes(p, grade, colour); });
        }
        building("CityRainbow" + level, [grade](Painter& p) { RainbowCity(p, grade); });
        building("CityRainbowTower" + level, [grade](Painter& p) { RainbowTrio(p, grade, false); });
        building("CityRainbowDome" + level, [grade](Painter& p) { RainbowTrio(p, grade, true); });
        building("CityCastle" + level, [grade](Painter& p) { CastleCity(p, grade); });
        building("CityCastleTower" + level, [grade](Painter& p) { CastleWatchtowers(p, grade); });
        building("CityCastleDome" + level, [grade](Painter& p) { CastleDomes(p, grade); });
    }
    // The gold styles go up to grade 5, matching the five rows in GoldCity; a sixth grade would
    // need a row there first.
    for (int grade = 1; grade <= 5; ++grade) {
        std::string level = "Grade" + std::to_string(grade);
        building("CityGold" + level, [grade](Painter& p) { GoldCity(p, grade, GoldKind::Houses); });
        building("CityGoldTower" + level, [grade](Painter& p) { GoldCity(p, grade, GoldKind::Towers); });
        building("CityGoldDome" + level, [grade](Painter& p) { GoldCity(p, grade, GoldKind::Domes); });
    }
    // Starts at 0, unlike the buildings, because CityCircle has a form for that grade.
    for (int grade = 0; grade <= 5; ++grade)
        sprites.push_back({"CityCircleGrade" + std::to_string(grade), 128, 128, 128.0f, false,
                           [grade](Painter& p) { CityCircle(p, grade); }});
    sprites.push_back({"RoadLane", 64, 32, 64.0f, true, RoadLane});
    sprites.push_back({"RoadSelectionDash", 64, 32, 64.0f, true, SelectionDash});
    return sprites;
}

} // namespace spritegen
