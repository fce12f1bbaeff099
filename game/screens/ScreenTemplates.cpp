#include "game/screens/ScreenTemplates.h"

#include "game/screens/UIPBoosterTimer.h"

namespace game {

void ScreenTemplates::AddTo(tessmark::UITemplateLibrary& library) { library.Add(UIPBoosterTimer::MakeTemplate()); }

} // namespace game
