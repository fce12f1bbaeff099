/*
 * Checks which links UrlOpener accepts and how an accepted link leaves the process. In headless
 * mode an accepted link is only recorded, which lets the long table of links run without starting
 * a program. The last two tests leave headless mode and point PATH at folders of their own, one
 * with a script named xdg-open and one without. PATH is process-wide, so both put it back right
 * after the call.
 */
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        Device::Reset();
        Device::SetHeadless(true);
    }
    ~UrlOpenerTest() override { Device::Reset(); }
    test::TestApp App;
};

} // namespace

TEST_F(UrlOpenerTest, RefusesAnythingButWellFormedWebMailAndStoreLinks) {
    // The link with the zero byte is built with its length of 19, as the plain constructor would
    // stop at that byte and leave an acceptable link. The last entry is well formed and refused
    // for its length alone.
    struct Case {
        std::string Url;
        bool Opened;
    } cases[] = {
        {"https://tessmark.example/privacy", true},
        {"HTTP://tessmark.example", true},
        {"mailto:support@tessmark.example?subject=Hi", true},
        {"market://details?id=com.tessmark.game", true},
        {"https://x.example/?q=$(touch${IFS}pwned);rm", true}, // harmless: no shell sees it
        {"", false},
        {"tessmark.example", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://tessmark.example", false},
        {"-h", false},
        {"--help https://x.example", false},
        {"http://", false},
        {"https:///path", false},
        {"http:x.example", false},
        {"mailto:", false},
        {"market:", false},
        {"https://x.example/a b", false},
        {"https://x.example/\nrm", false},
        {std::string("https://x.example/\0", 19), false},
        {"https://x.example/" + std::string(2100, 'a'), false},
    };
    for (const Case& c : cases) {
        // Logs and recorded links add up across calls, so both are emptied to tie the checks below
        // to this one link.
        App.ClearLogs();
        UrlOpener::ClearRecorded();
        EXPECT_EQ(UrlOpener::Open(c.Url), c.Opened) << c.Url;
        EXPECT_EQ(UrlOpener::Recorded().size(), c.Opened ? 1u : 0u) << c.Url;
        // A refusal must be logged as well as returned, and an accepted link must not log one.
        EXPECT_EQ(App.HasLog(LogLevel::Error, "refused"), !c.Opened) << c.Url;
    }
}

TEST_F(UrlOpenerTest, HeadlessRunsRecordTheLinkExactlyInsteadOfOpeningIt) {
    Device::SetHeadless(true);
    EXPECT_TRUE(UrlOpener::Open("https://tessmark.example/rate"));
    EXPECT_TRUE(UrlOpener::Open("mailto:a@b.example"));
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"https://tessmark.example/rate", "mailto:a@b.example"}));
}

// Outside headless mode the link reaches xdg-open as exactly one argument. A stand-in xdg-open on
// PATH writes what it received, and shell syntax in the link must arrive as plain text.
TEST_F(UrlOpenerTest, TheLinkReachesXdgOpenAsOneArgumentWithNoShell) {
    auto bin = App.DataFolder() / "bin";
    std::filesystem::create_directories(bin);
    auto received = App.DataFolder() / "received.txt";
    {
        std::ofstream script(bin / "xdg-open");
        // The script writes the argument count and the first argument to a temporary file and then
        // renames it, so once the final file exists its content is complete.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << received.string() << ".tmp'\nmv '"
               << received.string() << ".tmp' '" << received.string() << "'\n";
    }
    // Without the execute permission the script could not be started.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The script's folder goes first, so it is found before any installed xdg-open, while the rest
    // of PATH still provides the mv it calls.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    Device::SetHeadless(false);

    const std::string url = "https://x.example/?q=$(touch${IFS}pwned)&a=`id`;echo";
    bool opened = UrlOpener::Open(url);
    // Restored before the assertion, which returns from the test on failure and would leave the
    // changed PATH behind.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The script runs in its own process and may finish after Open returns, so the test polls for
    // its file for at most 10 seconds.
    while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(received);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    // A shell would have run the touch command in the link and left this file in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    // Recording belongs to headless mode; a link that is really opened is not listed.
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

TEST_F(UrlOpenerTest, AMissingXdgOpenIsAnErrorNotACrash) {
    std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The data folder becomes the whole PATH and holds no xdg-open, so the start has to fail even
    // on a machine that has one installed.
    setenv("PATH", App.DataFolder().string().c_str(), 1);
    Device::SetHeadless(false);
    bool opened = UrlOpener::Open("https://tessmark.example");
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "cannot start xdg-open"));
}
