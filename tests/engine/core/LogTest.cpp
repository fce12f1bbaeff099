#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

TEST(Log, SwitchSilencesListenersAndFile) {
    test::TestApp app;
    auto path = app.DataFolder() / "log.txt";
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("first");
    Log::SetEnabled(false);
    Log::Error("hidden");
    Log::SetEnabled(true);
    Log::Warning("second", GameObject::Create("Camera"));
    Log::CloseFile();
    ASSERT_EQ(app.Logs().size(), 2u);
    EXPECT_EQ(app.Logs()[1].Level, LogLevel::Warning);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[info] first\n[warning] second (Camera)\n");
}

TEST(Log, TerminalAndFilePrintTheTextWithoutMarkupWhileListenersGetItAsWritten) {
    test::TestApp app;
    auto path = app.DataFolder() / "log.txt";
    ASSERT_TRUE(Log::OpenFile(path));
    Log::SetStderrEnabled(true);
    testing::internal::CaptureStderr();
    Log::Info("<b>[AppCore]:</b> app initialized");
    Log::Error("<color=red><b>3</b></color> < 4 and <bold> stays, <i>tilted</i>, <size=12>small</size>");
    const std::string terminal = testing::internal::GetCapturedStderr();
    Log::SetStderrEnabled(false);
    Log::CloseFile();
    const std::string expected = "[info] [AppCore]: app initialized\n"
                                 "[error] 3 < 4 and <bold> stays, tilted, small\n";
    EXPECT_EQ(terminal, expected);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), expected);
    ASSERT_EQ(app.Logs().size(), 2u);
    EXPECT_EQ(app.Logs()[0].Message, "<b>[AppCore]:</b> app initialized");
}

TEST(Log, ACategoryBecomesTheTagInFrontOfTheText) {
    test::TestApp app;
    constexpr LogCategory kLog{"ManagersContainer"};
    Log::Error(kLog, "Awaiting for X Manager timed out!");
    Log::Info(LogCategory{"Operations"}, "plain", GameObject::Create("Holder"));
    Log::SetEnabled(false);
    Log::Warning(kLog, "hidden");
    Log::SetEnabled(true);
    ASSERT_EQ(app.Logs().size(), 2u);
    EXPECT_EQ(app.Logs()[0].Level, LogLevel::Error);
    EXPECT_EQ(app.Logs()[0].Message, "[ManagersContainer]: Awaiting for X Manager timed out!");
    EXPECT_EQ(app.Logs()[1].Message, "[Operations]: plain");
}
