/*
 * While enabled, keeps a callback on the sibling LocalizedText that swaps the placeholder for the
 * stored number, read each time the callback runs.
 */
#include "game/core/LocalizationReplaceNumberUtil.h"

#include "platform/localization/LocalizedText.h"

#include <string_view>

namespace game {

void LocalizationReplaceNumberUtil::OnModifyLocalization(std::string& translation) const {
    if (translation.empty()) return;
    constexpr std::string_view kPlaceholder = "{number}";
    const std::string number = std::to_string(_numberToInsert);
    // Each search resumes just past the digits written: with 12, "{number}/{number}" becomes
    // "12/{number}", then "12/12", and inserted text is not scanned again.
    for (size_t at = translation.find(kPlaceholder); at != std::string::npos;
         at = translation.find(kPlaceholder, at + number.size()))
        translation.replace(at, kPlaceholder.size(), number);
}

void LocalizationReplaceNumberUtil::OnEnable() {
    if (auto* text = GetComponent<platform::LocalizedText>())
        text->AddModifier(this, [this](std::string& translation) { OnModifyLocalization(translation); });
}

void LocalizationReplaceNumberUtil::OnDisable() {
    if (auto* text = GetComponent<platform::LocalizedText>()) text->RemoveModifiers(this);
}

} // namespace game
