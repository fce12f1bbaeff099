/*
 * Runs ReadTextFile over a table of paths: a regular file, a missing one, a FIFO, a folder and an
 * oversized file. Each call is checked for its status, the text and the error, where only a
 * failure may carry a message.
 */
#include "engine/prefs/ReadTextFile.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace engine;
namespace fs = std::filesystem;

TEST(ReadTextFile, ReadsARegularFileWholeAndRefusesAnythingElseNamingThePath) {
    test::TestApp app;
    const fs::path folder = app.DataFolder();
    const fs::path regular = folder / "plain.json";
    // The length 13 includes the NUL and the tail after it, so a reader that stops at NUL would be
    // caught.
    const std::string bytes("{\"a\":1}\n\0tail", 13);
    std::ofstream(regular, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const fs::path fifo = folder / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path huge = folder / "huge.json";
    std::ofstream(huge).close();
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(huge, kMaxTextFileBytes + 1); // sparse: no disk is used

    struct Case {
        fs::path File;
        TextFileStatus Status;
        const char* Reason;
    };
    const Case cases[] = {
        {regular, TextFileStatus::Ok, ""},
        {folder / "none.json", TextFileStatus::Missing, ""},
        {fifo, TextFileStatus::Failed, "not a regular file"},
        {folder, TextFileStatus::Failed, "it is a folder"},
        {huge, TextFileStatus::Failed, "more than the 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File.string());
        // Both outputs start with old text, which shows that the call resets them itself, also
        // when the file is missing.
        std::string text = "stale";
        std::string error = "stale";
        EXPECT_EQ(ReadTextFile(c.File, text, error), c.Status);
        if (c.Status == TextFileStatus::Ok) {
            EXPECT_EQ(text, bytes);
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_TRUE(text.empty());
        }
        if (c.Status == TextFileStatus::Failed) {
            EXPECT_NE(error.find(c.File.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        } else {
            // A missing file is not an error: the status alone reports it.
            EXPECT_TRUE(error.empty()) << error;
        }
    }
}
