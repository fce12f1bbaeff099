/*
 * Decodes one code point per call, taking the length from the lead byte and checking each
 * continuation byte.
 */
#include "engine/ui/Utf8.h"

namespace engine {

char32_t Utf8::Next(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return lead < 0x80 ? lead : kReplacement;
    }
    // The mask strips the length bits: for C3 A9 the lead leaves 3, then (3 << 6) | 0x29 gives
    // U+00E9.
    char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = byte(at + i);
        if ((next >> 6) != 0x2) {
            ++at;
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += length;
    return point;
}

} // namespace engine
