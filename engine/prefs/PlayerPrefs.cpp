/*
 * Keeps typed values in one process-wide map and mirrors them to a JSON file. Getters and setters
 * go through Loaded, which reads the file at first use or after the data folder changes, so no
 * set-up call is needed. Setters change only the map; Save turns the whole map into text and hands
 * it to AtomicFile. Load notes in flags when a file could not be used, and Save consults them
 * before it replaces anything. A callback at the end of the frame calls Save when a request is
 * waiting and saves are not held.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/TextExcerpt.h"
#include "engine/core/Time.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/JsonFieldWriter.h"
#include "engine/prefs/JsonText.h"
#include "engine/prefs/ReadTextFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <utility>
#include <variant>

namespace engine {
namespace {

constexpr LogCategory kLog{"PlayerPrefs"};

// The file: {"version":1,"values":{"<key>":<int>|<float>|"<string>",...}}, keys sorted.
// The JSON number kind keeps the type: a float is always written with a '.' or an exponent.
constexpr int kFormatVersion = 1;

using Value = std::variant<int, float, std::string>;

// Load resets everything here except the two hook fields: those describe a callback registered in
// the player loop, which stays there when the folder changes.
struct PrefsState {
    // The transparent std::less<> lets find and contains take a string_view without building a
    // std::string.
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path folder;
    bool loaded = false;
    // A file that could not be read and could not be set aside either; Save refuses to replace it.
    bool unreadableFileInPlace = false;
    // A file that could not even be opened (permission, not a regular file): its contents may be
    // fine, so it is neither set aside nor replaced for the rest of the run.
    bool fileNotOpened = false;
    // Kept so that every later refusal by Save can repeat the cause.
    std::string notOpenedReason;
    // SaveAtEndOfFrame was asked and the file not written since.
    bool savePending = false;
    // Consulted only by the end-of-frame callback; Save and SavePending write regardless of it.
    bool savesHeld = false;
    // The loop generation the end-of-frame writer is hooked into (the loop forgets it on Reset).
    uint64_t hookedGeneration = 0;
    // Tells "never registered" apart from "registered in generation 0", which hookedGeneration
    // alone cannot do.
    bool hooked = false;
};

// Gives the state as it is, without loading. Code that needs current values goes through Loaded
// instead.
PrefsState& State() {
    static PrefsState state;
    return state;
}

std::filesystem::path FileIn(const std::filesystem::path& folder) { return folder / PlayerPrefs::kFileName; }

std::string Quoted(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text += '\'';
    text += Excerpt(key);
    text += '\'';
    return text;
}

// Moves the unreadable file out of the way so the next Save cannot replace it.
void SetAsideUnreadable(PrefsState& state, const std::filesystem::path& file, const std::string& reason) {
    std::string error;
    // The false asks for a move; Load passes true after a partial read, where the original must
    // stay in place and only a copy is wanted.
    const std::filesystem::path aside = AtomicFile::SetAside(file, Time::UtcNow(), false, error);
    if (aside.empty()) {
        state.unreadableFileInPlace = true;
        Log::Error(kLog, "cannot read " + file.string() + " (" + reason + "); setting it aside failed (" +
                   error + "), so it stays in place and Save will not replace it. Starting from defaults.");
        return;
    }
    state.unreadableFileInPlace = false;
    Log::Error(kLog, "cannot read " + file.string() + " (" + reason + "); it was set aside as " +
               aside.string() + ". Starting from defaults.");
}

// Answers an empty reason when the value was stored.
std::string StoreValue(PrefsState& state, const std::string& key, const nlohmann::json& json) {
    // get<int> would narrow without complaint, so the range is tested first in the signedness the
    // parser chose: 2147483647 is stored, 2147483648 is refused.
    if (json.is_number_integer()) {
        const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                                    : std::in_range<int>(json.get<int64_t>());
        if (!fits) return json.dump() + " is out of range for int32";
        state.values[key] = json.get<int>();
        return {};
    }
    if (json.is_number_float()) {
        // Finiteness is tested after narrowing because a good double can be too large for a float:
        // 1e39 becomes infinity and is refused.
        const auto value = static_cast<float>(json.get<double>());
        if (!std::isfinite(value)) return json.dump() + " is not a finite float";
        state.values[key] = value;
        return {};
    }
    if (json.is_string()) {
        state.values[key] = json.get<std::string>();
        return {};
    }
    return std::string("expected an int, a float or a string, got ") + json.type_name();
}

// Answers the first problem with the layout, or an empty string. Load may walk "values" as an
// object only once this has passed.
std::string ShapeProblem(const nlohmann::json& json) {
    if (!json.is_object()) return std::string("expected an object at the top, got ") + json.type_name();
    const auto version = json.find("version");
    if (version == json.end()) return "no \"version\"";
    // The version must be a JSON integer: 1.0 parses as a float and is refused like any other
    // version.
    if (!version->is_number_integer() || version->get<int64_t>() != kFormatVersion)
        return "unsupported \"version\" " + Excerpt(version->dump());
    const auto values = json.find("values");
    if (values == json.end()) return "no \"values\"";
    if (!values->is_object()) return std::string("\"values\" is ") + values->type_name() + ", expected an object";
    return {};
}

// The state is cleared and marked loaded before the file is touched, so every early return leaves
// a usable empty map, and a failed read is not repeated by each following call.
void Load(PrefsState& state, const std::filesystem::path& folder) {
    state.values.clear();
    state.folder = folder;
    state.loaded = true;
    state.unreadableFileInPlace = false;
    state.fileNotOpened = false;
    state.notOpenedReason.clear();
    state.savePending = false;
    state.savesHeld = false;

    const std::filesystem::path file = FileIn(folder);
    // A crash in the middle of an earlier run's save can leave its temporary file behind.
    if (const size_t stale = AtomicFile::RemoveStaleTempFiles(file); stale > 0)
        Log::Warning(kLog, "removed " + std::to_string(stale) + " temporary file(s) an interrupted save left beside " +
                     file.string());
    std::string text;
    std::string error;
    const TextFileStatus status = ReadTextFile(file, text, error);
    // No file is the ordinary first run: neither blocking flag is set, so Save can create it.
    if (status == TextFileStatus::Missing) return;
    if (status == TextFileStatus::Failed) {
        // Setting aside is for contents that cannot be read; these were never seen.
        state.fileNotOpened = true;
        state.notOpenedReason = error;
        Log::Error(kLog, error + "; the file is left where it is and this run will not save over it. " +
                   "Starting from defaults.");
        return;
    }

    nlohmann::json json;
    if (!JsonText::Parse(text, json, error)) {
        SetAsideUnreadable(state, file, error);
        return;
    }
    if (const std::string problem = ShapeProblem(json); !problem.empty()) {
        SetAsideUnreadable(state, file, problem);
        return;
    }

    // Each value is judged alone: {"a":1,"b":true} loads a, reports b and carries on.
    bool skipped = false;
    for (const auto& [key, value] : json["values"].items()) {
        const std::string problem = StoreValue(state, key, value);
        if (problem.empty()) continue;
        skipped = true;
        Log::Error(kLog, file.string() + ": key " + Quoted(key) + ": " + problem + "; skipped");
    }
    if (skipped) {
        // The next Save drops the skipped values, so the file as it was is kept beside it.
        const std::filesystem::path copy = AtomicFile::SetAside(file, Time::UtcNow(), true, error);
        if (copy.empty())
            Log::Error(kLog, "cannot keep a copy of " + file.string() + ": " + error);
        else
            Log::Error(kLog, "the other keys of " + file.string() + " loaded; a copy of the file was kept as " +
                       copy.string());
    }
}

// The folder is compared on every call, so a switch is noticed by whichever call comes next. Load
// then clears pending requests and holds as well as values, so callers must fetch the state before
// they set a flag on it.
PrefsState& Loaded() {
    PrefsState& state = State();
    const std::filesystem::path& folder = Application::DataFolder();
    if (!state.loaded || folder != state.folder) Load(state, folder);
    return state;
}

// The file must stay valid JSON whatever a caller stores: invalid UTF-8 is saved as U+FFFD.
void CheckUtf8(std::string_view key, std::string_view value, const char* call) {
    // Plain ASCII is valid UTF-8: the common case needs no check, and so a value written every few
    // seconds (the playtime) allocates nothing.
    const auto ascii = [](std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    };
    if (ascii(key) && ascii(value)) return;
    try {
        // The dump is made only for its default strict handler, which throws type_error on invalid
        // UTF-8; its text is discarded. This check just reports: the caller still stores the bytes
        // as given.
        nlohmann::json pair = nlohmann::json::array({std::string(key), std::string(value)});
        (void)pair.dump();
    } catch (const nlohmann::json::type_error&) {
        Log::Error(kLog, std::string() + call + "(" + Quoted(key) +
                   "): not valid UTF-8; invalid bytes will be saved as U+FFFD");
    }
}

// Finding the key first means a std::string is built for it only when it is new. Assigning the
// variant replaces the old type along with the value.
void Store(std::string_view key, Value value) {
    PrefsState& state = Loaded();
    if (auto it = state.values.find(key); it != state.values.end())
        it->second = std::move(value);
    else
        state.values.emplace(std::string(key), std::move(value));
}

// Numbers are not converted between types: a key stored as int 3 and read with GetFloat answers
// the default, not 3.0.
template <class T>
T Fetch(std::string_view key, T defaultValue) {
    PrefsState& state = Loaded();
    const auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Fetch<int>(key, defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Fetch<float>(key, defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // Repeats the lookup of Fetch so that the default is copied into a string only when it is the
    // answer.
    PrefsState& state = Loaded();
    const auto it = state.values.find(key);
    if (it == state.values.end()) return std::string(defaultValue);
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    CheckUtf8(key, {}, "SetInt");
    Store(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity. The library writes them as null, which StoreValue would reject
    // at the next load.
    if (!std::isfinite(value)) {
        Log::Error(kLog, "SetFloat(" + Quoted(key) + "): " + std::to_string(value) +
                   " is not a finite number; the key keeps its value");
        return;
    }
    CheckUtf8(key, {}, "SetFloat");
    Store(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    CheckUtf8(key, value, "SetString");
    Store(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    // Erasing a std::map entry directly by string_view needs C++23, so the entry is found first
    // and erased by iterator. An absent key is no error.
    PrefsState& state = Loaded();
    if (auto it = state.values.find(key); it != state.values.end()) state.values.erase(it);
}

void PlayerPrefs::DeleteAll() { Loaded().values.clear(); }

bool PlayerPrefs::Save() {
    PrefsState& state = Loaded();
    // Cleared before the outcome is known, so a failed save is not tried again at every frame end;
    // it takes a new request.
    state.savePending = false;
    const std::filesystem::path file = FileIn(state.folder);
    // Only Load clears this flag, so the refusal lasts until Reload or a folder change, even if
    // the file becomes readable meanwhile.
    if (state.fileNotOpened) {
        Log::Error(kLog, "not saved: " + file.string() + " could not be opened when it was read (" +
                   state.notOpenedReason + "); it is not replaced");
        return false;
    }
    // Load could not move the bad file away, so each Save tries again. Once that works the flag
    // drops and later saves skip this step.
    if (state.unreadableFileInPlace) {
        std::string error;
        if (AtomicFile::SetAside(file, Time::UtcNow(), false, error).empty()) {
            Log::Error(kLog, "not saved: " + file.string() +
                       " could not be read and cannot be set aside (" + error + "); it is not replaced");
            return false;
        }
        state.unreadableFileInPlace = false;
    }

    // ordered_json keeps insertion order, so the keys stay sorted as in the map and "version"
    // precedes "values"; plain json would sort "values" first.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : state.values) {
        // Widening 0.1f to double directly would print 0.10000000149011612, hence the
        // ShortestDouble call for floats.
        if (const int* number = std::get_if<int>(&value))
            values[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            values[key] = JsonFieldWriter::ShortestDouble(*real);
        else
            values[key] = std::get<std::string>(value);
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["version"] = kFormatVersion;
    root["values"] = std::move(values);
    // The strict handler would throw here on the invalid bytes that CheckUtf8 merely reported.
    const std::string text = root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::string error;
    if (!AtomicFile::Write(file, text, error)) {
        Log::Error(kLog, "cannot save " + file.string() + ": " + error + "; the previous file is unchanged");
        return false;
    }
    return true;
}

void PlayerPrefs::SaveAtEndOfFrame() {
    PrefsState& state = Loaded();
    state.savePending = true;
    // Relies on the callback staying registered from frame to frame. A different generation means
    // the loop has dropped it, so it is added again.
    if (state.hooked && state.hookedGeneration == PlayerLoop::Generation()) return;
    state.hooked = true;
    state.hookedGeneration = PlayerLoop::Generation();
    // Reads State rather than Loaded, so a frame end never causes a load by itself. With the
    // folder check passed, the Loaded call inside Save finds nothing to reload either.
    PlayerLoop::AddCallback(LoopTiming::EndOfFrame, [] {
        // Only for the folder the ask was made in: a folder switched since dropped its changes.
        const PrefsState& current = State();
        if (current.loaded && current.savePending && !current.savesHeld && current.folder == Application::DataFolder())
            Save();
    });
}

bool PlayerPrefs::SavePending() {
    PrefsState& state = Loaded();
    if (!state.savePending) return true;
    return Save();
}

// A plain flag, not a counter: the first HoldSaves(false) ends the hold however many calls asked
// for it.
void PlayerPrefs::HoldSaves(bool hold) { Loaded().savesHeld = hold; }

bool PlayerPrefs::IsSavePending() { return Loaded().savePending; }

// Goes through State because Loaded might read a file only to discard it. The hook fields are
// kept, since the callback is still in the loop and a second one must not be added.
void PlayerPrefs::Reload() {
    PrefsState& state = State();
    state.loaded = false;
    state.values.clear();
    state.savePending = false;
    state.savesHeld = false;
}

// Asks for the folder directly, so it neither loads the file nor drops unsaved changes.
std::filesystem::path PlayerPrefs::FilePath() { return FileIn(Application::DataFolder()); }

} // namespace engine
