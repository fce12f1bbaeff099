#pragma once
// The base of a manager that owns stored player state (MData): typed reads and writes of the
// preference store, and Bind*RP bindings that keep a reactive value and a stored key equal.
//  - A binding reads the key (or takes noKeyValue), sets the value, then writes it back at once and
//    on every later change; with saveOnChange each write also flushes the store to disk.
//  - Bindings live in LifetimeDisposables: bind in ManagerInitialization, before registering, so a
//    manager that others resolve already holds its stored values; disabling ends them.
//  - No write flushes by itself; SaveData does, at the end of the frame: however many values change
//    and ask in one frame, the file is written once. SaveDataNow writes at once what was asked for
//    (the game pauses or quits). ResetData deletes every key of the store, also keys other code
//    wrote, and does not flush.
// A stored value that cannot be read as its type is logged and gives the default; the binding
// then leaves it in the store until the value really changes. Main thread only.
// Stored records (Get/Read/SetSerialized...) need DataManagerRecords.h as well: it brings the JSON
// library, which the many files that only see a manager's interface need not compile.
#include "engine/core/Log.h"
#include "engine/prefs/JsonRecord.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"
#include "framework/modules/DataManagerStore.h"
#include "framework/modules/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tessmark {

// An enumeration the store keeps as its integer value.
template <class TE>
concept StoredEnum = std::is_enum_v<TE> && sizeof(std::underlying_type_t<TE>) <= sizeof(int);

template <class T>
class DataManager : public Manager<T> {
public:
    void SaveData() { engine::PlayerPrefs::SaveAtEndOfFrame(); }
    void SaveDataNow() { engine::PlayerPrefs::SavePending(); }
    void ResetData() { engine::PlayerPrefs::DeleteAll(); }

protected:
    DataManager() = default;

    int GetIntFromPrefs(std::string_view prefKey, int noKeyValue) { return DataManagerStore::ReadInt(prefKey, noKeyValue); }
    float GetFloatFromPrefs(std::string_view prefKey, float noKeyValue) {
        return DataManagerStore::ReadFloat(prefKey, noKeyValue);
    }
    // Every integer other than 0 is true.
    bool GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue) {
        return DataManagerStore::ReadInt(prefKey, noKeyValue ? 1 : 0) != 0;
    }
    std::string GetStringFromPrefs(std::string_view prefKey, std::string_view noKeyResult) {
        return DataManagerStore::ReadString(prefKey, noKeyResult);
    }
    DateTime GetDateTimeFromPrefs(std::string_view prefKey, DateTime noKeyValue) {
        return DataManagerStore::ReadDateTime(prefKey, noKeyValue);
    }
    // An integer that names no member comes back as that integer.
    template <StoredEnum TE>
    TE GetEnumFromPrefs(std::string_view prefKey, TE noKeyValue) {
        return static_cast<TE>(DataManagerStore::ReadInt(prefKey, static_cast<int>(noKeyValue)));
    }
    // A missing key gives noKeyResult silently. Text that is empty, not JSON, nested too deep or
    // not an object is logged and gives noKeyResult; fields that do not fit are logged and keep the
    // record's defaults. Members the record does not name are skipped without a word: another build
    // of the game may have written them.
    // Both defined in DataManagerRecords.h, which only the files that store records include.
    template <engine::JsonRecord TR>
        requires std::is_default_constructible_v<TR>
    TR GetSerializedFromPrefs(std::string_view prefKey, TR noKeyResult);

    // The same read, answering nothing for a missing or unreadable key. Whenever something of the
    // stored text was lost (all of it, or fields that did not fit) OnStoredTextLost is called with
    // the text, before anything can write over the key.
    template <engine::JsonRecord TR>
        requires std::is_default_constructible_v<TR>
    std::optional<TR> ReadSerializedFromPrefs(std::string_view prefKey);

    // A manager whose records must survive a bad read keeps a copy of the text here.
    virtual void OnStoredTextLost(std::string_view prefKey, const std::string& text, const std::string& reason) {
        (void)prefKey;
        (void)text;
        (void)reason;
    }

    void SetIntToPrefs(std::string_view prefKey, int setValue) { engine::PlayerPrefs::SetInt(prefKey, setValue); }
    void SetFloatToPrefs(std::string_view prefKey, float setValue) { engine::PlayerPrefs::SetFloat(prefKey, setValue); }
    void SetBoolToPrefs(std::string_view prefKey, bool setValue) { engine::PlayerPrefs::SetInt(prefKey, setValue ? 1 : 0); }
    void SetStringToPrefs(std::string_view prefKey, std::string_view setValue) {
        engine::PlayerPrefs::SetString(prefKey, setValue);
    }
    void SetDateTimeToPrefs(std::string_view prefKey, DateTime setValue) { DataManagerStore::WriteDateTime(prefKey, setValue); }
    template <StoredEnum TE>
    void SetEnumToPrefs(std::string_view prefKey, TE setValue) {
        engine::PlayerPrefs::SetInt(prefKey, static_cast<int>(setValue));
    }
    template <engine::JsonRecord TR>
    void SetSerializableToPrefs(std::string_view prefKey, const TR& setValue);

    void BindIntRP(engine::ReactiveProperty<int>& reactiveProperty, std::string_view prefKey, int noKeyValue, bool saveOnChange) {
        bool unreadable = false;
        const int initial = DataManagerStore::ReadInt(prefKey, noKeyValue, &unreadable);
        Bind(reactiveProperty, prefKey, initial, unreadable, saveOnChange,
             [](const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); });
    }
    void BindFloatRP(engine::ReactiveProperty<float>& reactiveProperty, std::string_view prefKey, float noKeyValue,
                     bool saveOnChange) {
        bool unreadable = false;
        const float initial = DataManagerStore::ReadFloat(prefKey, noKeyValue, &unreadable);
        Bind(reactiveProperty, prefKey, initial, unreadable, saveOnChange,
             [](const std::string& key, float value) { engine::PlayerPrefs::SetFloat(key, value); });
    }
    void BindBoolRP(engine::ReactiveProperty<bool>& reactiveProperty, std::string_view prefKey, bool noKeyValue,
                    bool saveOnChange) {
        bool unreadable = false;
        const bool initial = DataManagerStore::ReadInt(prefKey, noKeyValue ? 1 : 0, &unreadable) != 0;
        Bind(reactiveProperty, prefKey, initial, unreadable, saveOnChange,
             [](const std::string& key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); });
    }
    void BindStringRP(engine::ReactiveProperty<std::string>& reactiveProperty, std::string_view prefKey,
                      std::string_view noKeyValue, bool saveOnChange) {
        bool unreadable = false;
        std::string initial = DataManagerStore::ReadString(prefKey, noKeyValue, &unreadable);
        Bind(reactiveProperty, prefKey, initial, unreadable, saveOnChange,
             [](const std::string& key, const std::string& value) { engine::PlayerPrefs::SetString(key, value); });
    }
    void BindDateTimeRP(engine::ReactiveProperty<DateTime>& reactiveProperty, std::string_view prefKey, DateTime noKeyValue,
                        bool saveOnChange) {
        bool unreadable = false;
        const DateTime initial = DataManagerStore::ReadDateTime(prefKey, noKeyValue, &unreadable);
        Bind(reactiveProperty, prefKey, initial, unreadable, saveOnChange,
             [](const std::string& key, DateTime value) { DataManagerStore::WriteDateTime(key, value); });
    }
    template <StoredEnum TE>
    void BindEnumRP(engine::ReactiveProperty<TE>& reactiveProperty, std::string_view prefKey, TE noKeyValue, bool saveOnChange) {
        bool unreadable = false;
        const TE initial = static_cast<TE>(DataManagerStore::ReadInt(prefKey, static_cast<int>(noKeyValue), &unreadable));
        Bind(reactiveProperty, prefKey, initial, unreadable, saveOnChange,
             [](const std::string& key, TE value) { engine::PlayerPrefs::SetInt(key, static_cast<int>(value)); });
    }

private:
    template <class V, class Write>
    void Bind(engine::ReactiveProperty<V>& reactiveProperty, std::string_view prefKey, const V& initial, bool unreadable,
              bool saveOnChange, Write write) {
        reactiveProperty.SetValue(initial);
        // Subscribing hands the current value over at once; that first write creates a missing key.
        // Over a value that could not be read it is skipped, so the stored text survives until the
        // value really changes.
        reactiveProperty
            .Subscribe([this, key = std::string(prefKey), saveOnChange, write, skipNext = unreadable](const V& value) mutable {
                if (skipNext) {
                    skipNext = false;
                    return;
                }
                write(key, value);
                if (saveOnChange) SaveData();
            })
            .AddTo(this->LifetimeDisposables);
    }
};

} // namespace tessmark
