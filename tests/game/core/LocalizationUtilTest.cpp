// The three components that adjust a localized label: prefix, number and line spacing.
#include "game/core/LocalizationAdjustableLineSpaceUtil.h"
#include "game/core/LocalizationCustomPrefixUtil.h"
#include "game/core/LocalizationReplaceNumberUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedText.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::test::TestApp;

// Builds an inactive label with a localized text over two small tables. The tables are static, so
// they are cleared before loading and again afterwards.
class LocalizedLabel : public ::testing::Test {
protected:
    LocalizedLabel() {
        platform::Localization::Clear();
        platform::Localization::LoadTables(R"({
            "en": {"Level": "Level {number}", "Empty": "", "Twice": "{number} of {number}", "Gold": "Gold"},
            "de": {"$Font": "fonts/Tall.ttf", "Level": "Stufe {number}", "Empty": "", "Twice": "{number} von {number}", "Gold": "Gold"}})");
        object = engine::GameObject::Create("Label");
        // The object stays inactive so that each test can add its components and set the term
        // before anything is enabled.
        object->SetActive(false);
        label = object->AddComponent<engine::Text>();
        label->SetLineSpacing(1.5f);
        localized = object->AddComponent<platform::LocalizedText>();
    }
    ~LocalizedLabel() override { platform::Localization::Clear(); }

    TestApp app;
    engine::GameObject* object = nullptr;
    engine::Text* label = nullptr;
    platform::LocalizedText* localized = nullptr;
};

TEST_F(LocalizedLabel, NumberAndPrefixAreWrittenIntoEveryTranslationButNeverIntoAnEmptyOne) {
    // A negative number keeps its sign, and both placeholders in the term are filled. The prefix
    // goes once in front of the finished text, so "{number} of {number}" becomes "+-12 of -12".
    object->AddComponent<LocalizationReplaceNumberUtil>()->SetNumberToInsert(-12);
    object->AddComponent<LocalizationCustomPrefixUtil>()->SetCustomPrefix("+");
    localized->SetTerm("Twice");
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "+-12 of -12");
    platform::Localization::SetLanguage("de");
    EXPECT_EQ(label->GetText(), "+-12 von -12");
    // An empty translation must stay empty, so not even the prefix is written.
    localized->SetTerm("Empty");
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(LocalizedLabel, LineSpacingIsSetAFrameAfterEachLocalizationByTheFontInPlace) {
    auto* util = object->AddComponent<LocalizationAdjustableLineSpaceUtil>();
    util->SetUpFromText();
    localized->SetTerm("Gold");
    object->SetActive(true);
    // The German table names a font of its own and the English one does not. Spacing therefore
    // goes from 1.5 to 0.5 here and returns to 1.5 with English, one step after each switch.
    platform::Localization::SetLanguage("de");
    EXPECT_FLOAT_EQ(label->GetLineSpacing(), 1.5f) << "waits one frame";
    app.Step();
    EXPECT_FLOAT_EQ(label->GetLineSpacing(), 0.5f);
    platform::Localization::SetLanguage("en");
    app.Step();
    EXPECT_FLOAT_EQ(label->GetLineSpacing(), 1.5f);
}

TEST_F(LocalizedLabel, ASwitchOfLanguageRaisesTheGamesEventOnce) {
    int raised = 0;
    engine::Disposable subscription = Events::LocalizationLanguageChanged().Subscribe([&] { ++raised; });
    platform::Localization::SetLanguage("de");
    // Choosing the language already in use is not a change, so the count stays at 1.
    platform::Localization::SetLanguage("de");
    EXPECT_EQ(raised, 1);
    // The callback holds a reference to the local counter, so the subscription must end before the
    // counter goes out of scope.
    subscription.Dispose();
}

} // namespace
} // namespace game
