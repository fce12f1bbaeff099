/*
 * Checks a two-part button by its rendered pixels, part colours, update count and scale, and then
 * the run-time trigger entries that Triggerable adds to an EventTrigger. PressButton assembles the
 * button while it is inactive and steps one frame before a test looks at it. Presses and releases
 * call the button directly, and its scale then changes as frames are stepped. PointerTriggers
 * needs no button: its tests add and remove entries through Triggerable and count or fire them on
 * the trigger beside it.
 */
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/Triggerable.h"
#include "tests/framework/ui/UiScene.h"

namespace tessmark::test {
namespace {

using engine::ButtonState;
using engine::Color32;
using engine::LogLevel;
using engine::PointerEventKind;

// A 160x100 button at screen (20, 100) on the root canvas: shadow below, face above it.
class PressButton : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        RootCanvas->SetEnabled(true);
        GameObject* object = GameObject::Create("Button", Root());
        // Inactive until both parts and the roundness are set, so the button is not enabled half
        // built.
        object->SetActive(false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With anchors and pivot all in the lower left corner, the position is that corner itself:
        // the button covers x from 20 to 180 and y from 100 to 200. The pixel positions in the
        // tests rely on this.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({20.0f, 100.0f});
        rect->SetSizeDelta({160.0f, 100.0f});
        Button = object->AddComponent<PIButton>();
        auto part = [object](const char* name) {
            GameObject* child = GameObject::Create(name, object);
            child->AddComponent<engine::RectTransform>()->Stretch();
            return child->AddComponent<engine::Image>();
        };
        // The shadow is created first, which makes the face the later sibling and so draws it on
        // top. Swapping the two lines would hide the face.
        Button->ShadowPartPI = part("Shadow");
        Button->MainPartPI = part("Face");
        Button->SetButtonRoundness(30.0f);
        object->SetActive(true);
        App.Step();
    }

    void Press() {
        engine::PointerEventData data;
        Button->OnPointerDown(data);
    }
    void Release() {
        engine::PointerEventData data;
        Button->OnPointerUp(data);
    }
    float Scale() const { return Button->GetTransform()->GetLocalScale().x; }

    PIButton* Button = nullptr;
};

TEST_F(PressButton, DrawsARoundedGreenFaceOverItsShadowWithTheDefaultLook) {
    const Color32 face{164, 225, 0, 255};
    const Color32 shadow{113, 184, 1, 255};
    EXPECT_TRUE(engine::test::Near(At(100, 170), face)) << At(100, 170);
    // The face begins 18 units above the lower edge, at y 118, so 108 lies in the strip where only
    // the shadow shows.
    EXPECT_TRUE(engine::test::Near(At(100, 108), shadow)) << "18 units of shadow below the face: " << At(100, 108);
    // With radius 30 the corner arc is centred at (50, 130). This pixel is about 41 away from
    // there, so it lies outside the shape and shows the background.
    EXPECT_TRUE(engine::test::Near(At(21, 101), engine::test::kBlack)) << "rounded corners: " << At(21, 101);
    EXPECT_TRUE(engine::test::Near(At(21, 150), shadow) || engine::test::Near(At(21, 150), face)) << "the straight side is filled";
    EXPECT_FLOAT_EQ(Button->MainPartPI->CornerRadius, 30.0f);
    EXPECT_FLOAT_EQ(Button->ShadowPartPI->CornerRadius, 30.0f);
}

TEST_F(PressButton, SettersIgnoreTheCurrentValueAndColoursWithinTheTolerance) {
    const int before = Button->ViewUpdates();
    // 30 is the value from SetUp and 18 the default height, so neither call changes anything. The
    // colour then differs by a millionth, which also counts as equal.
    Button->SetButtonRoundness(30.0f);
    Button->SetShadowHeight(18.0f);
    engine::Color almost = Button->ButtonColor();
    almost.r += 1e-6f;
    Button->SetButtonColor(almost);
    EXPECT_EQ(Button->ViewUpdates(), before);
    Button->SetShadowHeight(10.0f);
    EXPECT_EQ(Button->ViewUpdates(), before + 1);
    // The shadow height is applied as the lower inset of the face; the shadow part keeps its size.
    EXPECT_FLOAT_EQ(Button->MainPartPI->GetRectTransform()->GetOffsetMin().y, 10.0f);
    Button->SetButtonColor(Color::Red());
    EXPECT_EQ(Button->MainPartPI->GetColor().r, 1.0f);
}

TEST_F(PressButton, DarkenedShadowLowersTheFaceBrightnessWithoutClamping) {
    Button->SetShadowType(PIButton::TypeOfShadow::Darkening);
    // Brightness is the largest channel, here 0.1. Taking off 0.2 gives -0.1, a factor of -1 for
    // the colour channels, so red becomes -0.1 and green -0.05. Negative values show that nothing
    // is clamped; alpha stays as it is.
    Button->SetButtonColor({0.1f, 0.05f, 0.0f, 1.0f});
    const engine::Color shadow = Button->ShadowPartPI->GetColor();
    EXPECT_NEAR(shadow.r, -0.1f, 1e-5f) << "brightness 0.1 - 0.2";
    EXPECT_NEAR(shadow.g, -0.05f, 1e-5f);
    EXPECT_NEAR(shadow.b, 0.0f, 1e-5f);
    EXPECT_EQ(shadow.a, 1.0f);
    // The amount is in hundredths of full brightness and is subtracted, not multiplied: green goes
    // from about 0.88 to 0.68, and red shrinks by the same factor.
    const engine::Color green = PIButton::Darkened(engine::Color::FromBytes(164, 225, 0), 20);
    EXPECT_NEAR(green.g, 225.0f / 255.0f - 0.2f, 1e-5f);
    EXPECT_NEAR(green.r / green.g, 164.0f / 225.0f, 1e-4f) << "same hue and saturation";
}

TEST_F(PressButton, UnknownShadowTypeIsAnErrorAtEveryColourUpdate) {
    // The cast makes a value outside the enum. The error is expected in the log and must not
    // escape as an exception, which would fail the test.
    Button->SetShadowType(static_cast<PIButton::TypeOfShadow>(5));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "ArgumentOutOfRangeException"));
    // Drops the entries made by the setter, so the count below belongs to the one explicit update.
    App.ClearLogs();
    Button->UpdateColors();
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u);
}

TEST_F(PressButton, FaceAndShadowFollowTheInteractableSwitch) {
    Button->Interactable = false;
    // Interactable is assigned directly, and the state and the colours are read only after a frame
    // has passed.
    App.Step();
    EXPECT_EQ(Button->CurrentSelectionState().Value(), ButtonState::Disabled);
    EXPECT_TRUE(engine::test::Near(At(100, 170), {165, 165, 165, 255})) << At(100, 170);
    EXPECT_TRUE(engine::test::Near(At(100, 108), {138, 138, 138, 255})) << At(100, 108);
    Button->Interactable = true;
    App.Step();
    EXPECT_TRUE(engine::test::Near(At(100, 170), {164, 225, 0, 255}));
}

TEST_F(PressButton, PressScalesDownOverATenthOfASecondAndReleaseScalesBackFromWhereItStands) {
    Press();
    EXPECT_EQ(Button->CurrentSelectionState().Value(), ButtonState::Pressed);
    // Half of the 0.1 seconds from 1 to 0.95 gives 0.975. Releasing here checks that the way back
    // begins at that scale: a jump to 0.95 first would show in the next frame.
    App.StepFor(0.05);
    const float halfway = Scale();
    EXPECT_NEAR(halfway, 0.975f, 0.006f);
    Release();
    App.Step();
    EXPECT_NEAR(Scale(), halfway, 0.006f) << "back from wherever it was, not from 0.95";
    App.StepFor(0.15);
    EXPECT_NEAR(Scale(), 1.0f, 0.006f);

    Press();
    App.StepFor(0.2);
    // The movement writes nothing once its time is past, so it ends on the last frame inside it.
    const float pressed = Scale();
    EXPECT_GE(pressed, 0.95f);
    EXPECT_LT(pressed, 0.96f);
    // With time stopped the release movement cannot advance, so the scale has to stay exactly
    // equal for half a second of stepping.
    engine::Time::SetTimeScale(0.0f);
    Release();
    App.StepFor(0.5);
    EXPECT_EQ(Scale(), pressed) << "press movements run on scaled time";
    engine::Time::SetTimeScale(1.0f);
    Button->SetEnabled(false);
    // No frame is stepped in between, so disabling has to reset the scale at once and not through
    // a movement.
    EXPECT_EQ(Scale(), 1.0f) << "disabling restores the creation scale";
}

// ---------------------------------------------------------------- run-time pointer triggers

class PointerTriggers : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        GameObject* object = GameObject::Create("Catcher");
        object->AddComponent<engine::RectTransform>();
        Trigger = object->AddComponent<engine::EventTrigger>();
        Target = object->AddComponent<Triggerable>();
    }
    void SendUp() {
        engine::PointerEventData data;
        Trigger->OnPointerUp(data);
    }

    engine::EventTrigger* Trigger = nullptr;
    Triggerable* Target = nullptr;
};

TEST_F(PointerTriggers, EntriesAccumulateRunInOrderAndEmptyCallbacksAddNothing) {
    std::vector<int> order;
    Target->SetTrigger(PointerEventKind::PointerUp, [&](engine::PointerEventData&) { order.push_back(1); });
    Target->SetTrigger(PointerEventKind::PointerUp, [&](engine::PointerEventData&) { order.push_back(2); });
    Target->SetTrigger(PointerEventKind::PointerUp, Triggerable::Callback{});
    // The cast selects the overload that takes a command, as a bare null pointer does not say
    // which one is meant.
    Target->SetTrigger(PointerEventKind::PointerUp, static_cast<Triggerable::Command*>(nullptr));
    EXPECT_EQ(Trigger->EntryCount(PointerEventKind::PointerUp), 2u);
    SendUp();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Replacing first removes both existing entries of this kind; the empty callback then adds
    // none, so the count falls from 2 to 0.
    Target->ReplaceTrigger(PointerEventKind::PointerUp, Triggerable::Callback{});
    EXPECT_EQ(Trigger->EntryCount(PointerEventKind::PointerUp), 0u) << "replacing with nothing only removes";
}

TEST_F(PointerTriggers, CommandsReceiveTheEventDataAndResetRemovesTemplateEntriesToo) {
    // Added directly on the trigger, not through Triggerable, to stand for an entry that was there
    // beforehand.
    Trigger->AddEntry(PointerEventKind::PointerDown, [](engine::PointerEventData&) {});
    Triggerable::Command command;
    engine::PointerEventData* received = nullptr;
    command.Subscribe([&](engine::PointerEventData* data) { received = data; }).AddTo(Disposables);
    Target->ReplaceTrigger(PointerEventKind::PointerUp, &command);
    engine::PointerEventData data;
    Trigger->OnPointerUp(data);
    // Compares addresses: the subscriber gets the very event object that was sent, not a copy, so
    // it can change what later code sees.
    EXPECT_EQ(received, &data);
    // Removing works on one event kind only, so the pointer down entry survives it. Resetting
    // clears that one too, though Triggerable did not add it.
    Target->RemoveTrigger(PointerEventKind::PointerUp);
    EXPECT_EQ(Trigger->EntryCount(PointerEventKind::PointerUp), 0u);
    EXPECT_EQ(Trigger->EntryCount(PointerEventKind::PointerDown), 1u);
    Target->ResetTriggers();
    EXPECT_EQ(Trigger->EntryCount(PointerEventKind::PointerDown), 0u);
}

} // namespace
} // namespace tessmark::test
