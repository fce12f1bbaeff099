#pragma once
// The popup over a tapped road: its grade out of 3 and its speed bonus, the upgrade for money while
// the grade is below 3, and the removal. It is a map popup (every pan, pinch and road drag hides it)
// and a focusable one (the camera brings it into view). While it is open for a road, that road and
// both its cities show their selection marks; when it begins to hide they lose them. The price is
// the one given when it opened; the green button shows while the record's money covers it, the grey
// one (which does nothing) while it does not. Removing a road costs nothing and tops the money up to
// 100. Leaving the continent closes it.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/ui/UISelfDependentPanel.h"
#include "framework/core/ObjectTemplate.h"
#include "game/world/IFocusablePopup.h"
#include "game/world/IInGamePopup.h"

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace tessmark {
class PIButton;
} // namespace tessmark

namespace game {

class CPairedRoad;

class UIPRoadManagePopup : public tessmark::UISelfDependentPanel, public IInGamePopup, public IFocusablePopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPRoadManagePopup";
    static constexpr double kMoneyAfterRemoval = 100.0;
    static tessmark::ObjectTemplate MakeTemplate();

    void SetPopup(engine::Vector3 position, CPairedRoad& road, double cost, int grade, std::function<void()> onClicked);

    engine::RectTransform* PivotParent() const override { return _pivotParent; }
    engine::RectTransform* SizeRect() const override { return _sizeRect; }
    engine::RectTransform* LimitZone() const override { return _limitZone; }
    tessmark::PIButton* UpgradeButtonEnough() const { return _upgradeButtonEnough; }
    tessmark::PIButton* UpgradeButtonNotEnough() const { return _upgradeButtonNotEnough; }
    tessmark::PIButton* DeleteButton() const { return _deleteButton; }
    engine::GameObject* MaxGradeParent() const { return _maxGradeParent; }
    engine::Text* GradeLabel() const { return _gradeLabel; }
    engine::Text* BonusLabel() const { return _bonusMSLabel; }
    engine::Text* CostLabel() const { return _upgradeCostLabelEnough; }
    CPairedRoad* CurrentRoad() const { return _currentRoad.Get(); }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
    void OnHideEnd() override;

private:
    void Follow(engine::Vector3 position);
    void Remove();

    engine::RectTransform* _pivotParent = nullptr;
    engine::RectTransform* _sizeRect = nullptr;
    engine::RectTransform* _limitZone = nullptr;
    engine::GameObject* _maxGradeParent = nullptr;
    tessmark::PIButton* _upgradeButtonEnough = nullptr;
    tessmark::PIButton* _upgradeButtonNotEnough = nullptr;
    tessmark::PIButton* _deleteButton = nullptr;
    engine::Text* _gradeLabel = nullptr;
    engine::Text* _bonusMSLabel = nullptr;
    engine::Text* _upgradeCostLabelEnough = nullptr;
    engine::Text* _upgradeCostLabelNotEnough = nullptr;
    engine::CompositeDisposable _updateDisposable;
    engine::Handle<CPairedRoad> _currentRoad;
};

} // namespace game
