#pragma once
// The stored-record half of DataManager (GetSerializedFromPrefs, SetSerializableToPrefs). It is kept
// apart because it brings the JSON library: only the files that read or write stored records include
// it, the many that only see a manager's interface do not.
#include "engine/core/Log.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/DataManager.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace tessmark {

inline constexpr engine::LogCategory kDataManagerLog{"DataManager"};

template <class T>
template <engine::JsonRecord TR>
requires std::is_default_constructible_v<TR>
TR DataManager<T>::GetSerializedFromPrefs(std::string_view prefKey, TR noKeyResult) {
    if (!engine::PlayerPrefs::HasKey(prefKey)) return noKeyResult;
    const std::string text = engine::PlayerPrefs::GetString(prefKey, "");
    if (!text.empty()) {
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            TR record{};
            const engine::JsonResult result = engine::JsonSerializer::FromJson(text, record);
            if (!result.Success)
                engine::Log::Error(kDataManagerLog, "some fields of the serializable from key \"" + std::string(prefKey) +
                                                        "\" kept their defaults: " + result.Error);
            return record;
        }
    }
    engine::Log::Error(kDataManagerLog, "couldn't get correct data for serializable from key \"" + std::string(prefKey) + "\"");
    return noKeyResult;
}

template <class T>
template <engine::JsonRecord TR>
void DataManager<T>::SetSerializableToPrefs(std::string_view prefKey, const TR& setValue) {
    engine::PlayerPrefs::SetString(prefKey, engine::JsonSerializer::ToJson(setValue));
}

} // namespace tessmark
