#pragma once
// Colour tags in a label's text: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or "<color=name>" up to
// "</color>" draws the enclosed text in that colour; tags nest, the innermost wins. Parse strips the
// tags, so layout and measuring see only the text that is drawn. A tag that is unknown, malformed,
// never closed or closes nothing stays in the text as written: a typo shows, it never crashes.
#include "engine/math/Color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bytes [Begin, End) of the drawn text, in Color. Runs cover the text in order, without gaps.
struct TextColorRun {
    size_t Begin = 0;
    size_t End = 0;
    Color32 Color;
    bool operator==(const TextColorRun&) const = default;
};

class RichText {
public:
    // Fills drawn (the text without tags) and runs (untagged text in baseColor). Both are cleared
    // first and keep their capacity, so parsing a text of the same length again allocates nothing.
    static void Parse(std::string_view text, Color32 baseColor, std::string& drawn, std::vector<TextColorRun>& runs);
    // "red", "#FFC83D", "#FFC83D80": false for anything else.
    static bool ParseColor(std::string_view value, Color32& out);
};

} // namespace engine
