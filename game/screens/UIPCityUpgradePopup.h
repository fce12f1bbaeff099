#pragma once
// The popup over a tapped city: its grade and its cars. It is a map popup (every pan, pinch and
// road drag hides it) and a focusable one (the camera brings it into view). CurrentCity is the
// city it is open for; when it begins to hide, that city loses its selection mark and CurrentCity
// becomes none. Road building reads IsOpen and CurrentCity to keep the mark of this city.
// The upgrade purchase comes with the city upgrades.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/ui/UISelfDependentPanel.h"
#include "framework/core/ObjectTemplate.h"
#include "game/world/IFocusablePopup.h"
#include "game/world/IInGamePopup.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class CCity;

class UIPCityUpgradePopup : public tessmark::UISelfDependentPanel, public IInGamePopup, public IFocusablePopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCityUpgradePopup";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Handle<CCity> CurrentCity;

    void ShowPopupForCity(CCity& city);

    engine::RectTransform* PivotParent() const override { return _pivotParent; }
    engine::RectTransform* SizeRect() const override { return _sizeRect; }
    engine::RectTransform* LimitZone() const override { return _limitZone; }

protected:
    void OnHideBegin() override;

private:
    void FollowCity();

    engine::RectTransform* _pivotParent = nullptr;
    engine::RectTransform* _sizeRect = nullptr;
    engine::RectTransform* _limitZone = nullptr;
    engine::Text* _gradeText = nullptr;
    engine::Text* _carsText = nullptr;
    engine::CompositeDisposable _cityDisposables;
};

} // namespace game
