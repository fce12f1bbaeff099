#pragma once
// Keeps the line spacing of a localized label right for its font: the label's own spacing while it
// shows its own font, a third of it under a language's font (those fonts have taller lines).
// SetUpFromText() takes the label of its object, its font and its spacing as they are built; each
// localization waits one frame, until the new language's font is on the label, and then sets the
// spacing.
#include "engine/core/Handle.h"
#include "engine/reactive/Disposable.h"
#include "framework/utilities/MBWithLog.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class LocalizationAdjustableLineSpaceUtil : public tessmark::MBWithLog {
public:
    void SetUpFromText();
    void OnModifyLocalization(std::string& translation);

    void OnEnable() override;
    void OnDisable() override;

private:
    void AdjustLineSpace();

    float _bigSpaceValue = 1.0f;
    float _smallSpaceValue = 1.0f / 3.0f;
    engine::Handle<engine::Text> _localizedTmp;
    std::string _defaultFontName;
    engine::Disposable _pending;
};

} // namespace game
