#pragma once
// How much of an outside text (a stored value, a city name, a token the JSON reader stopped at) a
// log line quotes. A hostile or broken file can hold megabytes in one value; the log line names
// where it is and shows its start, so it stays a line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// 80 bytes: enough to recognise a value, short enough for one terminal line.
inline constexpr size_t kExcerptBytes = 80;

// The text itself when it fits, else its first maxBytes (cut back to a whole UTF-8 character)
// followed by "...".
std::string Excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);

} // namespace engine
