/*
 * Builds the shared managers under one object, starts them and looks them up in the registry, then
 * checks the music default and the English texts. An error logged on the way, such as for an asset
 * that did not load, fails the test.
 */
#include "game/app/SharedManagersBuilder.h"

#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "game/core/MGameplayTime.h"
#include "game/core/MPool.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "platform/localization/Localization.h"
#include "tests/game/feedback/FeedbackFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SharedManagers : public test::FeedbackFixture {};

TEST_F(SharedManagers, EveryManagerRegistersWithItsShippedAssetsAndTheTextsAreLoaded) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    // Kept inactive while the managers are added, so none starts before the whole set is in place.
    managers->SetActive(false);
    SharedManagersBuilder::Build(managers);
    managers->SetActive(true);
    App.StepFrames(3);
    EXPECT_NE(tessmark::Managers::Resolve<MGameplayTime>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MSound>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MVibrations>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MPool>(), nullptr);
    EXPECT_TRUE(tessmark::Managers::Resolve<MSound>()->MusicEnabled.Value());
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "en");
    EXPECT_EQ(platform::Localization::Get("Settings"), "Settings");
    for (const auto& log : App.Logs())
        if (log.Level == engine::LogLevel::Error) ADD_FAILURE() << log.Message;
    // The loaded texts are static state and would otherwise carry over into later tests.
    platform::Localization::Clear();
}

} // namespace
} // namespace game
