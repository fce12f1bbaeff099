/*
 * Remembers a label's original font and line spacing, then picks the spacing again one frame after
 * each localization. SetUpFromText must run while the label still shows its own font, or a
 * language's font would be taken as the default.
 */
#include "game/core/LocalizationAdjustableLineSpaceUtil.h"

#include "engine/ui/Text.h"
#include "framework/utilities/CorCol.h"
#include "platform/localization/LocalizedText.h"

namespace game {

void LocalizationAdjustableLineSpaceUtil::SetUpFromText() {
    _localizedTmp = GetComponent<engine::Text>();
    if (!_localizedTmp) {
        LogError("no text label on this object");
        return;
    }
    _defaultFontName = _localizedTmp->GetFont();
    _bigSpaceValue = _localizedTmp->GetLineSpacing();
    // A spacing of 0.9 gives 0.3 for the other fonts.
    _smallSpaceValue = _bigSpaceValue / 3.0f;
}

void LocalizationAdjustableLineSpaceUtil::OnModifyLocalization(std::string&) {
    // Drops an adjustment still waiting, so quick language switches leave just the latest one.
    _pending.Dispose();
    _pending = tessmark::CorCol::DelayByFrame([this] { AdjustLineSpace(); }).StartOn(this);
}

void LocalizationAdjustableLineSpaceUtil::AdjustLineSpace() {
    if (!_localizedTmp) return;
    _localizedTmp->SetLineSpacing(_localizedTmp->GetFont() == _defaultFontName ? _bigSpaceValue : _smallSpaceValue);
}

void LocalizationAdjustableLineSpaceUtil::OnEnable() {
    // The modifier is registered under this object, the key OnDisable uses to remove it.
    if (auto* text = GetComponent<platform::LocalizedText>())
        text->AddModifier(this, [this](std::string& translation) { OnModifyLocalization(translation); });
}

void LocalizationAdjustableLineSpaceUtil::OnDisable() {
    _pending.Dispose();
    if (auto* text = GetComponent<platform::LocalizedText>()) text->RemoveModifiers(this);
}

} // namespace game
