/*
 * While enabled, keeps a callback on the sibling LocalizedText that puts the stored prefix in
 * front of each non-empty translation it is handed; this is the key for both adding and removing
 * it.
 */
#include "game/core/LocalizationCustomPrefixUtil.h"

#include "platform/localization/LocalizedText.h"

namespace game {

void LocalizationCustomPrefixUtil::OnModifyLocalization(std::string& translation) const {
    if (!translation.empty()) translation = _customPrefix + translation;
}

void LocalizationCustomPrefixUtil::OnEnable() {
    if (auto* text = GetComponent<platform::LocalizedText>())
        text->AddModifier(this, [this](std::string& translation) { OnModifyLocalization(translation); });
}

void LocalizationCustomPrefixUtil::OnDisable() {
    if (auto* text = GetComponent<platform::LocalizedText>()) text->RemoveModifiers(this);
}

} // namespace game
