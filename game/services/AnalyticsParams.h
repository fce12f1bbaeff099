#pragma once
// The parameters of one product-analytics event: keys in the order they were added, each with an
// int, a bool or a text. ToJson gives the compact JSON text the service receives (no white space,
// ints as numbers, booleans as true/false); the console echo prints each value's text form, with
// booleans as False/True.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class AnalyticsParams {
public:
    using Value = std::variant<int, bool, std::string>;

    AnalyticsParams& Add(std::string key, Value value) {
        _entries.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    // Avoids a string literal turning into the bool alternative.
    AnalyticsParams& Add(std::string key, const char* text) { return Add(std::move(key), Value(std::string(text))); }

    const std::vector<std::pair<std::string, Value>>& Entries() const { return _entries; }
    std::string ToJson() const;
    static std::string ValueText(const Value& value);

private:
    std::vector<std::pair<std::string, Value>> _entries;
};

} // namespace game
