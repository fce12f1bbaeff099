/*
 * Keeps one shared set of string tables and answers lookups against it. LoadTables parses and
 * checks a whole JSON text before it touches the shared state, then replaces each language it
 * names and picks a starting language if there is none. Lookups go through Find, first in the
 * current language and then in the first one listed. SetLanguage is the path by which a switch is
 * stored as a preference and announced to subscribers; RestoreSavedLanguage ends in it too, and
 * needs the tables loaded beforehand.
 */
#include "platform/localization/Localization.h"

#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/JsonFieldReader.h"
#include "engine/prefs/JsonText.h"
#include "engine/prefs/ReadTextFile.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"Localization"};

// Reserved terms are ordinary entries of a language's table, so Find reads them like any other
// term.
constexpr std::string_view kFontTerm = "$Font";
constexpr std::string_view kNameTerm = "$Name";

struct State {
    std::vector<std::string> Languages;
    // The transparent comparator std::less<> lets a string_view term be looked up without building
    // a std::string.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> Tables;
    std::string Current;
    engine::Subject<std::string> Changed;
};

// Built on the first call, so use during static initialization works whatever the order of the
// source files.
State& S() {
    static State state;
    return state;
}

// Null means no such table or no such term; an empty text is still a hit. The pointer aims into
// the table, so it holds only until that language is loaded again or Clear runs.
const std::string* Find(const std::string& language, std::string_view term) {
    auto table = S().Tables.find(language);
    if (table == S().Tables.end()) return nullptr;
    auto text = table->second.find(term);
    return text != table->second.end() ? &text->second : nullptr;
}

} // namespace

bool Localization::LoadTables(std::string_view jsonText, std::string_view sourceName) {
    nlohmann::ordered_json json;
    std::string error;
    if (!engine::JsonText::Parse(jsonText, json, error, sourceName)) {
        engine::Log::Error(kLog, error);
        return false;
    }
    if (!json.is_object()) {
        engine::Log::Error(kLog, std::string(sourceName) + ": not a JSON object of language tables");
        return false;
    }
    // Languages in the order the text lists them: the first is the fallback. One text that is not a
    // string refuses the whole text, so a half-read language never replaces a good one.
    engine::JsonEntries<engine::JsonEntries<std::string>> read;
    std::vector<std::string> errors;
    const engine::JsonPath root;
    if (!engine::OrderedJsonFieldReader::ReadValue(json, read, root, errors)) {
        for (const std::string& problem : errors) engine::Log::Error(kLog, std::string(sourceName) + ": " + problem);
        return false;
    }
    State& s = S();
    for (auto& [language, terms] : read) {
        std::map<std::string, std::string, std::less<>> table;
        // Should a term come twice, the later text wins.
        for (auto& [term, text] : terms) table.insert_or_assign(std::move(term), std::move(text));
        // Tested before the assignment below creates the key; a language loaded again thus keeps
        // its place in the list, and the fallback stays the same.
        if (!s.Tables.contains(language)) s.Languages.push_back(language);
        // Replaces the table rather than merging: after {"en": {"A", "B"}}, loading {"en": {"B"}}
        // leaves no "A".
        s.Tables[language] = std::move(table);
    }
    // Sets the starting language without firing LanguageChanged or writing the preference.
    if (s.Current.empty() && !s.Languages.empty()) s.Current = s.Languages.front();
    return true;
}

bool Localization::LoadTablesFromFile(const std::filesystem::path& file) {
    std::string text;
    std::string error;
    const engine::TextFileStatus status = engine::ReadTextFile(file, text, error);
    if (status != engine::TextFileStatus::Ok) {
        engine::Log::Error(kLog, (status == engine::TextFileStatus::Missing ? file.string() + ": missing" : error));
        return false;
    }
    return LoadTables(text, file.filename().string());
}

const std::vector<std::string>& Localization::Languages() { return S().Languages; }
const std::string& Localization::CurrentLanguage() { return S().Current; }

bool Localization::SetLanguage(const std::string& languageCode) {
    State& s = S();
    if (!s.Tables.contains(languageCode)) {
        engine::Log::Warning(kLog, "no table for language " + languageCode);
        return false;
    }
    if (s.Current == languageCode) return false;
    // Assigned before OnNext, so a subscriber that calls Get already reads the new language.
    s.Current = languageCode;
    engine::PlayerPrefs::SetString(kLanguageKey, languageCode);
    engine::PlayerPrefs::SaveAtEndOfFrame();
    s.Changed.OnNext(s.Current);
    return true;
}

void Localization::RestoreSavedLanguage() {
    const std::string saved = engine::PlayerPrefs::GetString(kLanguageKey, "");
    if (saved.empty() || saved == S().Current) return;
    if (!S().Tables.contains(saved)) {
        engine::Log::Error(kLog, "the saved language \"" + saved + "\" (preference \"" + kLanguageKey + "\") has no string table; keeping " +
                                     S().Current);
        return;
    }
    // Goes through SetLanguage, so subscribers are told just as for a switch made by the player.
    SetLanguage(saved);
}

bool Localization::HasTerm(std::string_view term) {
    return Find(S().Current, term) != nullptr ||
           (!S().Languages.empty() && Find(S().Languages.front(), term) != nullptr);
}

std::string Localization::Get(std::string_view term) {
    // An empty text in the current language counts as found and is returned as "", without asking
    // the fallback.
    if (const std::string* text = Find(S().Current, term)) return *text;
    if (!S().Languages.empty())
        if (const std::string* text = Find(S().Languages.front(), term)) return *text;
    return std::string(term);
}

std::string Localization::LanguageFont() {
    // Looks in the current language alone: the fallback's font may lack the glyphs this language
    // needs.
    const std::string* font = Find(S().Current, kFontTerm);
    return font != nullptr ? *font : std::string();
}

std::string Localization::LanguageName(const std::string& languageCode) {
    const std::string* name = Find(languageCode, kNameTerm);
    return name != nullptr ? *name : languageCode;
}

engine::Observable<std::string> Localization::LanguageChanged() { return S().Changed; }

// The subject is left alone, so existing subscribers hear later switches; the saved preference
// stays too. With Current empty, the next load picks a starting language again.
void Localization::Clear() {
    State& s = S();
    s.Languages.clear();
    s.Tables.clear();
    s.Current.clear();
}

} // namespace platform
