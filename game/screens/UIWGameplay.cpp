#include "game/screens/UIWGameplay.h"

#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIPDailyRewardsButton.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPSettingsButton.h"
#include "game/world/MMeta.h"

namespace game {

tessmark::ObjectTemplate UIWGameplay::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* window = root.AddComponent<UIWGameplay>();
        window->AddAccompanyingPanel<UIPInGameTopPanel>();
        window->AddAccompanyingPanel<UIPDailyRewardsButton>();
        window->AddAccompanyingPanel<UIPSettingsButton>();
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

} // namespace game
