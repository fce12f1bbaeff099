#pragma once
// Replaces every token ("{number}", "{number1}"...) in a mission text.
#include <string>
#include <string_view>

namespace game {

class MissionText {
public:
    static std::string Replace(std::string text, std::string_view token, const std::string& value) {
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
        return text;
    }
};

} // namespace game
