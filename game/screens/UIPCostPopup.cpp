/*
 * Builds a small card that is placed once per call and then recoloured whenever the money changes.
 * OnCreation fetches the camera and the money source in the background; SetPopup uses the first to
 * turn a world position into a place on the canvas and the second to subscribe to the balance. The
 * subscription belongs to one showing: it is cleared at the next SetPopup and when a hide begins.
 * Without a camera the card keeps its last place, and without the money source it is shown but its
 * icon and label are left as they are.
 */
#include "game/screens/UIPCostPopup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/UtilityCalculations.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"

namespace game {

tessmark::ObjectTemplate UIPCostPopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPCostPopup>();
        // The reference area is the whole canvas; the pivot sits at the lower-left corner so the
        // viewport fraction times the area's size is its place.
        engine::RectTransform* area = ScreenLayout::Stretch(&root, "Area");
        popup->PivotParent = ScreenLayout::Rect(area->GetGameObject(), "Pivot", {0.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, 0.0f});
        // Above the city, clear of its circle.
        engine::GameObject* body = ScreenLayout::Card(popup->PivotParent->GetGameObject(), "Body", {0.5f, 0.5f},
                                                      {0.5f, 0.0f}, {0.0f, 70.0f}, {330.0f, 112.0f}, ScreenPalette::Panel())
                                       ->GetGameObject();
        // The finger that drags the road passes over it: it must never take the pointer from the map.
        body->GetComponent<engine::Image>()->RaycastTarget = false;
        // No sprite and no text yet: the money subscription in SetPopup fills both.
        popup->StatusIcon = ScreenLayout::Icon(body, "StatusIcon", {0.0f, 0.5f}, {62.0f, 0.0f}, 76.0f, nullptr);
        popup->CostLabel = ScreenLayout::Label(body, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 80.0f}, "",
                                               ScreenPalette::kButtonSize, ScreenPalette::BodyText(), true,
                                               engine::TextAnchor::MiddleLeft);
        popup->EnoughMoneySprite = ScreenLayout::Emoji("🪙");
        popup->NotEnoughMoneySprite = ScreenLayout::Emoji("🔒");
        popup->EnoughMoneySpriteColor = engine::Color::White();
        popup->EnoughMoneyLabelColor = ScreenPalette::Go();
        popup->NotEnoughMoneyColor = ScreenPalette::Warning();
    };
    return result;
}

engine::Task<void> UIPCostPopup::OnCreation() {
    engine::Handle<UIPCostPopup> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    // The popup may be destroyed while the coroutine is suspended, so each await is followed by a
    // check of the handle before a member is written.
    if (!self) co_return;
    if (camera != nullptr) _mainCam = camera->MainCamera();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mMeta = meta;
}

void UIPCostPopup::OnHideBegin() { _costUpdateDisposable.Clear(); }

void UIPCostPopup::SetPopup(engine::Vector3 position, double cost) {
    // An earlier showing's observer holds its own cost and would go on writing to the same icon
    // and label.
    _costUpdateDisposable.Clear();
    if (_mainCam && PivotParent != nullptr) {
        const engine::Vector3 v = _mainCam->WorldToViewportPoint(position);
        if (engine::RectTransform* area = PivotParent->GetParentRect()) {
            const engine::Rect r = area->GetRect();
            // For an area of 1080 by 1920, a viewport point of (0.5, 0.25) gives (540, 480),
            // counted from the lower-left corner.
            PivotParent->SetAnchoredPosition({r.width * v.x, r.height * v.y});
        }
    }
    tessmark::TaskExtension::RunParallel(Show(true));
    if (!_mMeta) return;
    // The price is formatted once and captured, while the comparison uses cost itself; money equal
    // to the cost counts as enough.
    const std::string price = UtilityCalculations::FormatDoubleShort(cost);
    _costUpdateDisposable.Add(_mMeta->CCMoneyRx.Subscribe([this, cost, price](const double& money) {
        const bool enough = money >= cost;
        StatusIcon->SetSprite(enough ? EnoughMoneySprite : NotEnoughMoneySprite);
        StatusIcon->SetColor(enough ? EnoughMoneySpriteColor : NotEnoughMoneyColor);
        CostLabel->SetText(price);
        CostLabel->SetColor(enough ? EnoughMoneyLabelColor : NotEnoughMoneyColor);
    }));
}

} // namespace game
