// What a steady canvas frame costs: a label whose text changes every second renders again without
// allocating once its glyphs have been drawn. Under AddressSanitizer only operator new is counted,
// so the test skips there.
// (RoundedImageAllocationTest.cpp holds this program's allocation counter.)
#define TESSMARK_READ_ALLOCATION_COUNT_ONLY
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CountAllocations.h"

#include <cstdio>

namespace engine::test {
namespace {

using UiAllocations = UiFixture;

TEST_F(UiAllocations, ACountdownLabelRendersEachNewSecondWithoutAllocating) {
    if (!CountsMallocCalls()) GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    struct Case {
        const char* Name;
        const char* Font;
        bool Wrap;
        bool Rich;
        TextAnchor Alignment;
        const char* Format;
    } cases[] = {
        {"a shop timer", FontCache::kRobotoBold, false, false, TextAnchor::MiddleCenter, "%02d:%02d:%02d"},
        {"a wrapped timer", FontCache::kRobotoRegular, true, false, TextAnchor::UpperLeft, "Next in %d h %02d m %02d s"},
        {"a rich timer", FontCache::kDefaultFont, false, true, TextAnchor::MiddleRight, "<color=#FFC83D>%02d:%02d:%02d</color> left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Text* label = MakeLabel(Root(), "Timer", {0, 300, 200, 60}, "", 24);
        label->SetFont(c.Font);
        label->SetWrap(c.Wrap);
        label->SetRichText(c.Rich);
        label->SetAlignment(c.Alignment);
        char text[64];
        auto show = [&](int left) {
            std::snprintf(text, sizeof text, c.Format, left / 3600, left / 60 % 60, left % 60);
            label->SetText(text);
            Frame();
        };
        // Every digit once, so each glyph has been drawn, and both pixel buffers have grown.
        for (int left = 86399; left > 86399 - 70; --left) show(left);
        const uint64_t renders = label->RenderCount();
        const long before = AllocationCount();
        for (int left = 86399 - 70; left > 86399 - 140; --left) show(left);
        EXPECT_EQ(AllocationCount() - before, 0);
        EXPECT_EQ(label->RenderCount() - renders, 70u) << "each second rendered";
        Object::Destroy(label->GetGameObject());
        Frame();
    }
}

} // namespace
} // namespace engine::test
