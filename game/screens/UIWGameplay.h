#pragma once
// The window that is current while a continent is played: clear, so the map shows through, and it
// brings the top bar with it. The launch shows it with the "CrossFadeWithDelay" transition on every
// entry into a continent. The panels gated on the levels gained (upgrade buttons, missions, shop and
// daily-rewards buttons) open from here as they come.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindow.h"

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
    // Opens the panel now when the levels gained reach the level, else the first time they do
    // while the window is shown.
    template <class T>
    void OpenFromLevel(int level, bool now);

    engine::Handle<MMeta> _mMeta;
    engine::Handle<MData> _mData;
    engine::Handle<MConfig> _mConfig;
};

} // namespace game
