/*
 * Exercises the log through its three outputs: the listener entries that TestApp collects, the
 * file under the app's data folder, and stderr. The tests that use a file open it, log, close it
 * and only then read it back, so they compare finished content. The on/off switch and the stderr
 * switch are static state, so a test that turns logging off turns it on again before it ends.
 */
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
    // The object passed as context shows up in the file as its name in brackets after the text,
    // here "second (Camera)".
    Log::Warning("second", GameObject::Create("Camera"));
    Log::CloseFile();
    ASSERT_EQ(app.Logs().size(), 2u);
    EXPECT_EQ(app.Logs()[1].Level, LogLevel::Warning);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[info] first\n[warning] second (Camera)\n");
}

namespace {
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(Log, EachRunStartsANewFileKeepingTheLastRunsBesideItAndAFileStopsAtItsCap) {
    test::TestApp app;
    Log::SetStderrEnabled(false);
    const auto path = app.DataFolder() / "log.txt";
    const auto previous = app.DataFolder() / "log.previous.txt";
    // The previous path puts ".previous" before the extension, so log.txt maps to log.previous.txt
    // in the same folder.
    EXPECT_EQ(Log::PreviousFilePath(path.string()), previous.string());
    for (const char* run : {"run one", "run two", "run three"}) {
        ASSERT_TRUE(Log::OpenFile(path.string()));
        Log::Info(run);
        Log::CloseFile();
    }
    EXPECT_EQ(ReadAll(path), "[info] run three\n");
    // Opening for run three moves the file of run two aside and replaces the one from run one.
    EXPECT_EQ(ReadAll(previous), "[info] run two\n") << "only the last run is kept";

    ASSERT_TRUE(Log::OpenFile(path));
    const std::string chunk(64 * 1024, 'x');
    // Ten chunks more than the cap can hold: for 8 MiB and 64 KiB chunks that is 128 + 10 = 138
    // lines.
    const size_t lines = Log::kMaxLogFileBytes / chunk.size() + 10;
    for (size_t i = 0; i < lines; ++i) Log::Info(chunk);
    Log::CloseFile();
    const auto size = std::filesystem::file_size(path);
    EXPECT_LE(size, Log::kMaxLogFileBytes + 200);
    // The file may end up to one chunk short of the cap, and the 200 bytes leave room for prefixes
    // and the closing notice.
    EXPECT_GT(size, Log::kMaxLogFileBytes - chunk.size() - 200);
    EXPECT_NE(ReadAll(path).find("the log file reached its 8 MiB"), std::string::npos);
    // The 3 are the run messages logged earlier in this test; the cap notice itself does not reach
    // the listeners.
    EXPECT_EQ(app.Logs().size(), lines + 3) << "listeners still see every line";
}

TEST(Log, TerminalAndFilePrintTheTextWithoutMarkupWhileListenersGetItAsWritten) {
    test::TestApp app;
    auto path = app.DataFolder() / "log.txt";
    ASSERT_TRUE(Log::OpenFile(path));
    Log::SetStderrEnabled(true);
    testing::internal::CaptureStderr();
    Log::Info("<b>[AppCore]:</b> app initialized");
    // Only known tags are dropped: the lone "<" and the unknown <bold> must come through
    // unchanged.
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
    // The context object's name is not part of the message that listeners get, unlike the line in
    // the file.
    EXPECT_EQ(app.Logs()[1].Message, "[Operations]: plain");
}
