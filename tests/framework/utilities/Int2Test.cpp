/*
 * Checks the direction constants of Int2, where up is +y, and the exact rich text that ToString
 * builds, with separately coloured x and y.
 */
#include "framework/utilities/Int2.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(Int2, ConstantsAndRichTextForm) {
    EXPECT_EQ(Int2::left(), Int2(-1, 0));
    EXPECT_EQ(Int2::up(), Int2(0, 1));
    EXPECT_EQ(Int2::down(), Int2(0, -1));
    EXPECT_EQ(Int2(3, -4).ToString(), "(<color=red><b>3</b></color>:<color=#00db03><b>-4</b></color>)");
}

} // namespace
} // namespace tessmark
