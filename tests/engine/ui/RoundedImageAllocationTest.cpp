// A rounded button that pings (grows and shrinks) draws its corners at each size it passes; the
// sprite of each corner radius is made once for the whole program, so the next ping allocates
// nothing.
#include "engine/core/Transform.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CountAllocations.h"

namespace engine::test {
namespace {

using RoundedImages = UiFixture;

TEST_F(RoundedImages, ASecondPingThroughTheSameSizesAllocatesNothing) {
    if (!CountsMallocCalls()) GTEST_SKIP() << "AddressSanitizer owns malloc here";
    RectTransform* button = MakeRect(Root(), "Button", {100, 200}, {120, 60}, {0, 0}, {0.5f, 0.5f});
    Image* face = button->GetGameObject()->AddComponent<Image>();
    face->SetColor(Color::Red());
    face->CornerRadius = 24.0f;
    auto ping = [&] {
        for (float scale : {1.0f, 1.04f, 1.08f, 1.12f, 1.08f, 1.04f, 1.0f}) {
            button->GetTransform()->SetLocalScale({scale, scale, scale});
            Frame();
        }
    };
    ping();
    const long before = AllocationCount();
    ping();
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_TRUE(Near(At(100, 200), Color32{255, 0, 0, 255})) << "and the button still draws";
}

} // namespace
} // namespace engine::test
