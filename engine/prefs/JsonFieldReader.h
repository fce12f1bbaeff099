#pragma once
// Reads a parsed JSON object into a record, field by field, collecting one error per problem
// ("Nested.Ids[2]: expected int, got string"). JsonSerializer::FromJson is the way in from text;
// a loader that walks a document of its own reads each value through ReadValue or ReadRecord.
// A field that is missing keeps its value; a field that does not fit keeps its value and the rest
// still load. An array is taken whole or not at all: one bad element and the vector keeps its value.
// JsonReadOptions chooses whether a missing field is an error and whether keys the record does not
// name are. The reader works on both the library's json and its ordered_json; a JsonEntries field
// keeps an object's members in the order the text lists them only when read from ordered_json.
#include "engine/prefs/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct JsonReadOptions {
    // A field the record names that the object leaves out is an error ("Name: missing") and the
    // record does not read clean. A std::optional field may still be left out.
    bool RequireFields = false;
    // Keys the record does not name are errors ("Levle: unknown key"); the record still loads.
    // Stored records turn this off: another build of the game may have written members this one
    // does not know.
    bool ReportUnknownKeys = true;
};

namespace jsonfield {
// The error lines, shared by every instance of the reader.
std::string TypeName(nlohmann::json::value_t type);
// Mismatch and OutOfRange answer false, so a reader can return them.
bool Mismatch(std::vector<std::string>& errors, const JsonPath& at, std::string_view expected, nlohmann::json::value_t got);
bool OutOfRange(std::vector<std::string>& errors, const JsonPath& at, const std::string& got, std::string_view type);
void Missing(std::vector<std::string>& errors, const JsonPath& at);
void UnknownKey(std::vector<std::string>& errors, const JsonPath& at, std::string_view key);
} // namespace jsonfield

template <class Json>
class BasicJsonFieldReader {
public:
    BasicJsonFieldReader(const Json& object, const JsonPath& path, std::vector<std::string>& errors,
                         JsonReadOptions options = {})
        : _object(object), _path(path), _errors(errors), _options(options) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        static_assert(!std::is_const_v<T>, "JsonSerializer: FromJson needs a non-const VisitFields");
        auto it = _object.find(name);
        if (it == _object.end()) {
            if (_options.RequireFields && !IsJsonOptional<T>::value) {
                JsonPath at{&_path, name};
                jsonfield::Missing(_errors, at);
                _clean = false;
            }
            return;
        }
        ++_found;
        JsonPath at{&_path, name};
        if (!Read(*it, field, at)) _clean = false;
    }

    // True when every field the record names fitted (unknown keys do not count against it).
    template <JsonRecord R>
    static bool ReadRecord(const Json& object, R& record, const JsonPath& at, std::vector<std::string>& errors,
                           JsonReadOptions options = {});

    // One value of any field type; true when it fitted, else value is as it was and errors say why.
    template <class T>
    static bool ReadValue(const Json& json, T& value, const JsonPath& at, std::vector<std::string>& errors,
                          JsonReadOptions options = {}) {
        static const Json kNoObject = Json::object();
        BasicJsonFieldReader reader(kNoObject, at, errors, options);
        return reader.Read(json, value, at);
    }

private:
    template <class T>
    bool Read(const Json& json, T& value, const JsonPath& at);
    template <class T, class N>
    bool StoreInteger(N number, T& value, const JsonPath& at);
    template <class T>
    static std::string_view IntegerTypeName();

    const Json& _object;
    const JsonPath& _path;
    std::vector<std::string>& _errors;
    JsonReadOptions _options;
    size_t _found = 0;
    bool _clean = true;
};

using JsonFieldReader = BasicJsonFieldReader<nlohmann::json>;
using OrderedJsonFieldReader = BasicJsonFieldReader<nlohmann::ordered_json>;

template <class Json>
template <JsonRecord R>
bool BasicJsonFieldReader<Json>::ReadRecord(const Json& object, R& record, const JsonPath& at,
                                            std::vector<std::string>& errors, JsonReadOptions options) {
    BasicJsonFieldReader reader(object, at, errors, options);
    record.VisitFields(reader);
    if (options.ReportUnknownKeys && reader._found < object.size()) {
        // Only now learn the record's names, so a clean read allocates nothing for this check.
        std::vector<std::string_view> known;
        auto collect = [&known](std::string_view name, auto&) { known.push_back(name); };
        record.VisitFields(collect);
        for (const auto& [key, value] : object.items()) {
            bool named = false;
            for (std::string_view name : known) named = named || name == key;
            if (!named) jsonfield::UnknownKey(errors, at, key);
        }
    }
    return reader._clean;
}

template <class Json>
template <class T>
bool BasicJsonFieldReader<Json>::Read(const Json& json, T& value, const JsonPath& at) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return jsonfield::Mismatch(_errors, at, "bool", json.type());
        value = json.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Read(json, raw, at)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) return StoreInteger(json.template get<uint64_t>(), value, at);
        if (json.is_number_integer()) return StoreInteger(json.template get<int64_t>(), value, at);
        return jsonfield::Mismatch(_errors, at, "int", json.type());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return jsonfield::Mismatch(_errors, at, "number", json.type());
        const double number = json.template get<double>();
        if (!std::isfinite(number) || !std::isfinite(static_cast<T>(number))) {
            return jsonfield::OutOfRange(_errors, at, json.dump(), std::is_same_v<T, float> ? "float" : "double");
        }
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return jsonfield::Mismatch(_errors, at, "string", json.type());
        value = json.template get_ref<const std::string&>();
        return true;
    } else if constexpr (IsJsonEntries<T>::value) {
        if (!json.is_object()) return jsonfield::Mismatch(_errors, at, "object", json.type());
        T entries;
        entries.reserve(json.size());
        bool clean = true;
        for (const auto& [key, member] : json.items()) {
            typename T::value_type::second_type item{};
            JsonPath entry{&at, key};
            if (Read(member, item, entry))
                entries.emplace_back(key, std::move(item));
            else
                clean = false;
        }
        if (clean) value = std::move(entries);
        return clean;
    } else if constexpr (IsJsonVector<T>::value) {
        if (!json.is_array()) return jsonfield::Mismatch(_errors, at, "array", json.type());
        T items;
        items.reserve(json.size());
        bool clean = true;
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            JsonPath element{&at, {}, i, true};
            if (Read(json[i], item, element))
                items.push_back(std::move(item));
            else
                clean = false;
        }
        if (clean) value = std::move(items);
        return clean;
    } else if constexpr (IsJsonOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type inner = value.value_or(typename T::value_type{});
        if (!Read(json, inner, at)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return jsonfield::Mismatch(_errors, at, "object", json.type());
        return ReadRecord(json, value, at, _errors, _options);
    } else {
        static_assert(kUnsupportedJsonField<T>, "JsonSerializer: this field type is not supported");
    }
}

template <class Json>
template <class T, class N>
bool BasicJsonFieldReader<Json>::StoreInteger(N number, T& value, const JsonPath& at) {
    if (!std::in_range<T>(number)) return jsonfield::OutOfRange(_errors, at, std::to_string(number), IntegerTypeName<T>());
    value = static_cast<T>(number);
    return true;
}

template <class Json>
template <class T>
std::string_view BasicJsonFieldReader<Json>::IntegerTypeName() {
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (sizeof(T)) {
    case 1: return isSigned ? "int8" : "uint8";
    case 2: return isSigned ? "int16" : "uint16";
    case 4: return isSigned ? "int32" : "uint32";
    default: return isSigned ? "int64" : "uint64";
    }
}

} // namespace engine
