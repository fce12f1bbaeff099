#pragma once
// The window that is current while a continent is played: clear, so the map shows through, and it
// brings the top bar with it. The launch shows it with the "CrossFadeWithDelay" transition on every
// entry into a continent. At each show it opens the panels gated on the levels gained over all
// continents (upgrade buttons, mission cards, shop and daily-rewards buttons), or watches for the
// level that opens them while it stays shown, and the booster timer and starter-pack button when
// they apply at that moment.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindow.h"

#include <functional>

namespace game {

class MConfig;
class MData;
class MMeta;

class UIWGameplay : public tessmark::UIWindow {
public:
    static constexpr const char* TEMPLATE_NAME = "UIWGameplay";
    static tessmark::ObjectTemplate MakeTemplate();

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    void ShowOrBindShowDelayedPanels();
    void OpenAllDelayedPanels();
    // Opens at once when the total is at least level, else on the first total that reaches it.
    void OpenAtLevel(int level, bool openNow, std::function<void()> open);
    // Shows the registered entity of that class, or logs that it is not there and goes on.
    void ShowIfRegistered(tessmark::TypeKey type);

    engine::Handle<MMeta> _mMeta;
    engine::Handle<MData> _mData;
    engine::Handle<MConfig> _mConfig;
};

} // namespace game
