#pragma once
// A headless 200x400 device with one screen-overlay canvas at scale 1, so canvas units are device
// pixels and a screen point (x, y) is device pixel (x, 400 - y). Helpers build UI the way screens do.
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace engine::test {

inline bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class UiFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 400;

    void SetUp() override {
        ASSERT_TRUE(OpenHeadlessScreen(Device, kWidth, kHeight));
        // No camera: the frame is cleared to black and only the canvas draws on it.
        RootCanvas = MakeCanvas("Canvas", 0);
    }

    void TearDown() override { CloseHeadlessScreen(Device); }

    Canvas* MakeCanvas(const char* name, int sortOrder) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortOrder);
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // A child rect anchored at one point of its parent, pivot in the middle.
    static RectTransform* MakeRect(GameObject* parent, const char* name, Vector2 position, Vector2 size,
                                   Vector2 anchor = {0.0f, 0.0f}, Vector2 pivot = {0.0f, 0.0f}) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    Image* MakeImage(GameObject* parent, const char* name, Rect screenRect, Color color) {
        RectTransform* rect = MakeRect(parent, name, screenRect.Min(), screenRect.Size());
        auto* image = rect->GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    Text* MakeLabel(GameObject* parent, const char* name, Rect screenRect, std::string_view text, int size = 20) {
        RectTransform* rect = MakeRect(parent, name, screenRect.Min(), screenRect.Size());
        auto* label = rect->GetGameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        return label;
    }

    GameObject* Root() { return RootCanvas->GetGameObject(); }

    void Frame() { App.Step(); }

    // The pixel under a screen point (origin bottom-left, y up).
    Color32 At(float x, float y) {
        return Device.ReadPixel(static_cast<int>(x), static_cast<int>(Screen::DeviceY(y)));
    }

    // Pixels in a screen rect that are not black.
    int LitPixels(Rect screenRect) {
        int lit = 0;
        for (int y = static_cast<int>(screenRect.YMin()); y < static_cast<int>(screenRect.YMax()); ++y)
            for (int x = static_cast<int>(screenRect.XMin()); x < static_cast<int>(screenRect.XMax()); ++x) {
                Color32 c = At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (c.r + c.g + c.b > 60) ++lit;
            }
        return lit;
    }

    TestApp App;
    RenderDevice Device;
    Canvas* RootCanvas = nullptr;
};

inline constexpr Color32 kBlack{0, 0, 0, 255};

} // namespace engine::test
