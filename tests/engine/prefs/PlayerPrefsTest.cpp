/*
 * Exercises PlayerPrefs against real files in the data folder of a TestApp. Many tests set values
 * in memory, call Save, drop the memory with a reload and compare what comes back from disk;
 * others put a prepared file in place first and check the fallback values, the logged error and
 * what remains in the folder. The prefs are reached through static calls, so a test moves to
 * another file by overriding the data folder, and the next access reads there. The last test forks
 * a child that saves without pause, kills it, and verifies that the file holds one complete
 * generation.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/prefs/AtomicFile.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Replaces the whole file. The length comes from the view, so NUL bytes in a test case reach the
// disk, and binary mode keeps line ends as they are.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns the bytes unchanged. A file that cannot be opened gives an empty string, so a comparison
// with non-empty contents also proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Built step by step: GCC 12 at -O3 warns falsely on "literal" + std::to_string(n).
std::string Numbered(std::string_view prefix, size_t number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

// Looks only at the folder itself, not at subfolders, and throws if the folder does not exist. The
// result is sorted because directory iteration has no defined order.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// Gives each test its own TestApp, which supplies the data folder and collects the log messages
// that the tests count and search.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // Stays on the folder of _app even while a test has overridden the data folder; such tests
    // build their own path instead.
    fs::path File() const { return _app.DataFolder() / PlayerPrefs::kFileName; }

    // A new game start in the same folder: nothing in memory, the file read again.
    static void Restart() { PlayerPrefs::Reload(); }

    test::TestApp _app;
};

} // namespace

TEST_F(PlayerPrefsTest, EveryValueSurvivesSaveAndRestartExactly) {
    const std::vector<int> ints = {0, -1, 42, INT_MAX, INT_MIN};
    // The edge cases are the sign of zero, the smallest denormal, the largest finite float and a
    // literal that float cannot hold exactly: 16777217 is already rounded to 16777216 here, before
    // it is stored.
    const std::vector<float> floats = {0.0f, -0.0f, 0.1f, 2.0f, -1.5e-7f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(), 16777217.0f};
    // The explicit length 10 keeps the NUL and the text after it; without it the string would end
    // after three characters.
    const std::vector<std::string> strings = {"", "plain", "quote \" backslash \\ tab \t newline \n",
                                              std::string("nul\0inside", 10), "Łódź 道路 🚧"};
    for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt(Numbered("int", i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat(Numbered("float", i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString(Numbered("string", i), strings[i]);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    // The default 7 is not among the stored values, so a lost key cannot pass as a loaded one.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt(Numbered("int", i), 7), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i) {
        const float loaded = PlayerPrefs::GetFloat(Numbered("float", i), 7.0f);
        // Compares bits, because == treats 0.0f and -0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&loaded, &floats[i], sizeof(float)), 0) << "float" << i << " came back as " << loaded;
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString(Numbered("string", i), "x"), strings[i]) << i;
    // The type survives too: an int that looks like a float is still an int, and the other way round.
    EXPECT_EQ(PlayerPrefs::GetFloat("int2", -1.0f), -1.0f);
    // float3 is 2.0f, a whole number, so the file has to mark it as a float or it would come back
    // as an int.
    EXPECT_EQ(PlayerPrefs::GetInt("float3", -1), -1);
    EXPECT_EQ(_app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(PlayerPrefsTest, FileHoldsVersionAndTypedValuesSortedByKey) {
    PlayerPrefs::SetString("Name", "Ana");
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetFloat("Zoom", 2.0f);
    PlayerPrefs::SetInt("Coins", 120);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Compares the whole text: keys in sorted order although they were set as Name, Volume, Zoom,
    // Coins, 0.1f in its short form rather than widened to double digits, and 2.0 with its decimal
    // point.
    EXPECT_EQ(ReadFile(File()), "{\n"
                                "  \"version\": 1,\n"
                                "  \"values\": {\n"
                                "    \"Coins\": 120,\n"
                                "    \"Name\": \"Ana\",\n"
                                "    \"Volume\": 0.1,\n"
                                "    \"Zoom\": 2.0\n"
                                "  }\n"
                                "}\n");
    EXPECT_TRUE(AtomicFile::TempFiles(File()).empty());
}

TEST_F(PlayerPrefsTest, FileIsReadAtFirstUseNotBefore) {
    // Written before any access to the prefs in this test, so the values can only come from a read
    // made by the first HasKey.
    WriteFile(File(), R"({"version":1,"values":{"Coins":5,"Volume":0.5,"Name":"Bo"}})");
    EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Bo");

    // Once read, memory is the truth until a restart.
    WriteFile(File(), R"({"version":1,"values":{"Coins":6}})");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 6);
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

TEST_F(PlayerPrefsTest, RestartKeepsSavedValuesAndDropsUnsavedOnes) {
    PlayerPrefs::SetInt("Saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Changes one saved key and adds a new one, so the restart has to undo both an overwrite and
    // an insertion.
    PlayerPrefs::SetInt("Saved", 2);
    PlayerPrefs::SetInt("Unsaved", 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderSwitchesToThatFolderFile) {
    const fs::path other = _app.DataFolder() / "profile2";
    PlayerPrefs::SetInt("Coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    // No Reload is called here: the changed folder alone must make the next access leave the old
    // values and look in the new place.
    Application::SetDataFolderOverride(other);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    PlayerPrefs::SetInt("Coins", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(other / PlayerPrefs::kFileName));

    // Going back and forth shows that each folder keeps its own value, 1 here and 2 in profile2,
    // and that neither save reached the other file.
    Application::SetDataFolderOverride(_app.DataFolder());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1);
    Application::SetDataFolderOverride(other);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2);
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeThanStoredAnswersTheDefault) {
    PlayerPrefs::SetInt("Int", 5);
    PlayerPrefs::SetFloat("Float", 1.5f);
    // Even a string of digits is not converted: GetInt on it below answers the default.
    PlayerPrefs::SetString("String", "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("Int", -2.0f), -2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("Float", -2), -2);
    EXPECT_EQ(PlayerPrefs::GetString("Float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("String", -2), -2);
    EXPECT_EQ(PlayerPrefs::GetFloat("String", -2.0f), -2.0f);
    // Without a default argument a missing key answers 0 or the empty string.
    EXPECT_EQ(PlayerPrefs::GetInt("Missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Missing"), "");

    // Setting another type replaces the key, also across a restart.
    PlayerPrefs::SetString("Int", "now a string");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Int", -2), -2);
    EXPECT_EQ(PlayerPrefs::GetString("Int"), "now a string");
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterSaveAndRestart) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("A");
    // Deleting an absent key is allowed and must not disturb the Save that follows.
    PlayerPrefs::DeleteKey("NeverThere");
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    // Restarting without a Save brings B back, since the deletion existed only in memory.
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("B")) << "DeleteAll reaches the file only at Save";
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefusedAndTheKeyKeepsItsValue) {
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // The logs are cleared for each value, so every one of the three has to report its own error
    // naming the key.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        _app.ClearLogs();
        PlayerPrefs::SetFloat("Volume", bad);
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
        EXPECT_TRUE(_app.HasLog(LogLevel::Error, "'Volume'")) << bad;
    }
}

TEST_F(PlayerPrefsTest, MissingDataFolderIsCreatedOnSave) {
    const fs::path nested = _app.DataFolder() / "a" / "b" / "profile";
    Application::SetDataFolderOverride(nested);
    PlayerPrefs::SetInt("Coins", 3);
    // Removes the top of the nested path, so Save has to create three folder levels, not just the
    // last one.
    fs::remove_all(_app.DataFolder() / "a"); // gone after first use too, as a user clearing data would do
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(nested / PlayerPrefs::kFileName));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
}

TEST_F(PlayerPrefsTest, FailedSaveReportsTheFileAndLeavesTheOldOneIntact) {
    PlayerPrefs::SetInt("Coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(File());
    // A file size limit makes the write fail, even for root.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error that Save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old;
    // Only the soft limit is lowered, to 8 bytes, which is less than any prefs file needs. The
    // hard limit stays, so the old value can be set again without privileges.
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    PlayerPrefs::SetInt("Coins", 2);
    // The result is kept and checked later, because the limit applies to the whole process and
    // would also hit a test log written to a file. Limit and handler are put back first.
    const bool saved = PlayerPrefs::Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(_app.HasLog(LogLevel::Error, File().string()));
    // The old contents survive because the failed write went to a temporary file and never touched
    // the real one.
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_TRUE(AtomicFile::TempFiles(File()).empty()) << "a failed write takes its temporary file away";
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2) << "memory keeps the change for a later Save";
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFilesAndFoldersNeitherBlockASaveNorStay) {
    // What an earlier build or a crash may leave: the old fixed name as a folder, and temporary files.
    const fs::path legacyFolder = _app.DataFolder() / "prefs.json.tmp";
    fs::create_directory(legacyFolder);
    const fs::path stale = _app.DataFolder() / "prefs.json.tmp-abc123";
    WriteFile(stale, "{\"version\":1,");
    const fs::path other = _app.DataFolder() / "prefs.json.tmpother";
    WriteFile(other, "not ours");

    // The first use of the prefs in this test comes after the leftovers are in place, so they are
    // there when the file is first looked for.
    PlayerPrefs::SetInt("Coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(stale)) << "removed when the file was first read";
    EXPECT_TRUE(fs::is_directory(legacyFolder)) << "a folder is left alone";
    EXPECT_TRUE(fs::exists(other)) << "only our own names are touched";
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
    EXPECT_TRUE(AtomicFile::TempFiles(File()).empty());
}

TEST_F(PlayerPrefsTest, UnreadableFileIsSetAsideWithItsBytesAndTheGameStartsFresh) {
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Reason;
    };
    // Each entry pairs file contents with a part of the expected error. They range from text that
    // is no JSON at all to valid JSON whose top, version or values entry has the wrong shape.
    const std::vector<Case> cases = {
        {"truncated", R"({"version":1,"values":{"Coins":5)", "malformed JSON"},
        {"empty", "", "malformed JSON"},
        {"binary", std::string("\xff\xfe\0\x01", 4), "malformed JSON"},
        {"invalid utf-8 in a string", "{\"version\":1,\"values\":{\"Name\":\"\xc3\x28\"}}", "malformed JSON"},
        {"top is an array", R"([{"version":1,"values":{}}])", "expected an object at the top, got array"},
        {"no version", R"({"values":{"Coins":5}})", "no \"version\""},
        {"future version", R"({"version":2,"values":{"Coins":5}})", "unsupported \"version\" 2"},
        {"values not an object", R"({"version":1,"values":[5]})", "\"values\" is array"},
        {"no values", R"({"version":1})", "no \"values\""},
        // Its version was once written out again whole, one stack frame per level.
        {"nested far too deep", "{\"version\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"values\":{}}",
         "nested deeper than 64 levels"},
        {"a number beyond any double", R"({"version":1,"values":{"Coins":1e999}})", "malformed JSON"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder per case keeps the set-aside files apart, so exactly one can be expected below,
        // and the changed override makes the prefs read again.
        const fs::path folder = _app.DataFolder() / Numbered("case", index++);
        fs::create_directories(folder);
        const fs::path file = folder / PlayerPrefs::kFileName;
        WriteFile(file, c.Bytes);
        _app.ClearLogs();
        Application::SetDataFolderOverride(folder);

        // This access triggers the read. The default must come back even where the contents
        // mention Coins as 5, so nothing is salvaged from a file refused as a whole.
        EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), -1);
        ASSERT_EQ(_app.CountLogs(LogLevel::Error), 1u);
        const std::string& error = _app.Logs().back().Message;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        const auto aside = SetAsideFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        // The message names both the original path and the new one, so a player can find the old
        // data.
        EXPECT_NE(error.find(aside[0].string()), std::string::npos) << error;
        EXPECT_EQ(ReadFile(aside[0]), c.Bytes);

        // Playing on and saving writes a fresh file and leaves the set-aside one alone.
        PlayerPrefs::SetInt("Coins", 9);
        ASSERT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(ReadFile(aside[0]), c.Bytes);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 9);
    }
}

// Unlike unreadable contents, a file that cannot be opened may still hold good data, so it is
// neither renamed nor replaced: reads answer defaults and Save refuses.
TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsLeftWhereItIsAndNotSavedOver) {
    struct Case {
        const char* Name;
        void (*Make)(const fs::path& file);
        const char* Reason;
    };
    const std::vector<Case> cases = {
        // A FIFO opened for a blocking read would wait for a writer for ever.
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder"},
        {"no permission to read",
         [](const fs::path& file) {
             WriteFile(file, R"({"version":1,"values":{"Coins":5}})");
             fs::permissions(file, fs::perms::none);
         },
         "Permission denied"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Root passes permission checks, so the file would be read normally and the case would
        // fail.
        if (std::string_view(c.Name) == "no permission to read" && ::geteuid() == 0) {
            std::cout << c.Name << ": not tried, root reads every file\n";
            continue;
        }
        const fs::path folder = _app.DataFolder() / Numbered("case", index++);
        fs::create_directories(folder);
        const fs::path file = folder / PlayerPrefs::kFileName;
        c.Make(file);
        // Taken from the directory entry without opening the file, which matters for the FIFO, and
        // compared after the refused Save to show that nothing replaced it.
        const fs::file_type type = fs::symlink_status(file).type();
        _app.ClearLogs();
        Application::SetDataFolderOverride(folder);

        EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), -1);
        // Only the failed read has logged so far; the refused Save adds its own error further
        // down.
        ASSERT_EQ(_app.CountLogs(LogLevel::Error), 1u);
        const std::string& error = _app.Logs().back().Message;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        EXPECT_NE(error.find("left where it is"), std::string::npos) << error;
        EXPECT_TRUE(SetAsideFiles(folder).empty()) << "only contents that cannot be read are set aside";

        PlayerPrefs::SetInt("Coins", 9);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(_app.HasLog(LogLevel::Error, "not saved: " + file.string()));
        EXPECT_EQ(fs::symlink_status(file).type(), type) << "the file was written over";
        fs::permissions(file, fs::perms::owner_all, std::filesystem::perm_options::add);
    }
}

TEST_F(PlayerPrefsTest, SecondUnreadableFileInTheSameSecondDoesNotReplaceTheFirst) {
    // Neither text is JSON, so both files are set aside, and their different contents show whether
    // one has overwritten the other.
    WriteFile(File(), "first {");
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    WriteFile(File(), "second {");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    const auto aside = SetAsideFiles(_app.DataFolder());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadFile(aside[0]), ReadFile(aside[1])};
    // The order of the file names need not be the order in which they were made, so the contents
    // are compared as a sorted set.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first {", "second {"}));
}

TEST_F(PlayerPrefsTest, UnreadableValueIsSkippedByKeyAndTheRestLoads) {
    struct Case {
        const char* Name;
        const char* Value;
        const char* Reason;
    };
    // The integers lie one step outside int32, whose range is -2147483648 to 2147483647. 1e39 fits
    // a double but not a float, whose largest value is about 3.4e38, so only this key is lost,
    // whereas 1e999 in the test above makes the whole file malformed.
    const std::vector<Case> cases = {
        {"null (a NaN written by another tool)", "null", "got null"},
        {"bool", "true", "got boolean"},
        {"array", "[1]", "got array"},
        {"object", R"({"x":1})", "got object"},
        {"int above 32 bits", "2147483648", "2147483648 is out of range for int32"},
        {"int below 32 bits", "-2147483649", "-2147483649 is out of range for int32"},
        {"float beyond float range", "1e39", "not a finite float"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path folder = _app.DataFolder() / Numbered("case", index++);
        fs::create_directories(folder);
        const fs::path file = folder / PlayerPrefs::kFileName;
        // The bad value stands between two good ones, so loading has to go on after it as well as
        // keep what came before.
        const std::string bytes = std::string(R"({"version":1,"values":{"Before":1,"Bad":)") + c.Value +
                                  R"(,"After":"still here"}})";
        WriteFile(file, bytes);
        _app.ClearLogs();
        Application::SetDataFolderOverride(folder);

        EXPECT_EQ(PlayerPrefs::GetInt("Before"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("After"), "still here");
        EXPECT_FALSE(PlayerPrefs::HasKey("Bad"));
        ASSERT_GE(_app.Logs().size(), 1u);
        // The first message must be the one about the skipped key; further messages may follow it.
        const std::string& error = _app.Logs().front().Message;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find("key 'Bad'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        // The file stays where it is, and a copy keeps the skipped value past the next Save.
        EXPECT_EQ(ReadFile(file), bytes);
        const auto aside = SetAsideFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bytes);
    }
}

namespace {

// Large enough that a save takes a while, so kills land inside it.
std::string Payload(int generation) {
    return std::string(512 * 1024, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
}
// Must stay below 1000, the step between generations in WriteGeneration, so that no two
// generations share a value.
constexpr int kCheckKeys = 200;

// Changes memory only; the caller saves. Every value derives from generation, so after a load the
// generation key alone predicts the rest: in generation 3, k7 is 3007.
void WriteGeneration(int generation) {
    PlayerPrefs::SetInt("generation", generation);
    PlayerPrefs::SetString("payload", Payload(generation));
    for (int i = 0; i < kCheckKeys; ++i) PlayerPrefs::SetInt(Numbered("k", i), generation * 1000 + i);
}

// Saves generation after generation until killed. It reports on the pipe once before the first
// save and once after every finished save, so the parent knows when at least one save went through.
[[noreturn]] void SaveUntilKilled(int firstGeneration, int reportPipe) {
    const char ready = 'r';
    (void)::write(reportPipe, &ready, 1);
    for (int generation = firstGeneration;; ++generation) {
        WriteGeneration(generation);
        if (PlayerPrefs::Save()) {
            const char saved = 's';
            (void)::write(reportPipe, &saved, 1);
        }
    }
}

} // namespace

TEST_F(PlayerPrefsTest, KilledInTheMiddleOfSavingTheFileHoldsTheOldOrTheNewContents) {
    // One save cycle timed here sets the range of kill moments, whatever the build and the machine's load.
    const auto cycleStart = std::chrono::steady_clock::now();
    // Leaves a complete generation 0 on disk, so even a kill before the child's first save has old
    // contents to fall back on.
    WriteGeneration(0);
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - cycleStart);
    // The fixed seed repeats the same sequence of random draws, though the real kill moments still
    // depend on the measured cycle and on scheduling.
    std::mt19937 random(12345);
    // Up to three cycles, so kills can fall into the first save, into later ones and between them.
    std::uniform_int_distribution<int64_t> delayMicros(0, cycle.count() * 3);
    int lastGeneration = 0;
    int killsMidWrite = 0;
    int roundsAfterASave = 0;
    constexpr int kRounds = 30;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(Numbered("round ", round));
        // Three kinds of round, in turn:
        //  0: the kill lands while a temporary file is being written, for certain: the child is
        //     stopped as soon as one shows, and killed only if it is still there once the child
        //     stands still (otherwise it goes on and the next one is waited for).
        //  1: the kill comes after at least one whole save, at a random moment of the next one.
        //  2: the kill comes at a random moment from the start.
        const int kind = round % 3;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Starts one above the last generation seen, so a larger number in the file proves
            // that a save of this round arrived.
            SaveUntilKilled(lastGeneration + 1, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char ready = 0;
        // Waits until the child is running, so the random delay does not count the fork. The
        // parent has closed its own write end, so if the child dies early the read returns 0
        // instead of blocking.
        const ssize_t got = ::read(pipeFds[0], &ready, 1);
        int status = 0;
        if (kind == 0) {
            bool caught = false;
            for (int attempt = 0; attempt < 1000 && !caught; ++attempt) {
                // Bounds the busy wait, so a child that writes no temporary file cannot hang the
                // test.
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (AtomicFile::TempFiles(File()).empty() && std::chrono::steady_clock::now() < giveUp) {
                }
                ::kill(child, SIGSTOP);
                // WUNTRACED makes waitpid return for a stopped child; without it the call would
                // wait for the child to exit.
                ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
                ASSERT_TRUE(WIFSTOPPED(status));
                // Looks again because the child may have finished the write between the first
                // sighting and the stop. Now that it stands still, the answer cannot change before
                // the kill.
                caught = !AtomicFile::TempFiles(File()).empty();
                if (!caught) ::kill(child, SIGCONT);
            }
            ASSERT_TRUE(caught) << "the child never stood still inside a write";
        } else {
            if (kind == 1) {
                char saved = 0;
                // The second byte on the pipe is sent only after Save has returned true, so from
                // here on a newer generation must be on disk.
                ASSERT_EQ(::read(pipeFds[0], &saved, 1), 1);
                ++roundsAfterASave;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]); // only now: a child writing to a closed pipe would die of SIGPIPE instead
        ASSERT_EQ(got, 1);
        // Confirms that the child died from the kill and not from a crash or an exit of its own.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Counted before Restart, because reading the prefs removes the leftover temporary file.
        if (!AtomicFile::TempFiles(File()).empty()) ++killsMidWrite;

        _app.ClearLogs();
        Restart();
        // The default -1 is below every lastGeneration, so a missing key or an unreadable file
        // fails the next check.
        const int generation = PlayerPrefs::GetInt("generation", -1);
        // An equal number is fine in the other kinds of round, since the kill may come before any
        // save was finished.
        ASSERT_GE(generation, lastGeneration) << "the file went back to older contents";
        if (kind == 1) {
            ASSERT_GT(generation, lastGeneration) << "a finished save is missing";
        }
        ASSERT_EQ(PlayerPrefs::GetString("payload"), Payload(generation));
        for (int i = 0; i < kCheckKeys; ++i)
            ASSERT_EQ(PlayerPrefs::GetInt(Numbered("k", i)), generation * 1000 + i) << i;
        // The kill must go unnoticed by the reader: no error, no set-aside file and no temporary
        // file left.
        ASSERT_EQ(_app.CountLogs(LogLevel::Error), 0u) << _app.Logs().front().Message;
        ASSERT_TRUE(SetAsideFiles(_app.DataFolder()).empty());
        ASSERT_TRUE(AtomicFile::TempFiles(File()).empty()) << "reading the file clears what a killed save left";
        lastGeneration = generation;
    }
    // Kind 0 makes up 10 of the 30 rounds, and each of them is killed with a temporary file
    // present, so 10 is the guaranteed minimum.
    EXPECT_GE(killsMidWrite, kRounds / 3);
    // Each round of kind 1 raises the generation by at least one, and no round may lower it.
    EXPECT_GE(lastGeneration, roundsAfterASave);
    // The leftover temporary file does not get in the way of the next save.
    WriteGeneration(lastGeneration + 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}
