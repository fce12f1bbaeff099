/*
 * Looks up city skins, car skins and colour schemes by their stored integer id, all through one
 * shared helper that logs a miss.
 */
#include "game/config/SkinsConfig.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"SkinsConfig"};


template <class K, class V>
const V* FindLook(const ConfigMap<K, V>& looks, int id, const char* kind, const char* field) {
    // The cast does not check the id: a number outside the enum is still a valid key value and
    // simply matches no entry.
    if (const V* look = FindConfigEntry(looks, static_cast<K>(id))) return look;
    engine::Log::Error(kLog, fmt::format("no {} with id {} in SkinsConfig.json, field \"{}\"; the current look stays", kind, id, field));
    return nullptr;
}

} // namespace

const CitySkin* SkinsConfig::FindCitySkin(int skinId) const { return FindLook(CitiesSkins, skinId, "city skin", "CitiesSkins"); }
const CarSkin* SkinsConfig::FindCarSkin(int skinId) const { return FindLook(CarsSkins, skinId, "car skin", "CarsSkins"); }
const ColorSet* SkinsConfig::FindColorScheme(int schemeId) const {
    return FindLook(ColorSchemes, schemeId, "colour scheme", "ColorSchemes");
}

} // namespace game
