#pragma once
// What a record is for JsonSerializer, and the small pieces its reader and writer share.
// A record names its fields once, in the order they are written:
//     template <class V> void VisitFields(V& v) { v("Level", Level); v("Ids", Ids); v("Nested", Nested); }
// A const overload is used when present; otherwise the writer calls the non-const one and only reads.
// VisitFields must hand fields to the visitor and do nothing else: it runs once per read or write,
// and once more when a read meets keys the record does not name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct JsonFieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, JsonFieldProbe& probe) { record.VisitFields(probe); };

template <class T>
struct IsJsonVector : std::false_type {};
template <class T, class A>
struct IsJsonVector<std::vector<T, A>> : std::true_type {};

// An object's members as (key, value) pairs: {"en": "English", "de": "Deutsch"}. A reader keeps the
// order of the text when it reads ordered_json; written back in the vector's order.
template <class T>
using JsonEntries = std::vector<std::pair<std::string, T>>;
template <class T>
struct IsJsonEntries : std::false_type {};
template <class T, class A>
struct IsJsonEntries<std::vector<std::pair<std::string, T>, A>> : std::true_type {};

template <class T>
struct IsJsonOptional : std::false_type {};
template <class T>
struct IsJsonOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupportedJsonField = false;

// Where a value sits in a record ("Nested.Ids[2]"). Built on the stack while descending and turned
// into text only when there is an error to report, so a clean read or write formats nothing.
struct JsonPath {
    const JsonPath* Parent = nullptr;
    std::string_view Name;
    size_t Index = 0;
    bool IsElement = false;

    std::string ToString() const;
};

} // namespace engine
