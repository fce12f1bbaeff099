#include "engine/core/TextExcerpt.h"

namespace engine {

std::string Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t cut = maxBytes;
    // Never split a UTF-8 sequence: step back over continuation bytes (10xxxxxx).
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string excerpt(text.substr(0, cut));
    excerpt += "...";
    return excerpt;
}

} // namespace engine
