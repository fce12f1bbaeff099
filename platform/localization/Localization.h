#pragma once
// The game's string tables: one table of terms per language, English first. Tables are read from
// JSON text shaped {"en": {"Term": "Text", ...}, "de": {...}}; the first language read is the
// fallback and the starting language. Get(term) answers the current language's text, else the
// fallback's, else the term itself (so a missing text shows up on screen instead of vanishing).
// A table names its language for the settings under the reserved term "$Name" (LanguageName).
// A table may name the font its language is drawn with under the reserved term "$Font" (a font
// file); LanguageFont() answers it, or "" when the language keeps the label's own font.
// SetLanguage switches and then fires LanguageChanged with the new code; asking for the current
// language or for one without a table changes nothing and fires nothing.
// Main thread only. Clear() forgets everything (tests, reloads).
#include "engine/reactive/Reactive.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Localization {
public:
    // Adds the languages of the text (a language already known is replaced); false and an error
    // logged when the text is not tables of strings. A bad text leaves the known tables as they were.
    static bool LoadTables(std::string_view jsonText, std::string_view sourceName = "tables");
    static bool LoadTablesFromFile(const std::filesystem::path& file);

    static const std::vector<std::string>& Languages();
    static const std::string& CurrentLanguage();
    // A switch is remembered in the preference store (kLanguageKey) for the next run.
    static bool SetLanguage(const std::string& languageCode);
    static constexpr const char* kLanguageKey = "Localization.Language";
    // Makes the remembered language current once the tables are loaded; a remembered language
    // without a table is logged (naming the key) and the current one stays.
    static void RestoreSavedLanguage();
    static bool HasTerm(std::string_view term);
    static std::string Get(std::string_view term);
    static std::string LanguageFont();
    // The "$Name" of a language's table, else its code.
    static std::string LanguageName(const std::string& languageCode);

    // Fires after each switch, with the language now current.
    static engine::Observable<std::string> LanguageChanged();

    static void Clear();
};

} // namespace platform
