#pragma once
// Shows a term of the string tables on the text label of its object, in the current language, and
// shows it again whenever the language changes (and when the term is set anew).
// Modifiers may change each translation just before it is shown: AddModifier(owner, fn) has fn
// called with the translation (a term without any text arrives as ""), in the order they were
// added; RemoveModifiers(owner) drops an owner's. Adding one shows the term again at once, so a
// modifier on a later component of the object still acts on the first text.
// Without a label on its object the component does nothing. Main thread only.
#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace platform {

class LocalizedText final : public engine::Component {
public:
    using Modifier = std::function<void(std::string& translation)>;

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

    void AddModifier(const void* owner, Modifier modifier);
    void RemoveModifiers(const void* owner);

    // Shows the term again (the language's font first, then the modified translation).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _term;
    std::vector<std::pair<const void*, Modifier>> _modifiers;
    engine::Disposable _languageSubscription;
    // The label's font before any language changed it; a language without a font of its own uses it.
    std::string _ownFont;
    bool _ownFontKnown = false;
};

} // namespace platform
