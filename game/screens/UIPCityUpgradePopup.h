#pragma once
// The popup over a tapped city: its grade out of the top grade, the cars it sends and the price of
// the next grade, bought for money. It is a map popup (every pan, pinch and road drag hides it) and
// a focusable one (the camera brings it into view). CurrentCity is the city it is open for; when it
// begins to hide, that city loses its selection mark and CurrentCity becomes none. Road building
// reads IsOpen and CurrentCity to keep the mark of this city. At the top grade it shows a "max"
// body without buttons. While the money is short the grey button shows, and it does nothing; a
// click of the green one is taken only while the record's money still covers the price. While the
// money is short and a rewarded advertisement is loaded, the orange advertisement button shows in
// place of the grey one: a watched advertisement buys the grade without money (one advertisement at
// a time per opening), and the record is saved at once, so a watched advertisement is never lost.
// Each opening first hides every map popup, itself too, so a tap always opens it anew; it follows
// its city every frame until its hide ends, and it closes when continent gameplay finishes.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/ui/UISelfDependentPanel.h"
#include "framework/core/ObjectTemplate.h"
#include "game/world/IFocusablePopup.h"
#include "game/world/IInGamePopup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace tessmark {
class PIButton;
} // namespace tessmark

namespace engine {
class Camera;
}

namespace game {

class CCity;
class MAds;
class MCamera;
class MConfig;
class MData;
class MMeta;
class MMissions;

class UIPCityUpgradePopup : public tessmark::UISelfDependentPanel, public IInGamePopup, public IFocusablePopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCityUpgradePopup";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Handle<CCity> CurrentCity;

    void ShowPopupForCity(CCity& city);
    // Raises the current city's grade by one and closes the popup; without a current city nothing.
    void UpgradeCity();

    tessmark::PIButton* BuyButton() const { return _buyForMoneyEnoughButton; }
    tessmark::PIButton* NotEnoughButton() const { return _buyForMoneyNotEnoughButton; }
    tessmark::PIButton* AdButton() const { return _buyForAdButton; }
    engine::GameObject* MaxedPart() const { return _maxedPart; }
    engine::GameObject* NotMaxedPart() const { return _notMaxedPart; }
    engine::Text* GradeLabel() const { return _gradeText; }
    engine::Text* CarCountLabel() const { return _carsText; }
    engine::Text* CostLabel() const { return _costLabel1; }

    engine::RectTransform* PivotParent() const override { return _pivotParent; }
    engine::RectTransform* SizeRect() const override { return _sizeRect; }
    engine::RectTransform* LimitZone() const override { return _limitZone; }

    static constexpr const char* AD_PLACEMENT = "City upgrade";

    // The per-frame step while open: the pivot over the city's viewport point.
    void FollowCity();

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void OnHideEnd() override;

private:
    void BindButtons(CCity& city);
    engine::Task<void> UpgradeForAd();

    engine::RectTransform* _pivotParent = nullptr;
    engine::RectTransform* _sizeRect = nullptr;
    engine::RectTransform* _limitZone = nullptr;
    engine::GameObject* _maxedPart = nullptr;
    engine::GameObject* _notMaxedPart = nullptr;
    tessmark::PIButton* _buyForMoneyEnoughButton = nullptr;
    tessmark::PIButton* _buyForMoneyNotEnoughButton = nullptr;
    tessmark::PIButton* _buyForAdButton = nullptr;
    engine::Text* _costLabel1 = nullptr;
    engine::Text* _costLabel2 = nullptr;
    engine::Text* _costLabel3 = nullptr;
    engine::Image* _carImage = nullptr;
    engine::Text* _gradeText = nullptr;
    engine::Text* _carsText = nullptr;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MAds> _mAds;
    engine::Handle<MCamera> _mCamera;
    engine::Handle<MMissions> _mMissions;
    engine::Handle<engine::Camera> _mainCam;
    engine::ReactiveProperty<bool> _hasEnoughMoney{false};
    // Taken once per opening: where the city stands and the size of the rect the pivot moves in.
    engine::Vector3 _cityPosition{};
    engine::Vector2 _followAreaSize{};
    double _price = 0.0;
    bool _adInProgress = false;
    // The following of the city and the bindings of one opening; cleared when the hide ends.
    engine::CompositeDisposable _updateDisposable;
};

} // namespace game
