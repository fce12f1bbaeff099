/*
 * Converts a continent's last active time between a DateTime and the text its record stores; a
 * text that cannot be read is logged and the present time taken.
 */
#include "game/save/BaseContinentData.h"

#include "engine/core/Log.h"
#include "framework/modules/DataManagerStore.h"

#include <charconv>
#include <cstdint>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"BaseContinentData"};
} // namespace


tessmark::DateTime BaseContinentData::LastActiveTime() const {
    if (_lastActiveTimeString.empty()) return tessmark::DateTime::Now();
    int64_t binary = 0;
    const char* first = _lastActiveTimeString.data();
    const char* last = first + _lastActiveTimeString.size();
    const auto [end, error] = std::from_chars(first, last, binary);
    // from_chars stops at the first foreign character without an error, so "12x" parses as 12; the
    // test of end against last is what rejects it.
    if (error == std::errc{} && end == last)
        if (const std::optional<tessmark::DateTime> date = tessmark::DateTime::FromBinary(binary)) return *date;
    engine::Log::Error(kLog, "continent " + std::to_string(ContinentId) +
                       " has no readable _lastActiveTimeString \"" + _lastActiveTimeString + "\"; taking now");
    return tessmark::DateTime::Now();
}

void BaseContinentData::SetLastActiveTime(tessmark::DateTime value) {
    _lastActiveTimeString = tessmark::DataManagerStore::DateTimeText(value);
}

} // namespace game
