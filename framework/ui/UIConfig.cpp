#include "framework/ui/UIConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UIEntity.h"
#include "framework/ui/UITransition.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace tessmark {
namespace {

constexpr engine::LogCategory kLog{"UIConfig"};
void FieldError(std::string_view fileName, const std::string& field, std::string_view problem) {
    engine::Log::Error(kLog, fmt::format("{}: field \"{}\" {}", fileName, field, problem));
}

// Builds the template once on an inactive object (no Awake runs) and tells whether its root has a T.
template <class T>
bool RootCarries(const UITemplate& prefab) {
    engine::GameObject* probe = engine::GameObject::Create(prefab.Name);
    probe->SetActive(false);
    prefab.Build(*probe);
    const bool carries = probe->GetComponent<T>() != nullptr;
    engine::Object::DestroyImmediate(probe);
    return carries;
}
} // namespace

bool UIConfig::FromJson(std::string_view text, std::string_view fileName, const UITemplateLibrary& library, UIConfig& out) {
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(kLog, fmt::format("{}: not a JSON object; the UI configuration stays empty.", fileName));
        return false;
    }
    UIConfig config;
    if (auto it = root.find("UIEntities"); it != root.end()) {
        if (!it->is_array()) {
            FieldError(fileName, "UIEntities", "should be an array");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& entry = (*it)[i];
                const std::string field = fmt::format("UIEntities[{}]", i);
                if (!entry.is_object()) {
                    FieldError(fileName, field, "should be an object");
                    continue;
                }
                UIEntityData data;
                if (auto prefab = entry.find("Prefab"); prefab != entry.end() && !prefab->is_null()) {
                    if (!prefab->is_string()) {
                        FieldError(fileName, field + ".Prefab", "should be a template name");
                        continue;
                    }
                    const UITemplate* found = library.Find(prefab->get<std::string>());
                    if (found == nullptr) {
                        FieldError(fileName, field + ".Prefab", fmt::format("names no template (\"{}\")", prefab->get<std::string>()));
                        continue;
                    }
                    data.Prefab = *found;
                }
                if (auto startUp = entry.find("LoadAtStartUp"); startUp != entry.end()) {
                    if (!startUp->is_boolean()) FieldError(fileName, field + ".LoadAtStartUp", "should be true or false");
                    else data.LoadAtStartUp = startUp->get<bool>();
                }
                config.UIEntities.push_back(std::move(data));
            }
        }
    }
    if (auto it = root.find("Transitions"); it != root.end()) {
        if (!it->is_object()) {
            FieldError(fileName, "Transitions", "should be an object of keys and template names");
        } else {
            for (const auto& [key, value] : it->items()) {
                const std::string field = "Transitions." + key;
                UITemplate prefab;
                if (!value.is_null()) {
                    if (!value.is_string()) {
                        FieldError(fileName, field, "should be a template name");
                        continue;
                    }
                    const UITemplate* found = library.Find(value.get<std::string>());
                    if (found == nullptr) {
                        FieldError(fileName, field, fmt::format("names no template (\"{}\")", value.get<std::string>()));
                        continue;
                    }
                    prefab = *found;
                }
                config.Transitions.emplace_back(key, std::move(prefab));
            }
        }
    }
    out = std::move(config);
    return true;
}

bool UIConfig::Load(const std::filesystem::path& file, const UITemplateLibrary& library, UIConfig& out) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log::Error(kLog, fmt::format("{}: cannot be read; the UI configuration stays empty.", file.string()));
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return FromJson(text.str(), file.string(), library, out);
}

void UIConfig::Validate() {
    for (UIEntityData& entry : UIEntities) {
        if (!entry.Prefab || RootCarries<UIEntity>(entry.Prefab)) continue;
        engine::Log::Error(kLog, entry.Prefab.Name + " should contain attached UIWindow script.");
        entry.Prefab = {};
    }
    std::vector<size_t> broken;
    for (size_t i = 0; i < Transitions.size(); ++i) {
        const UITemplate& prefab = Transitions[i].second;
        if (!prefab || RootCarries<UITransition>(prefab)) continue;
        engine::Log::Error(kLog, prefab.Name + " should contain attached UITransition script.");
        broken.push_back(i);
    }
    // The keys stay, with empty templates, once every entry has been looked at.
    for (size_t i : broken) Transitions[i].second = {};
}

} // namespace tessmark
