/*
 * Checks what the drawing systems for cars, city circles and road lanes put into their instanced
 * batches: what is culled, which batch an entity joins, the matrix it gets, and how skins and
 * colour schemes change the materials. Most tests add components to the light world of a played
 * scene, run one system once and read the batch. SetUp removes the scene's own cars, so car counts
 * are exact, while its circles and lanes stay and are counted separately. Two groups do without
 * that setup: one follows real driving cars frame by frame, the other checks the rotation
 * arithmetic alone.
 */
#include "engine/core/Find.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteCatalogue.h"
#include "game/config/MConfig.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCCityView.h"
#include "game/world/LCRoadView.h"
#include "game/world/LSCarView.h"
#include "game/world/LSCityView.h"
#include "game/world/LSRoadView.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/MCamera.h"
#include "tests/game/world/CarWorldFixture.h"

#include <cmath>

namespace game::test {
namespace {

// The played scene with its own cars, circles and lanes put straight into the light world, and
// one run of a drawing system at a time, so a test sees exactly what one frame would batch.
class InstancedDrawing : public CarWorldFixture {
protected:
    // Play comes first because the systems and the camera are looked up in the running scene. The
    // wait for Initialized matters too, as the tests read the car batches straight after a run.
    void SetUp() override {
        CarWorldFixture::SetUp();
        ASSERT_TRUE(Play());
        CarView = engine::FindObjectOfType<LSCarView>();
        CityView = engine::FindObjectOfType<LSCityView>();
        RoadView = engine::FindObjectOfType<LSRoadView>();
        Camera = tessmark::Managers::Resolve<MCamera>();
        ASSERT_TRUE(CarView != nullptr && CityView != nullptr && RoadView != nullptr && Camera != nullptr);
        ASSERT_TRUE(StepUntil([&] { return CarView->Initialized(); }, 2.0));
        // The scene's own cars would mix with the test's: they are ended, and no new ones are sent.
        for (int car : Cars()) World().DelEntity(car);
        for (CCity* city : CCity::ALL_ACTIVE_COMPONENTS) city->AvailableCarsCount = 0;
        // The rectangle is copied once, so Lo, Hi and Middle hold only while the camera stays
        // where it is; a test that moves it has to read them again.
        Lo = Camera->CamMinCullingBound;
        Hi = Camera->CamMaxCullingBound;
    }
    // Systems run by hand leave draw calls queued with no frame to use them up. They are dropped
    // before the scene is taken down, so none reach a later test.
    void TearDown() override {
        engine::Graphics::ClearQueue();
        CarWorldFixture::TearDown();
    }

    // Progress is the share of the leg already driven: 0.5 of a 2 s leg gives a CurrentTravelTime
    // of 1 s. The car gets no delay and no deletion component, so it counts as driving until a
    // test adds one.
    int AddCar(engine::Vector3 at, int color, float progress = 0.5f) {
        const int car = World().NewEntity();
        LCCarMovement& m = World().Add<LCCarMovement>(car);
        m.Position = at;
        m.TravelTime = 2.0f;
        m.CurrentTravelTime = 2.0f * progress;
        World().Add<LCCarView>(car).ColorIndex = color;
        return car;
    }
    // Each run fills the batches afresh, so DrawCount tells of the last run only and need not be
    // reset between runs. The queue in Graphics is different: it keeps growing until it is
    // cleared.
    void RunOnce(LightSystem& system) {
        LightSystemGroup group(World());
        system.Run(group);
    }
    // Returns -1 for a colour set without a batch, to keep that apart from a batch with no cars in
    // it, which gives 0.
    int CarsDrawn(int color) {
        const tessmark::DrawMeshInstancedPool* batch = CarView->BatchOf(color);
        return batch != nullptr ? batch->DrawCount() : -1;
    }
    // The length of the matrix's first row in the plane. A turn about z does not change it, so it
    // gives the x scale whatever way the car faces.
    static float ScaleX(const engine::Matrix4x4& m) { return std::hypot(m.m[0][0], m.m[0][1]); }
    engine::Vector3 Middle() const { return {(Lo.x + Hi.x) * 0.5f, (Lo.y + Hi.y) * 0.5f, -0.1f}; }

    LSCarView* CarView = nullptr;
    LSCityView* CityView = nullptr;
    LSRoadView* RoadView = nullptr;
    MCamera* Camera = nullptr;
    engine::Vector2 Lo, Hi;
};

TEST_F(InstancedDrawing, ACarIsDrawnInsideTheCullingRectangleEdgesIncludedAndNotJustOutside) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool drawn;
    };
    // Small enough to test the edge itself, yet large enough to be more than float rounding at
    // these coordinates.
    const float e = 0.01f;
    const engine::Vector3 m = Middle();
    const Case cases[] = {
        {"the middle", m, true},
        {"the left edge", {Lo.x, m.y, m.z}, true},
        {"the right edge", {Hi.x, m.y, m.z}, true},
        {"the bottom-left corner", {Lo.x, Lo.y, m.z}, true},
        {"the top-right corner", {Hi.x, Hi.y, m.z}, true},
        {"just left", {Lo.x - e, m.y, m.z}, false},
        {"just right", {Hi.x + e, m.y, m.z}, false},
        {"just below", {m.x, Lo.y - e, m.z}, false},
        {"just above", {m.x, Hi.y + e, m.z}, false},
    };
    for (const Case& c : cases) {
        // One car at a time, deleted at the end of the round, so the count for colour 0 can only
        // be 0 or 1 and a failure names its case.
        const int car = AddCar(c.at, 0);
        RunOnce(*CarView);
        EXPECT_EQ(CarsDrawn(0), c.drawn ? 1 : 0) << c.name;
        // The bounds check is tested on the same points as the drawing, because other tests use it
        // to work out how many entities should be drawn.
        EXPECT_EQ(CarView->CheckIfInCamBounds(c.at), c.drawn) << c.name;
        World().DelEntity(car);
    }
}

TEST_F(InstancedDrawing, ACarWaitingAtTheFarCityIsNotDrawnAndARemovedRoadsCarShrinksOnTopOfTheCurve) {
    const int waiting = AddCar(Middle(), 0);
    World().Add<LCCarDelay>(waiting).Delay = 1.0f;
    RunOnce(*CarView);
    EXPECT_EQ(CarsDrawn(0), 0) << "a car stopped at the far city is not drawn";
    World().Del<LCCarDelay>(waiting);
    RunOnce(*CarView);
    ASSERT_EQ(CarsDrawn(0), 1) << "it shows again when it starts home";
    // Kept as the reference for the checks below: the size at half way with no deletion under way.
    const float full = ScaleX(CarView->BatchOf(0)->MatrixAt(0));
    const float m = CarView->CarScaleMultiplier;
    EXPECT_NEAR(full, m * CarView->CarSizeCurve.Evaluate(0.5f), 1e-4f);
    // The depth is 0.55 of the length, and the car is drawn 0.1 nearer than it travels.
    const engine::Matrix4x4& drawn = CarView->BatchOf(0)->MatrixAt(0);
    // The second row is the car's other axis. With a length of 1.0, for example, the depth would
    // be 0.55.
    EXPECT_NEAR(std::hypot(drawn.m[1][0], drawn.m[1][1]), 0.55f * full, 1e-4f);
    EXPECT_NEAR(drawn.m[3][2], Middle().z - 0.1f, 1e-5f);

    // The deletion scale multiplies the curve's value and does not replace it, so 0.5 gives half
    // of the size measured before.
    World().Add<LCCarDeletion>(waiting).OnDeletionScale = 0.5f;
    RunOnce(*CarView);
    EXPECT_NEAR(ScaleX(CarView->BatchOf(0)->MatrixAt(0)), 0.5f * full, 1e-4f);

    // Past the end of its leg (a late frame) the curve is read past 1, not clamped back to the middle.
    World().Del<LCCarDeletion>(waiting);
    // 2.4 s into a 2 s leg is a progress of 1.2, so the expected size comes from the curve at 1.2.
    World().Get<LCCarMovement>(waiting).CurrentTravelTime = 2.4f;
    RunOnce(*CarView);
    EXPECT_NEAR(ScaleX(CarView->BatchOf(0)->MatrixAt(0)), m * CarView->CarSizeCurve.Evaluate(1.2f), 1e-4f);
}

TEST_F(InstancedDrawing, CarsGoToTheBatchOfTheirColourSetAndAThousandAndTwentyFourTakeTwoCalls) {
    for (int color = 0; color < 5; ++color) AddCar(Middle(), color);
    // A second car of set 4 shows that a batch gathers its cars: sets 0 and 3 have one each, set 4
    // has two.
    AddCar(Middle(), 4);
    RunOnce(*CarView);
    EXPECT_EQ(CarsDrawn(0), 1);
    EXPECT_EQ(CarsDrawn(3), 1);
    EXPECT_EQ(CarsDrawn(4), 2);

    // The first run has already queued calls of its own, which would add to the two expected
    // below.
    engine::Graphics::ClearQueue();
    for (int car : Cars()) World().DelEntity(car);
    // 1024 is the smallest number of cars that no longer fits into one call of 1023.
    for (int i = 0; i < 1024; ++i) AddCar(Middle(), 2);
    RunOnce(*CarView);
    EXPECT_EQ(CarsDrawn(2), 1024);
    EXPECT_EQ(engine::Graphics::QueuedCallCount(), 2) << "1023 in the first call, one in the second";
}

TEST_F(InstancedDrawing, ACarWhoseColourSetHasNoMaterialIsSkippedWithOneLogLine) {
    // A view whose scene gave materials for two colour sets only, not from 0 up.
    engine::GameObject* object = engine::GameObject::Create("PartialCarView");
    auto* view = object->AddComponent<LSCarView>();
    view->CarSizeCurve = CarView->CarSizeCurve;
    // Orange is second in this list, yet its batch is asked for as number 4 below: batches are
    // found by colour value, not by place in the list.
    view->CarsMaterials = {{SpriteSetColor::Purple, std::make_shared<engine::Material>()},
                           {SpriteSetColor::Orange, std::make_shared<engine::Material>()}};
    // This view is not started by the scene's own systems, so the test calls Init itself and waits
    // for it to finish before the first Run.
    LightSystemGroup group(World());
    view->Init(group);
    ASSERT_TRUE(StepUntil([&] { return view->Initialized(); }, 2.0));
    AddCar(Middle(), 0);
    AddCar(Middle(), 4);
    AddCar(Middle(), 7);
    App.ClearLogs();
    // The second run stands for the next frame and would double the error count if the lines were
    // not limited to one for each colour set.
    view->Run(group);
    view->Run(group);
    EXPECT_EQ(view->BatchOf(0), nullptr);
    ASSERT_NE(view->BatchOf(4), nullptr);
    EXPECT_EQ(view->BatchOf(4)->DrawCount(), 1) << "the orange car is drawn by the orange batch";
    EXPECT_EQ(view->BatchOf(3)->DrawCount(), 0);
    EXPECT_EQ(App.CountLogs(engine::LogLevel::Error), 2u) << "one line for colour set 0 and one for 7, over two frames";
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "cars of colour set 0 have no car material"));
}

// Takes the plain car world without emptying it, so the scene's own cars drive and the systems run
// inside real frames.
class PlayedCars : public CarWorldFixture {};

TEST_F(PlayedCars, EveryFrameDrawsEachDrivingCarInViewOnce) {
    ASSERT_TRUE(Play());
    auto* view = engine::FindObjectOfType<LSCarView>();
    auto* camera = tessmark::Managers::Resolve<MCamera>();
    ASSERT_TRUE(view != nullptr && camera != nullptr);
    // Driving means having the movement and view components and no delay; a car with a delay is
    // standing at the far city and is not drawn.
    const uint64_t driving = LightWorld::Mask<LCCarMovement, LCCarView>(), stopped = LightWorld::Mask<LCCarDelay>();
    ASSERT_TRUE(StepUntil([&] { return Entities(driving, stopped).size() >= 2; }, 10.0));
    for (int frame = 0; frame < 30; ++frame) {
        App.StepFrames(1);
        int inView = 0;
        // Positions are read after the frame, so the totals agree only if the view has drawn the
        // cars where that same frame left them.
        for (int car : Entities(driving, stopped)) inView += view->CheckIfInCamBounds(World().Get<LCCarMovement>(car).Position) ? 1 : 0;
        int drawn = 0;
        // Sets 0 to 4 are added up; a set without a batch adds nothing.
        for (int color = 0; color < 5; ++color)
            if (const tessmark::DrawMeshInstancedPool* batch = view->BatchOf(color)) drawn += batch->DrawCount();
        EXPECT_EQ(drawn, inView) << "frame " << frame;
    }
}

// The view keeps a cosine and a sine next to its rotation, and both have to describe the same
// turn. The comparison is exact, with no tolerance. The directions are the four axes, three
// slanted ones of length 1 (0.28 squared plus 0.96 squared is 1) and the zero vector, which has no
// direction but must still give a matching pair.
TEST(CarViewRotation, ItsCosineAndSineRebuildTheRotationsMatrixExactly) {
    for (const engine::Vector3 d : {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{-1, 0, 0}, engine::Vector3{0, -1, 0},
                                    engine::Vector3{0.6f, 0.8f, 0}, engine::Vector3{-0.28f, -0.96f, 0}, engine::Vector3{0.6f, -0.8f, 0},
                                    engine::Vector3{}}) {
        LCCarView view;
        view.SetRotation(d);
        const engine::Matrix4x4 r = engine::Matrix4x4::TRS({}, view.Rotation, engine::Vector3::One());
        // Rows are the images of the axes: x goes to (Cos, Sin), y to (-Sin, Cos), and z stays as
        // it is.
        const float want[3][3] = {{view.Cos, view.Sin, 0.0f}, {-view.Sin, view.Cos, 0.0f}, {0.0f, 0.0f, 1.0f}};
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(r.m[c][k], want[c][k]) << d.x << "," << d.y << " at " << c << "," << k;
    }
}

TEST_F(InstancedDrawing, CirclesAreCulledAndLanesOfGradesOneToThreeAreDrawnWherever) {
    const int circleIn = World().NewEntity();
    // The three circles differ in one thing each: this one is to be drawn and in view, the next is
    // in view but switched off, and the last is switched on but 50 units past the corner.
    World().Add<LCCityView>(circleIn) = {true, Middle(), engine::Matrix4x4::Translate(Middle())};
    const int circleHidden = World().NewEntity();
    World().Add<LCCityView>(circleHidden) = {false, Middle(), engine::Matrix4x4::Translate(Middle())};
    const engine::Vector3 far{Hi.x + 50.0f, Hi.y + 50.0f, 0.15f};
    const int circleFar = World().NewEntity();
    World().Add<LCCityView>(circleFar) = {true, far, engine::Matrix4x4::Translate(far)};
    RunOnce(*CityView);
    // The scene's three cities stand in view too; of the test's three only the first is added.
    int scene = 0;
    // Counts the scene's circles by the two conditions that decide whether one is drawn. With all
    // three cities in view this gives 3, and the batch must then hold 3 + 1 = 4.
    World().Filter(LightWorld::Mask<LCCityView>(), 0, 512).ForEach([&](int entity) {
        if (entity == circleIn || entity == circleHidden || entity == circleFar) return;
        const LCCityView& v = World().Get<LCCityView>(entity);
        if (v.ShouldDraw && CityView->CheckIfInCamBounds(v.WorldPosition)) ++scene;
    });
    EXPECT_EQ(CityView->Batch()->DrawCount(), scene + 1);

    RunOnce(*RoadView);
    // The scene's own lanes are of grade 1, so that batch needs a count from before; grades 2 and
    // 3 start from none.
    const int sceneLanes = RoadView->BatchOf(1)->DrawCount();
    // One lane for each grade from 0 to 4, all far off screen. Grades 0 and 4 have no batch, and
    // the run has to pass over them without harm to the others.
    for (int grade : {0, 1, 2, 3, 4}) {
        const int lane = World().NewEntity();
        World().Add<LCRoadView>(lane) = {true, grade, engine::Matrix4x4::Translate(far)};
    }
    RunOnce(*RoadView);
    EXPECT_EQ(RoadView->BatchOf(1)->DrawCount(), sceneLanes + 1) << "a lane far off screen is still drawn";
    EXPECT_EQ(RoadView->BatchOf(2)->DrawCount(), 1);
    EXPECT_EQ(RoadView->BatchOf(3)->DrawCount(), 1);
    EXPECT_EQ(RoadView->BatchOf(0), nullptr);
    EXPECT_EQ(RoadView->BatchOf(4), nullptr);
}

TEST_F(InstancedDrawing, ASchemeChangeRecoloursCirclesAndLanesAndAnUnknownIdKeepsTheLook) {
    const SkinsConfig* skins = tessmark::Managers::Resolve<MConfig>()->Skins();
    ASSERT_GE(skins->ColorSchemes.size(), 1u);
    // The lookup needs the stored scheme id to be one the config knows.
    const ColorSet& current = *skins->FindColorScheme(Data->CurrentColorSchemeId.Value());
    EXPECT_EQ(CityView->CircleMaterial->GetColor().ToColor32(), current.RoadColor.ToColor().ToColor32());
    EXPECT_EQ(RoadView->RoadGradeMaterials[2]->GetColor().ToColor32(), current.RoadColor.ToColor().ToColor32());
    const engine::Color before = CityView->CircleMaterial->GetColor();
    App.ClearLogs();
    // No step follows the change here or below: the views recolour their materials within SetValue
    // itself.
    Data->CurrentColorSchemeId.SetValue(987654);
    EXPECT_EQ(CityView->CircleMaterial->GetColor().ToColor32(), before.ToColor32());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "987654"));
    for (const auto& entry : skins->ColorSchemes) {
        Data->CurrentColorSchemeId.SetValue(static_cast<int>(entry.Key));
        EXPECT_EQ(CityView->CircleMaterial->GetColor().ToColor32(), entry.Value.RoadColor.ToColor().ToColor32());
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(RoadView->RoadGradeMaterials[static_cast<size_t>(g)]->GetColor().ToColor32(), entry.Value.RoadColor.ToColor().ToColor32());
    }
}

TEST_F(InstancedDrawing, ACarSkinChangeSwapsEveryCarPictureAndAnUnknownIdKeepsThem) {
    const SkinsConfig* skins = tessmark::Managers::Resolve<MConfig>()->Skins();
    ASSERT_FALSE(skins->CarsSkins.empty());
    // The material object stays the same through a skin change and only its texture is swapped, so
    // this reference sees each change.
    const std::shared_ptr<engine::Material>& blue = CarView->CarsMaterials.front().second;
    ASSERT_NE(blue->MainTexture, nullptr) << "the stored skin's pictures are on at start";
    // Holding the old texture keeps it alive, so the comparison cannot match a new one placed at
    // the same address.
    const std::shared_ptr<engine::Texture> before = blue->MainTexture;
    App.ClearLogs();
    Data->CurrentCarsSkinId.SetValue(987654);
    EXPECT_EQ(blue->MainTexture, before);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "987654"));
    for (const auto& entry : skins->CarsSkins) {
        Data->CurrentCarsSkinId.SetValue(static_cast<int>(entry.Key));
        for (const auto& [color, material] : CarView->CarsMaterials) {
            const std::string name = entry.Value.GetColorSetCarSprite(color);
            // A skin may name no picture for a colour set; such a set has nothing to compare with.
            if (!name.empty()) {
                EXPECT_EQ(material->MainTexture, engine::SpriteCatalogue::Get(name)->GetTexture()) << name;
            }
        }
    }
}

} // namespace
} // namespace game::test
