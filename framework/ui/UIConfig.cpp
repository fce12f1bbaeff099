/*
 * Turns JSON text into lists of templates and can then check that those templates carry the
 * expected components. Load reads the file and passes its text to FromJson, which fills a local
 * config through ReadEntities and ReadTransitions. Both resolve names in ReadTemplate and add
 * problems to one error list, logged at the end. Faulty entries do not make the load fail; an
 * unreadable file, a parse error or a root that is no object does. Validate is a separate step for
 * the caller.
 */
#include "framework/ui/UIConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/prefs/JsonFieldReader.h"
#include "engine/prefs/JsonText.h"
#include "engine/prefs/ReadTextFile.h"
#include "framework/ui/UIEntity.h"
#include "framework/ui/UITransition.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace tessmark {
namespace {
constexpr engine::LogCategory kLog{"UIConfig"};
using engine::JsonPath;
using Reader = engine::OrderedJsonFieldReader;

void Report(std::string_view fileName, const std::vector<std::string>& errors) {
    for (const std::string& error : errors) engine::Log::Error(kLog, fmt::format("{}: {}", fileName, error));
}

// Builds the template once on an inactive object (no Awake runs) and tells whether its root has a T.
template <class T>
bool RootCarries(const ObjectTemplate& prefab) {
    engine::GameObject* probe = engine::GameObject::Create(prefab.Name);
    // Has to come before Build adds components: on an active object UIEntity's Awake would bind
    // buttons and start waiting for the UI manager.
    probe->SetActive(false);
    prefab.Build(*probe);
    const bool carries = probe->GetComponent<T>() != nullptr;
    engine::Object::DestroyImmediate(probe);
    return carries;
}

// A template name or null (no template); false, with the error, when it is neither or names none.
bool ReadTemplate(const nlohmann::ordered_json& json, const JsonPath& at, const UITemplateLibrary& library,
                  ObjectTemplate& prefab, std::vector<std::string>& errors) {
    // The optional tells a JSON null, read as success without a value, from a string. Another
    // type, such as a number, makes ReadValue fail and add the error.
    std::optional<std::string> name;
    if (!Reader::ReadValue(json, name, at, errors)) return false;
    if (!name.has_value()) {
        prefab = {};
        return true;
    }
    const ObjectTemplate* found = library.Find(*name);
    if (found == nullptr) {
        errors.push_back(fmt::format("{}: names no template (\"{}\")", at.ToString(), engine::Excerpt(*name)));
        return false;
    }
    // A copy, so clearing a template in Validate does not touch the one in the library.
    prefab = *found;
    return true;
}

void ReadEntities(const nlohmann::ordered_json& list, const JsonPath& at, const UITemplateLibrary& library,
                  UIConfig& config, std::vector<std::string>& errors) {
    if (!list.is_array()) {
        engine::jsonfield::Mismatch(errors, at, "array", list.type());
        return;
    }
    // Each entry on its own: a bad one is left out and the rest load.
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const JsonPath element{&at, {}, i, true};
        if (!entry.is_object()) {
            engine::jsonfield::Mismatch(errors, element, "object", entry.type());
            continue;
        }
        UIEntityData data;
        if (auto prefab = entry.find("Prefab"); prefab != entry.end()) {
            const JsonPath field{&element, "Prefab"};
            // A bad name drops the entry, but a null or absent Prefab keeps it with an empty
            // template, which Validate skips.
            if (!ReadTemplate(*prefab, field, library, data.Prefab, errors)) continue;
        }
        if (auto startUp = entry.find("LoadAtStartUp"); startUp != entry.end()) {
            // A wrong type keeps the default and the entry.
            const JsonPath field{&element, "LoadAtStartUp"};
            Reader::ReadValue(*startUp, data.LoadAtStartUp, field, errors);
        }
        config.UIEntities.push_back(std::move(data));
    }
}

void ReadTransitions(const nlohmann::ordered_json& keys, const JsonPath& at, const UITemplateLibrary& library,
                     UIConfig& config, std::vector<std::string>& errors) {
    if (!keys.is_object()) {
        engine::jsonfield::Mismatch(errors, at, "object", keys.type());
        return;
    }
    for (const auto& [key, value] : keys.items()) {
        const JsonPath field{&at, key};
        ObjectTemplate prefab;
        // A bad name drops the key, while a null keeps the key with an empty template.
        if (ReadTemplate(value, field, library, prefab, errors)) config.Transitions.emplace_back(key, std::move(prefab));
    }
}

} // namespace

bool UIConfig::FromJson(std::string_view text, std::string_view fileName, const UITemplateLibrary& library, UIConfig& out) {
    nlohmann::ordered_json root;
    std::string error;
    if (!engine::JsonText::Parse(text, root, error, fileName)) {
        engine::Log::Error(kLog, fmt::format("{}; the UI configuration stays empty.", error));
        return false;
    }
    if (!root.is_object()) {
        engine::Log::Error(kLog, fmt::format("{}: not a JSON object; the UI configuration stays empty.", fileName));
        return false;
    }
    UIConfig config;
    std::vector<std::string> errors;
    // Each path points to its parent by address, so top has to outlive both readers.
    const JsonPath top;
    // Both sections are optional: an absent one adds no error and leaves its list empty.
    if (auto it = root.find("UIEntities"); it != root.end()) ReadEntities(*it, JsonPath{&top, "UIEntities"}, library, config, errors);
    if (auto it = root.find("Transitions"); it != root.end())
        ReadTransitions(*it, JsonPath{&top, "Transitions"}, library, config, errors);
    Report(fileName, errors);
    // Replaces everything out held before. The failure returns above leave it as it was, so a
    // caller that reuses a filled config still has the old content after a false result.
    out = std::move(config);
    return true;
}

bool UIConfig::Load(const std::filesystem::path& file, const UITemplateLibrary& library, UIConfig& out) {
    std::string text;
    std::string error;
    const engine::TextFileStatus status = engine::ReadTextFile(file, text, error);
    if (status != engine::TextFileStatus::Ok) {
        // Only the missing case gets its text here; for other failures the log line uses what
        // ReadTextFile put into error.
        if (status == engine::TextFileStatus::Missing) error = file.string() + ": missing";
        engine::Log::Error(kLog, fmt::format("{}; the UI configuration stays empty.", error));
        return false;
    }
    return FromJson(text, file.string(), library, out);
}

// Running it again logs nothing for templates already cleared, since empty ones are skipped.
void UIConfig::Validate() {
    for (UIEntityData& entry : UIEntities) {
        if (!entry.Prefab || RootCarries<UIEntity>(entry.Prefab)) continue;
        engine::Log::Error(kLog, entry.Prefab.Name + " should contain attached UIWindow script.");
        // Only the template is emptied. The entry stays in the list, so the positions of the
        // others do not shift.
        entry.Prefab = {};
    }
    std::vector<size_t> broken;
    for (size_t i = 0; i < Transitions.size(); ++i) {
        const ObjectTemplate& prefab = Transitions[i].second;
        if (!prefab || RootCarries<UITransition>(prefab)) continue;
        engine::Log::Error(kLog, prefab.Name + " should contain attached UITransition script.");
        broken.push_back(i);
    }
    // The keys stay, with empty templates, once every entry has been looked at.
    for (size_t i : broken) Transitions[i].second = {};
}

} // namespace tessmark
