#pragma once
// What the UI manager creates: the entities in creation order (each with whether it is created at
// start-up) and the transitions by key, in the order they are listed. It is data: a JSON asset
// names the templates, which are built by code and found in a UITemplateLibrary.
//   { "UIEntities": [ { "Prefab": "UIWGameplay", "LoadAtStartUp": true }, ... ],
//     "Transitions": { "CrossFade": "CrossFadeTransition", ... } }
// A malformed file, a field of the wrong type or an unknown template name is logged naming the
// file and the field; the entry is left out and the rest loads.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UITemplateLibrary.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessmark {

struct UIEntityData {
    ObjectTemplate Prefab;
    bool LoadAtStartUp = false;
};

class UIConfig {
public:
    std::vector<UIEntityData> UIEntities;
    std::vector<std::pair<std::string, ObjectTemplate>> Transitions;

    // Parses text (fileName names it in errors). Answers false when the text is not a JSON object.
    static bool FromJson(std::string_view text, std::string_view fileName, const UITemplateLibrary& library, UIConfig& out);
    static bool Load(const std::filesystem::path& file, const UITemplateLibrary& library, UIConfig& out);

    // The configuration check: builds every template once, inactive, and clears the template of an
    // entity whose root has no UIEntity and of a transition whose root has no UITransition, with
    // "[UIConfig]: <name> should contain attached UIWindow script." (or "... UITransition script.").
    void Validate();
};

} // namespace tessmark
