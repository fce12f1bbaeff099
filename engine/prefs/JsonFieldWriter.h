#pragma once
// Writes a record's fields into an ordered JSON object, in the order VisitFields names them.
// JsonSerializer::ToJson is the way in; JsonRecord.h says what a record is.
// JSON has no NaN or infinity: such a value is written as null with an error naming the field.
#include "engine/prefs/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class JsonFieldWriter {
public:
    JsonFieldWriter(nlohmann::ordered_json& object, const JsonPath& path) : _object(object), _path(path) {}

    template <class T>
    void operator()(std::string_view name, const T& field) {
        JsonPath at{&_path, name};
        _object[std::string(name)] = Value(field, at);
    }

    template <JsonRecord R>
    static nlohmann::ordered_json Record(const R& record, const JsonPath& at);

    template <class T>
    static nlohmann::ordered_json Value(const T& value, const JsonPath& at);

    // The double nearest to the float's shortest decimal text, so 0.1f is written as 0.1 and not
    // as 0.10000000149011612; reading it back into a float gives the same float, bit for bit.
    static double ShortestDouble(float value);

private:
    static nlohmann::ordered_json NotFinite(const JsonPath& at);

    nlohmann::ordered_json& _object;
    const JsonPath& _path;
};

template <JsonRecord R>
nlohmann::ordered_json JsonFieldWriter::Record(const R& record, const JsonPath& at) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    JsonFieldWriter writer(object, at);
    if constexpr (requires { record.VisitFields(writer); }) {
        record.VisitFields(writer);
    } else {
        // The writer only reads the fields it is handed.
        const_cast<R&>(record).VisitFields(writer);
    }
    return object;
}

template <class T>
nlohmann::ordered_json JsonFieldWriter::Value(const T& value, const JsonPath& at) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value)) return NotFinite(at);
        return ShortestDouble(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value)) return NotFinite(at);
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsJsonEntries<T>::value) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value) {
            JsonPath entry{&at, key};
            object[key] = Value(item, entry);
        }
        return object;
    } else if constexpr (IsJsonVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        size_t index = 0;
        for (const auto& item : value) {
            JsonPath element{&at, {}, index++, true};
            array.push_back(Value(item, element));
        }
        return array;
    } else if constexpr (IsJsonOptional<T>::value) {
        if (!value.has_value()) return nullptr;
        return Value(*value, at);
    } else if constexpr (JsonRecord<T>) {
        return Record(value, at);
    } else {
        static_assert(kUnsupportedJsonField<T>, "JsonSerializer: this field type is not supported");
    }
}

} // namespace engine
