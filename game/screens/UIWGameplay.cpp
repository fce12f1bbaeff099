#include "game/screens/UIWGameplay.h"

#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "game/screens/UIPMiniMissions.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/world/MMeta.h"

namespace game {

tessmark::ObjectTemplate UIWGameplay::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIWGameplay>()->AddAccompanyingPanel<UIPInGameTopPanel>();
    };
    return result;
}

engine::Task<void> UIWGameplay::OnCreation() {
    engine::Handle<UIWGameplay> self(this);
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mMeta = meta;
    _mData = data;
    _mConfig = config;
}

template <class T>
void UIWGameplay::OpenFromLevel(int level, bool now) {
    if (now || _mData.Get()->TotalLevelsGained.Value() >= level) {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<T>(true));
        return;
    }
    ButtonsBindingsDisposables().Add(_mData.Get()->TotalLevelsGained.Where([level](const int& v) { return v >= level; }).First().Subscribe([](const int&) {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<T>(true));
    }));
}

void UIWGameplay::OnShowBegin() {
    if (!_mData || !_mConfig || _mConfig.Get()->Core() == nullptr) return;
    const CoreConfig& core = *_mConfig.Get()->Core();
    const bool europe = _mConfig.Get()->Dev() != nullptr && _mConfig.Get()->Dev()->OpenEuropeFromStart;
    OpenFromLevel<UIPUpgradeButtons>(core.ShowUpgradeButtonsFromLevel, europe);
    // The development switch does not open the missions early.
    OpenFromLevel<UIPMiniMissions>(core.MiniMissionsUnlockedFromLevel, false);
}

} // namespace game
