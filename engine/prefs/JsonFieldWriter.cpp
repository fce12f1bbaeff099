#include "engine/prefs/JsonFieldWriter.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine {
namespace {
constexpr LogCategory kLog{"JsonSerializer"};
} // namespace


double JsonFieldWriter::ShortestDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer, written.ptr, shortest);
    // Reading the float's shortest text as a double could in theory round to a neighbouring float;
    // the exact widening is the fallback, so a round trip is always bit for bit.
    if (written.ec != std::errc() || read.ec != std::errc() || static_cast<float>(shortest) != value)
        return static_cast<double>(value);
    return shortest;
}

nlohmann::ordered_json JsonFieldWriter::NotFinite(const JsonPath& at) {
    Log::Error(kLog, at.ToString() + " is not a finite number; written as null");
    return nullptr;
}

} // namespace engine
