#pragma once
// The real game with its screens, driven by SDL pointer presses: the top bar's continents button,
// the selection's arrows and go buttons, and the way back to play.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "game/core/MGameMode.h"
#include "game/screens/UIEContinentPanel.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIWContinentSelection.h"
#include "game/screens/UIWGameplay.h"
#include "tests/game/world/PlayFixture.h"

namespace game::test {

class ScreensFixture : public PlayFixture {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        PlayFixture::TearDown();
    }

    static UIPInGameTopPanel* Bar() { return tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>(); }
    static UIWContinentSelection* Selection() { return tessmark::UIM::ResolveUIEntity<UIWContinentSelection>(); }
    static GameMode Mode() { return tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.Value(); }

    void Press(const engine::Button* button) {
        Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>()));
    }

    // Plays, with the continents button open, and lets the gameplay window's cross-fade end.
    bool PlayWithContinentsButton() {
        if (!Play()) return false;
        Data->TotalLevelsGained.SetValue(89);
        App.StepFor(1.2);
        return Bar() != nullptr && Bar()->ContinentsButtonAvailable();
    }

    // From play to the open selection, by the continents button; the camera's move has ended.
    bool OpenSelection() {
        Press(Bar()->ContinentSelectButton());
        if (!StepUntil([] { return Selection() != nullptr && Selection()->IsOpen.Value(); }, 3.0)) return false;
        App.StepFor(1.3);
        return Mode() == GameMode::ContinentSelection;
    }

    // The shown card's go button, then until the continent is played and its window shown.
    bool GoToShownContinent() {
        UIWContinentSelection* selection = Selection();
        Press(selection->ContinentPanels()[static_cast<size_t>(selection->CurrentIndex())]->GoButton());
        if (!StepUntil([] { return Mode() == GameMode::ContinentGameplay; }, 3.0)) return false;
        return StepUntil([] { return !Camera()->CameraIsControlled; }, 6.0);
    }
};

} // namespace game::test
