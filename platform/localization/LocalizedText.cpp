/*
 * Puts a term's translation on the object's label through Refresh, which runs on enabling, on a
 * language change while enabled, and after a new term or modifier.
 */
#include "platform/localization/LocalizedText.h"

#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"

#include <algorithm>

namespace platform {

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::AddModifier(const void* owner, Modifier modifier) {
    _modifiers.emplace_back(owner, std::move(modifier));
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::RemoveModifiers(const void* owner) {
    std::erase_if(_modifiers, [owner](const auto& entry) { return entry.first == owner; });
}

void LocalizedText::Refresh() {
    auto* label = GetComponent<engine::Text>();
    if (label == nullptr || _term.empty()) return;
    if (!_ownFontKnown) {
        // Read before the first SetFont below, which would otherwise hide the label's own font.
        _ownFont = label->GetFont();
        _ownFontKnown = true;
    }
    std::string font = Localization::LanguageFont();
    label->SetFont(font.empty() ? _ownFont : std::move(font));
    // Get would answer a missing term with its own name; modifiers must get "" instead.
    std::string translation = Localization::HasTerm(_term) ? Localization::Get(_term) : std::string();
    // Index loop: a modifier may add or remove modifiers.
    for (size_t i = 0; i < _modifiers.size(); ++i) {
        // Copied because the call may change the vector and destroy the stored function while it
        // runs.
        Modifier modifier = _modifiers[i].second;
        modifier(translation);
    }
    // A term without any text shows the term itself, so the gap is seen on screen.
    label->SetText(translation.empty() && !Localization::HasTerm(_term) ? _term : translation);
}

void LocalizedText::OnEnable() {
    _languageSubscription = Localization::LanguageChanged().Subscribe([this](const std::string&) { Refresh(); });
    Refresh();
}

// Ends the subscription whose callback holds this; OnEnable's Refresh catches up on switches
// missed meanwhile.
void LocalizedText::OnDisable() { _languageSubscription.Dispose(); }

} // namespace platform
