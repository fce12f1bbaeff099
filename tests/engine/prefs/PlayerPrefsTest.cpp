#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PlayerPrefs, Placeholder) {
    test::TestApp app;
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}
