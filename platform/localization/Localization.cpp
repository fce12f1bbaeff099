#include "platform/localization/Localization.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"Localization"};

constexpr std::string_view kFontTerm = "$Font";
constexpr std::string_view kNameTerm = "$Name";

struct State {
    std::vector<std::string> Languages;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> Tables;
    std::string Current;
    engine::Subject<std::string> Changed;
};

State& S() {
    static State state;
    return state;
}

const std::string* Find(const std::string& language, std::string_view term) {
    auto table = S().Tables.find(language);
    if (table == S().Tables.end()) return nullptr;
    auto text = table->second.find(term);
    return text != table->second.end() ? &text->second : nullptr;
}

} // namespace

bool Localization::LoadTables(std::string_view jsonText, std::string_view sourceName) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(kLog, std::string(sourceName) + ": not a JSON object of language tables");
        return false;
    }
    std::vector<std::pair<std::string, std::map<std::string, std::string, std::less<>>>> read;
    for (const auto& [language, terms] : json.items()) {
        if (!terms.is_object()) {
            engine::Log::Error(kLog, std::string(sourceName) + ": " + language + ": expected an object of texts");
            return false;
        }
        std::map<std::string, std::string, std::less<>> table;
        for (const auto& [term, text] : terms.items()) {
            if (!text.is_string()) {
                engine::Log::Error(kLog, std::string(sourceName) + ": " + language + "." + term +
                                   ": expected a string");
                return false;
            }
            table.emplace(term, text.get<std::string>());
        }
        read.emplace_back(language, std::move(table));
    }
    State& s = S();
    for (auto& [language, table] : read) {
        if (!s.Tables.contains(language)) s.Languages.push_back(language);
        s.Tables[language] = std::move(table);
    }
    if (s.Current.empty() && !s.Languages.empty()) s.Current = s.Languages.front();
    return true;
}

bool Localization::LoadTablesFromFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log::Error(kLog, file.string() + ": cannot be read");
        return false;
    }
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    return LoadTables(buffer.str(), file.filename().string());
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
    s.Current = languageCode;
    s.Changed.OnNext(s.Current);
    return true;
}

bool Localization::HasTerm(std::string_view term) {
    return Find(S().Current, term) != nullptr ||
           (!S().Languages.empty() && Find(S().Languages.front(), term) != nullptr);
}

std::string Localization::Get(std::string_view term) {
    if (const std::string* text = Find(S().Current, term)) return *text;
    if (!S().Languages.empty())
        if (const std::string* text = Find(S().Languages.front(), term)) return *text;
    return std::string(term);
}

std::string Localization::LanguageFont() {
    const std::string* font = Find(S().Current, kFontTerm);
    return font != nullptr ? *font : std::string();
}

std::string Localization::LanguageName(const std::string& languageCode) {
    const std::string* name = Find(languageCode, kNameTerm);
    return name != nullptr ? *name : languageCode;
}

engine::Observable<std::string> Localization::LanguageChanged() { return S().Changed; }

void Localization::Clear() {
    State& s = S();
    s.Languages.clear();
    s.Tables.clear();
    s.Current.clear();
}

} // namespace platform
