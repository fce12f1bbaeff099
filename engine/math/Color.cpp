/*
 * Parses hex colour text into a Color, with or without a leading '#'; out is written only once
 * every digit has been accepted.
 */
#include "engine/math/Color.h"

#include <cstring>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool Color::TryParseHex(const char* text, Color& out) {
    if (text == nullptr) return false;
    if (*text == '#') ++text;
    size_t length = std::strlen(text);
    if (length != 6 && length != 8) return false;
    // Alpha starts at 255, so six-digit text gives an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < length / 2; ++i) {
        int high = HexDigit(text[i * 2]);
        int low = HexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return false;
        // The pair "8F" gives 8 * 16 + 15 = 143.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

} // namespace engine
