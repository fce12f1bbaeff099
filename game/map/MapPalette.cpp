#include "game/map/MapPalette.h"

namespace game {

namespace {
constexpr engine::Color Hex(unsigned rgb) {
    return engine::Color::FromBytes(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                                    static_cast<unsigned char>(rgb));
}
} // namespace

MapPalette MapPalette::Default() {
    MapPalette p;
    p.Countries = {{
        {Hex(0xBDBDBD), Hex(0x8E8E8E)}, // unknown key
        {Hex(0xA8D88A), Hex(0x6FA653)}, // light green
        {Hex(0x7FB2E5), Hex(0x4A7FB8)}, // blue
        {Hex(0xF5CF8E), Hex(0xC99A4F)}, // light orange
        {Hex(0xEFA3C4), Hex(0xC06C92)}, // pink
        {Hex(0xF0A066), Hex(0xC06B30)}, // orange
        {Hex(0xA3DDEB), Hex(0x62A9BC)}, // light blue
        {Hex(0xAAB6CC), Hex(0x6F7D99)}, // greyish blue
    }};
    p.CountryBorder = Hex(0x4A4A55);
    p.Water = Hex(0x3C6FA8);
    p.Lake = Hex(0x4FB3E8); // lakes are water: the same blue as the shipped colour scheme's sea
    p.Mountain = Hex(0x9C8B74);
    p.Cover = Hex(0x8C96A0);
    p.ProgressFill = Hex(0x6FC36F);
    p.CityCircle = Hex(0xFFFFFF);
    p.CityName = Hex(0x20242A);
    p.NamePlate = Hex(0xFFFFFF); // opaque: the band and its caps overlap at the ends
    p.Selection = Hex(0x2F6BFF);
    p.Road = Hex(0xF2DDB0);
    p.ButtonEnough = Hex(0x3FB24F);
    p.ButtonNotEnough = Hex(0x9A9A9A);
    p.Lock = Hex(0x5A5F66);
    p.KeyButton = Hex(0x24435A);
    p.CitySets = {Hex(0x2F74D0), Hex(0x2E9E4A), Hex(0xD84C8A), Hex(0x8650C8), Hex(0xE07A1F)};
    return p;
}

} // namespace game
