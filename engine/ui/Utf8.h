#pragma once
// Reads code points out of UTF-8 text, so fonts can be asked whether they hold every glyph.
// A broken sequence reads as U+FFFD and moves on by one byte: bad text never stops the reader.
#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // The code point starting at byte at; moves at past it. at must be below text.size().
    static char32_t Next(std::string_view text, size_t& at);
};

} // namespace engine
