#pragma once
// Reads a parsed JSON object into a record, field by field, collecting one error per problem
// ("Nested.Ids[2]: expected int, got string"). JsonSerializer::FromJson is the way in.
// A field that is missing keeps its value; a field that does not fit keeps its value and the rest
// still load. An array is taken whole or not at all: one bad element and the vector keeps its value.
// Keys the record does not name are reported, and the record still loads.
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

class JsonFieldReader {
public:
    JsonFieldReader(const nlohmann::json& object, const JsonPath& path, std::vector<std::string>& errors)
        : _object(object), _path(path), _errors(errors) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        static_assert(!std::is_const_v<T>, "JsonSerializer: FromJson needs a non-const VisitFields");
        auto it = _object.find(name);
        if (it == _object.end()) return;
        ++_found;
        JsonPath at{&_path, name};
        if (!Read(*it, field, at)) _clean = false;
    }

    // True when every field the record names fitted (unknown keys do not count against it).
    template <JsonRecord R>
    static bool ReadRecord(const nlohmann::json& object, R& record, const JsonPath& at, std::vector<std::string>& errors);

private:
    template <class T>
    bool Read(const nlohmann::json& json, T& value, const JsonPath& at);
    template <class T, class N>
    bool StoreInteger(N number, T& value, const JsonPath& at);

    bool Mismatch(const JsonPath& at, std::string_view expected, const nlohmann::json& got);
    bool OutOfRange(const JsonPath& at, const nlohmann::json& got, std::string_view type);
    static void ReportUnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& known,
                                  const JsonPath& at, std::vector<std::string>& errors);
    template <class T>
    static std::string_view IntegerTypeName();

    const nlohmann::json& _object;
    const JsonPath& _path;
    std::vector<std::string>& _errors;
    size_t _found = 0;
    bool _clean = true;
};

template <JsonRecord R>
bool JsonFieldReader::ReadRecord(const nlohmann::json& object, R& record, const JsonPath& at,
                                 std::vector<std::string>& errors) {
    JsonFieldReader reader(object, at, errors);
    record.VisitFields(reader);
    if (reader._found < object.size()) {
        // Only now learn the record's names, so a clean read allocates nothing for this check.
        std::vector<std::string_view> known;
        auto collect = [&known](std::string_view name, auto&) { known.push_back(name); };
        record.VisitFields(collect);
        ReportUnknownKeys(object, known, at, errors);
    }
    return reader._clean;
}

template <class T>
bool JsonFieldReader::Read(const nlohmann::json& json, T& value, const JsonPath& at) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Mismatch(at, "bool", json);
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Read(json, raw, at)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) return StoreInteger(json.get<uint64_t>(), value, at);
        if (json.is_number_integer()) return StoreInteger(json.get<int64_t>(), value, at);
        return Mismatch(at, "int", json);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return Mismatch(at, "number", json);
        const double number = json.get<double>();
        if (!std::isfinite(number) || !std::isfinite(static_cast<T>(number)))
            return OutOfRange(at, json, std::is_same_v<T, float> ? "float" : "double");
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Mismatch(at, "string", json);
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsJsonVector<T>::value) {
        if (!json.is_array()) return Mismatch(at, "array", json);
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
        if (!json.is_object()) return Mismatch(at, "object", json);
        return ReadRecord(json, value, at, _errors);
    } else {
        static_assert(kUnsupportedJsonField<T>, "JsonSerializer: this field type is not supported");
    }
}

template <class T, class N>
bool JsonFieldReader::StoreInteger(N number, T& value, const JsonPath& at) {
    if (!std::in_range<T>(number)) return OutOfRange(at, nlohmann::json(number), IntegerTypeName<T>());
    value = static_cast<T>(number);
    return true;
}

template <class T>
std::string_view JsonFieldReader::IntegerTypeName() {
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (sizeof(T)) {
    case 1: return isSigned ? "int8" : "uint8";
    case 2: return isSigned ? "int16" : "uint16";
    case 4: return isSigned ? "int32" : "uint32";
    default: return isSigned ? "int64" : "uint64";
    }
}

} // namespace engine
