#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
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
    EXPECT_EQ(Log::PreviousFilePath(path), previous);
    for (const char* run : {"run one", "run two", "run three"}) {
        ASSERT_TRUE(Log::OpenFile(path));
        Log::Info(run);
        Log::CloseFile();
    }
    EXPECT_EQ(ReadAll(path), "[info] run three\n");
    EXPECT_EQ(ReadAll(previous), "[info] run two\n") << "only the last run is kept";

    ASSERT_TRUE(Log::OpenFile(path));
    const std::string chunk(64 * 1024, 'x');
    const size_t lines = Log::kMaxLogFileBytes / chunk.size() + 10;
    for (size_t i = 0; i < lines; ++i) Log::Info(chunk);
    Log::CloseFile();
    const auto size = std::filesystem::file_size(path);
    EXPECT_LE(size, Log::kMaxLogFileBytes + 200);
    EXPECT_GT(size, Log::kMaxLogFileBytes - chunk.size() - 200);
    EXPECT_NE(ReadAll(path).find("the log file reached its 8 MiB"), std::string::npos);
    EXPECT_EQ(app.Logs().size(), lines + 3) << "listeners still see every line";
}

TEST(TypeName, NamespacesAreStripped) {
    const struct {
        const char* Demangled;
        const char* Expected;
    } cases[] = {
        {"game::MData", "MData"},
        {"tessmark::Manager<game::MData>", "Manager<MData>"},
        {"a::b::C<d::E, f::G>", "C<E, G>"},
        {"Plain", "Plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripNamespaces(c.Demangled), c.Expected) << c.Demangled;
    EXPECT_EQ(TypeName<test::TestApp>(), "TestApp");
}
