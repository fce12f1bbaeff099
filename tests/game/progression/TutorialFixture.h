#pragma once
// The real game played with the tutorials on: the finger, the popups it points at, and the player's
// first road built by a real drag.
#include "engine/ui/RectTransform.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPRoadManagePopup.h"
#include "game/screens/UIPSpeedUpTutorText.h"
#include "game/screens/UIPTutorFinger.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>
#include <string>

namespace game::test {

class TutorialFixture : public PlayFixture {
protected:
    static UIPTutorFinger* Finger() { return tessmark::UIM::ResolveUIEntity<UIPTutorFinger>(); }
    static UIPCityUpgradePopup* CityPopup() { return tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>(); }
    static UIPRoadManagePopup* RoadPopup() { return tessmark::UIM::ResolveUIEntity<UIPRoadManagePopup>(); }
    static UIPSpeedUpTutorText* TapText() { return tessmark::UIM::ResolveUIEntity<UIPSpeedUpTutorText>(); }
    static bool FingerShown() { return Finger() != nullptr && Finger()->IsOpen.Value(); }

    static engine::Vector2 ScreenOfButton(const tessmark::PIButton* button) {
        return ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>());
    }

    // Flags stored before the game starts, as a player who did those tutorials has them.
    static void StoreFlags(std::initializer_list<const char*> keys) {
        for (const char* key : keys) engine::PlayerPrefs::SetInt(key, 1);
        engine::PlayerPrefs::Save();
    }

    // The road from the first city of the start area to its neighbour, dragged by the mouse.
    bool DragFirstRoad() {
        CCity* a = City(0);
        CCity* b = City(1);
        if (a == nullptr || b == nullptr) return false;
        MouseDrag({ScreenOf(a), ScreenOf(b)});
        return StepUntil([] { return CPairedRoad::GetAllComponents().Count() > 0; }, 2.0);
    }

    static std::filesystem::path Shot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return std::filesystem::path("screenshots") / (name + ".png");
    }
};

} // namespace game::test
