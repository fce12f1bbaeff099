// The top bar in the real game: the level label and the shop buttons by the continent's own level,
// the level-up blink on scaled time, the crystals in the short format, the locked look's text in
// every language, and the continents button's gate, pressed with the SDL mouse.
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/core/UtilityCalculations.h"
#include "platform/localization/Localization.h"
#include "tests/game/world/ScreensFixture.h"

namespace game::test {
namespace {

class TopBar : public ScreensFixture {
protected:
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    }
    void SetLevel(int level) {
        Data->CCData->Level = level;
        App.StepFrames(2); // the economy mirrors the record's level
    }
};

TEST_F(TopBar, TheLevelLabelCountsFromOneAndTheShopButtonsFollowTheContinentsOwnLevel) {
    ASSERT_TRUE(Play());
    UIPInGameTopPanel* bar = Bar();
    struct Case {
        int level;
        int total;
        const char* label;
        bool shopButtons;
    };
    for (const Case& c : {Case{0, 0, "1", false}, Case{1, 1, "2", false}, Case{0, 50, "1", false}, Case{2, 2, "3", true},
                          Case{5, 5, "6", true}}) {
        Data->TotalLevelsGained.SetValue(c.total);
        SetLevel(c.level);
        EXPECT_EQ(bar->LevelText()->GetText(), c.label) << c.level;
        EXPECT_EQ(bar->AddMoneyButton()->GetGameObject()->IsActiveSelf(), c.shopButtons) << c.level << " / " << c.total;
        EXPECT_EQ(bar->AddCrystalsButton()->GetGameObject()->IsActiveSelf(), c.shopButtons) << c.level << " / " << c.total;
    }
}

TEST_F(TopBar, ALevelUpFillsTheBarThenBlinksSevenHalfSecondLegsOnScaledTimeAndFollowsTheProgressAgain) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    UIPInGameTopPanel* bar = Bar();
    const engine::Color normal = bar->ExperienceFillColor();
    const engine::Color back = bar->ExperienceFillBackColor();
    ASSERT_TRUE(Near(bar->ExperienceFill()->GetColor(), normal));
    // How far the bar's colour is from the normal one towards the back one.
    auto blend = [&] { return (bar->ExperienceFill()->GetColor().r - normal.r) / (back.r - normal.r); };
    Data->CCData->Level = 1;
    App.Step(); // the economy mirrors the level; the blink starts and takes its first step
    const double firstFrame = engine::Time::DeltaTime();
    EXPECT_FLOAT_EQ(bar->ExperienceFill()->FillAmount, 1.0f);
    // Progress made now does not move the bar while it blinks.
    Data->CCData->CurrentLevelProgress = Meta->CCPointsToCompleteLevel * 0.5;
    // The blink stands still while the engine's time scale is 0.
    engine::Time::SetTimeScale(0.0f);
    const float frozen = blend();
    App.StepFor(1.0);
    EXPECT_FLOAT_EQ(blend(), frozen);
    engine::Time::SetTimeScale(1.0f);
    // Frame by frame: the colour swings to the back colour four times (legs 1, 3, 5 and 7) and
    // back to normal three times, 0.5 s a leg, then the bar follows the progress in its colour.
    double elapsed = firstFrame;
    int atBack = 0;
    int atNormal = 0;
    bool nearBack = false;
    bool nearNormal = false;
    while (bar->ExperienceFill()->FillAmount == 1.0f && elapsed < 5.0) {
        const float b = blend();
        if (b > 0.93f && !nearBack) ++atBack;
        if (b < 0.07f && !nearNormal && atBack > 0) ++atNormal;
        nearBack = b > 0.93f;
        nearNormal = b < 0.07f;
        if (std::abs(elapsed - 0.25) < 0.009) {
            EXPECT_NEAR(b, 0.5f, 0.06f) << "a quarter second in: half way";
        }
        App.Step();
        elapsed += engine::Time::DeltaTime();
    }
    EXPECT_EQ(atBack, 4);
    EXPECT_EQ(atNormal, 3);
    EXPECT_NEAR(elapsed, 3.5, 0.15); // each leg ends a frame after its half second
    EXPECT_TRUE(Near(bar->ExperienceFill()->GetColor(), normal, 0.001f));
    EXPECT_NEAR(bar->ExperienceFill()->FillAmount, 0.5f, 0.01f);
}

TEST_F(TopBar, ASecondLevelUpDuringABlinkBlinksBesideItAndBothEndInTheNormalColour) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    UIPInGameTopPanel* bar = Bar();
    Data->CCData->Level = 1;
    App.StepFor(1.0);
    Data->CCData->CurrentLevelProgress = Meta->CCPointsToCompleteLevel * 0.25;
    Data->CCData->Level = 2;
    App.StepFor(2.8); // the first blink has ended and bound the bar to the progress again
    auto progress = [&] { return static_cast<float>(Meta->CCCurrentLevelProgressRx.Value() / Meta->CCPointsToCompleteLevel); };
    EXPECT_LT(bar->ExperienceFill()->FillAmount, 1.0f);
    EXPECT_NEAR(bar->ExperienceFill()->FillAmount, progress(), 0.01f);
    EXPECT_FALSE(Near(bar->ExperienceFill()->GetColor(), bar->ExperienceFillColor(), 0.01f)) << "the second still blinks";
    App.StepFor(1.0);
    EXPECT_TRUE(Near(bar->ExperienceFill()->GetColor(), bar->ExperienceFillColor(), 0.001f));
    EXPECT_NEAR(bar->ExperienceFill()->FillAmount, progress(), 0.01f);
}

TEST_F(TopBar, MoneyFollowsEveryValueAndCrystalsReadTheShortFormat) {
    ASSERT_TRUE(Play());
    UIPInGameTopPanel* bar = Bar();
    EXPECT_EQ(bar->CrystalsText()->GetText(), UtilityCalculations::FormatDoubleShort(Data->Crystals.Value()));
    for (int crystals : {7, 1500, 2'500'000}) {
        Data->Crystals.SetValue(crystals);
        EXPECT_EQ(bar->CrystalsText()->GetText(), UtilityCalculations::FormatDoubleShort(crystals));
    }
    Data->CCData->Money = 123456.0;
    App.StepFrames(2);
    EXPECT_EQ(bar->MoneyText()->GetText(), UtilityCalculations::FormatDoubleLong(123456.0));
}

TEST_F(TopBar, TheLockedLookNamesTheLevelInTheCurrentLanguageAndIsRebuiltOnEachChange) {
    ASSERT_TRUE(Play());
    UIPInGameTopPanel* bar = Bar();
    EXPECT_FALSE(bar->ContinentsButtonAvailable());
    EXPECT_EQ(bar->LockedText()->GetText(), "Level 90");
    ASSERT_TRUE(platform::Localization::SetLanguage("de"));
    EXPECT_EQ(bar->LockedText()->GetText(), "Stufe 90");
    // A translation in capitals still reads as a word with one capital.
    ASSERT_TRUE(platform::Localization::LoadTables(R"({"xx": {"Level": "NIVEAU"}})"));
    ASSERT_TRUE(platform::Localization::SetLanguage("xx"));
    EXPECT_EQ(bar->LockedText()->GetText(), "Niveau 90");
    platform::Localization::SetLanguage("en");
}

TEST_F(TopBar, AnEmptyLevelTranslationGivesAnEmptyWordAndAnErrorNamingTheTerm) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(platform::Localization::LoadTables(R"({"yy": {"Level": ""}})"));
    App.ClearLogs();
    ASSERT_TRUE(platform::Localization::SetLanguage("yy"));
    EXPECT_EQ(Bar()->LockedText()->GetText(), " 90");
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "\"Level\" has an empty translation"));
    platform::Localization::SetLanguage("en");
}

TEST_F(TopBar, TheLockedLookTakesNoPressAndTheGateOpensTheMomentTheTotalReachesItsLevel) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    UIPInGameTopPanel* bar = Bar();
    Data->TotalLevelsGained.SetValue(88);
    App.Step();
    EXPECT_FALSE(bar->ContinentsButtonAvailable()) << "88 + 1 is below 90";
    Press(bar->ContinentSelectButton());
    App.StepFor(0.5);
    EXPECT_EQ(Mode(), GameMode::ContinentGameplay) << "the locked look took the press";
    Data->TotalLevelsGained.SetValue(89);
    App.Step();
    EXPECT_TRUE(bar->ContinentsButtonAvailable());
    Data->TotalLevelsGained.SetValue(10);
    App.Step();
    EXPECT_TRUE(bar->ContinentsButtonAvailable()) << "the gate only opens";
    ASSERT_TRUE(OpenSelection());
}

} // namespace
} // namespace game::test
