/*
 * Checks how a choice event is put together from its sprite, cause and task.
 */
#include "game/config/ChoiceEventsConfig.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(ChoiceEventsConfig, EventTextIsCauseBlankTaskAndColon) {
    TestApp app;
    ChoiceEventsConfig config;
    config._eventSprites = {"EventStorm"};
    // Each list holds a single entry, so the result is fixed however an entry is picked.
    config._tasks = {{"Pick a road", "Rewarded", "First", "Second", 0}};
    config._causeTexts = {"A storm came!"};
    ChoiceEventData data = config.GetEventData();
    EXPECT_EQ(data.EventSprite, "EventStorm");
    EXPECT_EQ(data.EventText, "A storm came! Pick a road:");
    EXPECT_EQ(data.Answers, (std::vector<std::string>{"Rewarded", "First", "Second"}));
    // An empty cause still leaves the joining blank in front.
    config._causeTexts = {""};
    EXPECT_EQ(config.GetEventData().EventText, " Pick a road:");
}

} // namespace
} // namespace game
