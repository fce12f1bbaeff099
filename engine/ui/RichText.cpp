#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
// Deeper nesting than any label needs; a deeper tag is drawn as written.
constexpr size_t kMaxDepth = 8;

struct NamedColor {
    std::string_view Name;
    Color32 Value;
};
constexpr std::array kNamedColors{
    NamedColor{"black", {0, 0, 0, 255}},        NamedColor{"white", {255, 255, 255, 255}},
    NamedColor{"red", {255, 0, 0, 255}},        NamedColor{"green", {0, 128, 0, 255}},
    NamedColor{"lime", {0, 255, 0, 255}},       NamedColor{"blue", {0, 0, 255, 255}},
    NamedColor{"yellow", {255, 255, 0, 255}},   NamedColor{"orange", {255, 165, 0, 255}},
    NamedColor{"cyan", {0, 255, 255, 255}},     NamedColor{"magenta", {255, 0, 255, 255}},
    NamedColor{"purple", {128, 0, 128, 255}},   NamedColor{"brown", {165, 42, 42, 255}},
    NamedColor{"grey", {128, 128, 128, 255}},   NamedColor{"gray", {128, 128, 128, 255}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A tag found in the text, before it is known whether it pairs up.
struct Tag {
    size_t At = 0;
    size_t Length = 0;
    bool Opens = false;
    Color32 Color;
    bool Matched = false;
};

} // namespace

bool RichText::ParseColor(std::string_view value, Color32& out) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return false;
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < value.size() / 2; ++i) {
            int high = HexDigit(value[i * 2]);
            int low = HexDigit(value[i * 2 + 1]);
            if (high < 0 || low < 0) return false;
            bytes[i] = static_cast<uint8_t>(high * 16 + low);
        }
        out = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(value, named.Name)) {
            out = named.Value;
            return true;
        }
    }
    return false;
}

void RichText::Parse(std::string_view text, Color32 baseColor, std::string& drawn, std::vector<TextColorRun>& runs) {
    drawn.clear();
    runs.clear();
    // Pass one: pair the tags up. A fixed stack keeps parsing free of allocations.
    std::array<Tag, kMaxDepth> open{};
    size_t depth = 0;
    // Matched tags, in order, at most a few per label; kept on the stack as well.
    constexpr size_t kMaxTags = 64;
    std::array<Tag, kMaxTags> tags{};
    size_t tagCount = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos && tagCount + 2 <= kMaxTags; at = text.find('<', at + 1)) {
        std::string_view rest = text.substr(at);
        if (rest.size() >= kClose.size() && EqualsIgnoringCase(rest.substr(0, kClose.size()), kClose)) {
            if (depth == 0) continue; // closes nothing: drawn as written
            Tag opening = open[--depth];
            opening.Matched = true;
            tags[tagCount++] = opening;
            tags[tagCount++] = Tag{at, kClose.size(), false, {}, true};
            continue;
        }
        if (rest.size() < kOpen.size() || !EqualsIgnoringCase(rest.substr(0, kOpen.size()), kOpen)) continue;
        size_t end = rest.find_first_of("<>", kOpen.size());
        if (end == std::string_view::npos || rest[end] != '>') continue;
        Color32 color;
        if (!ParseColor(rest.substr(kOpen.size(), end - kOpen.size()), color)) continue;
        if (depth == kMaxDepth) continue;
        open[depth++] = Tag{at, end + 1, true, color, false};
    }
    // Tags were recorded by their closing; put them back in text order.
    std::sort(tags.begin(), tags.begin() + static_cast<ptrdiff_t>(tagCount),
              [](const Tag& a, const Tag& b) { return a.At < b.At; });

    // Pass two: copy the text between matched tags and colour it by the innermost open tag.
    std::array<Color32, kMaxDepth + 1> colors{};
    size_t colorDepth = 0;
    colors[0] = baseColor;
    size_t copied = 0;
    auto append = [&](size_t end) {
        if (end <= copied) return;
        size_t begin = drawn.size();
        drawn.append(text.substr(copied, end - copied));
        Color32 color = colors[colorDepth];
        if (!runs.empty() && runs.back().Color == color && runs.back().End == begin)
            runs.back().End = drawn.size();
        else
            runs.push_back({begin, drawn.size(), color});
    };
    for (size_t i = 0; i < tagCount; ++i) {
        const Tag& tag = tags[i];
        append(tag.At);
        copied = tag.At + tag.Length;
        if (tag.Opens)
            colors[++colorDepth] = tag.Color;
        else if (colorDepth > 0)
            --colorDepth;
    }
    append(text.size());
}

} // namespace engine
