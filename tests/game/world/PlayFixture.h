#pragma once
// The real game on a 540 x 960 headless screen: the main scene with the shipped continents, launched
// by the game itself, and the player's hand as SDL mouse and finger events (through Input and the
// event system). Play() steps until the start continent is played and the camera's launch move ended.
#include "engine/input/EventTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MGameMode.h"
#include "game/map/CArea.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/MapLayers.h"
#include "game/world/ESRoadBuilding.h"
#include "game/world/MCamera.h"
#include "tests/game/world/MainSceneFixture.h"
#include "tests/game/world/SdlPointer.h"
#include "game/services/MAds.h"
#include "platform/ads/RewardedAds.h"

#include <vector>

namespace game::test {

class PlayFixture : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        Options.GameLaunch = true;
        OpenScreen(ScreenWidth, ScreenHeight);
        InitSdlEvents();
    }
    void TearDown() override {
        engine::Input::Reset();
        MainSceneFixture::TearDown();
    }

    bool Play() {
        if (!Start()) return false;
        return StepUntil(
            [this] {
                MGameMode* mode = tessmark::Managers::Resolve<MGameMode>();
                MCamera* camera = Camera();
                return mode != nullptr && mode->CurrentGameMode.Value() == GameMode::ContinentGameplay && camera != nullptr &&
                       !camera->CameraIsControlled && Roads() != nullptr && Roads()->SelectionLineCount() > 0 &&
                       Data->CCData != nullptr;
            },
            10.0);
    }

    static MCamera* Camera() { return tessmark::Managers::Resolve<MCamera>(); }
    static ESRoadBuilding* Roads() { return engine::FindObjectOfType<ESRoadBuilding>(); }
    static CContinent* Played() {
        MMeta* meta = tessmark::Managers::Resolve<MMeta>();
        return meta != nullptr ? meta->CurrentContinent.Value().Get() : nullptr;
    }
    CCity* City(int id) const { return Played() != nullptr ? Played()->CitiesById.TryGet(id) : nullptr; }
    static CArea* Area(int id) {
        for (CArea* a : engine::FindObjectsOfType<CArea>())
            if (a->UniqueID == id) return a;
        return nullptr;
    }

    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 s = Camera()->MainCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static engine::Vector2 ScreenOf(const CCity* city) { return ScreenOf(city->GetTransform()->GetPosition()); }
    static engine::Vector2 ScreenOf(const engine::RectTransform* rect) {
        const engine::Rect r = rect->GetScreenRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }

    // A mouse press at the first point, a move through every point (one frame each) and, unless
    // told otherwise, the release at the last.
    void MouseDrag(const std::vector<engine::Vector2>& points, bool release = true) {
        PushMouse(SDL_MOUSEMOTION, points.front());
        PushMouse(SDL_MOUSEBUTTONDOWN, points.front());
        App.Step();
        for (size_t i = 1; i < points.size(); ++i) {
            // Halfway first, so the drag begins before the finger reaches the point.
            PushMouse(SDL_MOUSEMOTION, (points[i - 1] + points[i]) * 0.5f);
            App.Step();
            PushMouse(SDL_MOUSEMOTION, points[i]);
            App.Step();
        }
        if (release) MouseUp(points.back());
    }
    void MouseUp(engine::Vector2 at) {
        PushMouse(SDL_MOUSEBUTTONUP, at);
        App.Step();
        App.Step();
    }
    void Click(engine::Vector2 at) {
        PushMouse(SDL_MOUSEMOTION, at);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        App.Step();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        App.Step();
        App.Step();
    }

    // A water collider between two points, as the map's lakes are.
    static void WaterBetween(engine::Vector3 a, engine::Vector3 b) {
        engine::GameObject* water = engine::GameObject::Create("TestLake");
        water->Layer = MapLayers::Water;
        water->GetTransform()->SetPosition((a + b) * 0.5f);
        water->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    }

    double Money() const { return Data->CCData->Money; }

    // A rewarded advertisement is ready, or the stand-in is told to have none.
    static bool RewardedSettled() {
        const MAds* ads = tessmark::Managers::Resolve<MAds>();
        return !platform::RewardedAds::Settings().Loaded || (ads != nullptr && ads->RewardedAvailable());
    }

    // The screen's size in pixels; a derived fixture may set another before SetUp.
    int ScreenWidth = 540;
    int ScreenHeight = 960;
};

} // namespace game::test
