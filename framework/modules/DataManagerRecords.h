#pragma once
// The stored-record half of DataManager (GetSerializedFromPrefs, ReadSerializedFromPrefs,
// SetSerializableToPrefs). It is kept apart because it brings the JSON library: only the files that
// read or write stored records include it, the many that only see a manager's interface do not.
#include "engine/core/Log.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/DataManager.h"
#include "framework/modules/DataManagerStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tessmark {

template <class T>
template <engine::JsonRecord TR>
    requires std::is_default_constructible_v<TR>
TR DataManager<T>::GetSerializedFromPrefs(std::string_view prefKey, TR noKeyResult) {
    std::optional<TR> stored = ReadSerializedFromPrefs<TR>(prefKey);
    return stored.has_value() ? std::move(*stored) : std::move(noKeyResult);
}

template <class T>
template <engine::JsonRecord TR>
    requires std::is_default_constructible_v<TR>
std::optional<TR> DataManager<T>::ReadSerializedFromPrefs(std::string_view prefKey) {
    if (!engine::PlayerPrefs::HasKey(prefKey)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(prefKey, "");
    TR record{};
    engine::JsonReadOptions options;
    options.ReportUnknownKeys = false;
    const engine::JsonResult result = engine::JsonSerializer::FromJson(text, record, options);
    if (result.Success) return record;
    if (result.Unreadable) {
        DataManagerStore::ReportUnreadable("serializable", prefKey, result.Error);
        OnStoredTextLost(prefKey, text, result.Error);
        return std::nullopt;
    }
    engine::Log::Error(engine::LogCategory{"DataManager"}, "some fields of the serializable from key \"" +
                                                               std::string(prefKey) + "\" kept their defaults: " + result.Error);
    OnStoredTextLost(prefKey, text, result.Error);
    return record;
}

template <class T>
template <engine::JsonRecord TR>
void DataManager<T>::SetSerializableToPrefs(std::string_view prefKey, const TR& setValue) {
    engine::PlayerPrefs::SetString(prefKey, engine::JsonSerializer::ToJson(setValue));
}

} // namespace tessmark
