/*
 * Picks a city's tap radius by grade and resets its live state as it is switched on and off.
 */
#include "game/map/CCity.h"

namespace game {

float CCity::ClickColliderRadiusForGrade(int grade) const {
    // The clamp leaves 0 to 5, so default is reached by 5 alone.
    switch (grade <= 0 ? 0 : (grade >= 5 ? 5 : grade)) {
    case 0: return ClickColliderRadiusGrade0;
    case 1: return ClickColliderRadiusGrade1;
    case 2: return ClickColliderRadiusGrade2;
    case 3: return ClickColliderRadiusGrade3;
    case 4: return ClickColliderRadiusGrade4;
    default: return ClickColliderRadiusGrade5;
    }
}

void CCity::OnComponentEnable() { Selected.SetValue(false); }

void CCity::OnComponentDisable() { UpgradeAnimationDisposable.Clear(); }

} // namespace game
