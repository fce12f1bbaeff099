#pragma once
// The scene the sound and vibration managers start in: the player state (MConfig and MData, see
// StartupFixture.h) and a UI manager without entities, so both waits of their start-up end at once.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "tests/game/app/StartupFixture.h"

namespace game::test {

class FeedbackFixture : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        ASSERT_NE(Start(), nullptr);
        engine::GameObject* object = engine::GameObject::Create("UI");
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasScaler>();
        object->AddComponent<engine::CanvasGroup>();
        UI = object->AddComponent<tessmark::UIManager>(tessmark::UIConfig{});
        object->SetActive(true);
        for (int i = 0; i < 5 && tessmark::Managers::Resolve<tessmark::UIManager>() == nullptr; ++i) App.Step();
        ASSERT_NE(tessmark::Managers::Resolve<tessmark::UIManager>(), nullptr);
        App.ClearLogs();
    }

    void Click() { UI->UiButtonClicked.Execute(); }

    tessmark::UIManager* UI = nullptr;
};

} // namespace game::test
