#pragma once
// The small popup over the target city of a road drag: the road's price and whether the money
// covers it (a coin in green, or a lock in red). Road building places it once per showing, from the
// city's viewport point times the reference area's size, and hides it again; while shown, its look
// follows the money (the price itself does not change). Any action that hides all map popups
// hides it too.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UISelfDependentPanel.h"
#include "framework/core/ObjectTemplate.h"
#include "game/world/IInGamePopup.h"

#include <memory>

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class MMeta;

class UIPCostPopup : public tessmark::UISelfDependentPanel, public IInGamePopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCostPopup";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::RectTransform* PivotParent = nullptr;
    engine::Image* StatusIcon = nullptr;
    engine::Text* CostLabel = nullptr;
    std::shared_ptr<engine::Sprite> EnoughMoneySprite;
    std::shared_ptr<engine::Sprite> NotEnoughMoneySprite;
    engine::Color EnoughMoneySpriteColor = engine::Color::White();
    engine::Color EnoughMoneyLabelColor = engine::Color::White();
    engine::Color NotEnoughMoneyColor = engine::Color::White();

    void SetPopup(engine::Vector3 position, double cost);

protected:
    engine::Task<void> OnCreation() override;
    void OnHideBegin() override;

private:
    engine::CompositeDisposable _costUpdateDisposable;
    engine::Handle<engine::Camera> _mainCam;
    engine::Handle<MMeta> _mMeta;
};

} // namespace game
