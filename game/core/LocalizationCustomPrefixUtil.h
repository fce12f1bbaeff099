#pragma once
// Puts a fixed prefix (an icon glyph, a "+") before the localized text of its object's
// LocalizedText; an empty translation stays empty.
#include "engine/core/Component.h"

#include <string>

namespace game {

class LocalizationCustomPrefixUtil : public engine::Component {
public:
    void SetCustomPrefix(std::string prefix) { _customPrefix = std::move(prefix); }
    void OnModifyLocalization(std::string& translation) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _customPrefix;
};

} // namespace game
