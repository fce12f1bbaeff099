/*
 * Checks how DataManager ties reactive values to PlayerPrefs keys: a binding loads the stored
 * value or the default, writes it where needed and then stores later changes. Keys change in
 * memory at once but reach the file when a requested save is carried out, normally at the end of a
 * frame; Restart plays that boundary by stepping and then reloading. A table of bindings runs the
 * same scenarios over six value types. The remaining tests cover the stored formats, unreadable
 * text, resetting, and the batching and holding of saves.
 */
#include "framework/modules/DataManager.h"
#include "framework/modules/DataManagerRecords.h"
#include "framework/modules/Prefs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestApp.h"
#include "engine/prefs/AtomicFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::ReactiveProperty;

// Stored by number, so these values are part of the stored format: Money appears as 1 and Skins as
// 2 in the expected texts.
enum class Tab { Crystals = 0, Money = 1, Skins = 2 };

struct Record {
    // Differs from the 99 of the fallback used in the tests, so a result shows whether a field
    // came from a new record or from the fallback.
    int Level = 1;
    std::string Name = "none";
    // One visitor function serves writing and reading, hence the fields are passed as modifiable
    // references. The order and names given here are those of the stored JSON.
    template <class V>
    void VisitFields(V& v) {
        v("Level", Level);
        v("Name", Name);
    }
};

// The using-declarations place the inherited functions in the public section, so the tests can
// call them directly on the component.
class MTestData : public DataManager<MTestData> {
public:
    using DataManager::BindBoolRP;
    using DataManager::BindDateTimeRP;
    using DataManager::BindEnumRP;
    using DataManager::BindFloatRP;
    using DataManager::BindIntRP;
    using DataManager::BindStringRP;
    using DataManager::GetBoolFromPrefs;
    using DataManager::GetDateTimeFromPrefs;
    using DataManager::GetEnumFromPrefs;
    using DataManager::GetIntFromPrefs;
    using DataManager::GetSerializedFromPrefs;
    using DataManager::GetStringFromPrefs;
    using DataManager::SetDateTimeToPrefs;
    using DataManager::SetSerializableToPrefs;
};

class DataManagerTest : public ::testing::Test {
public:
    void SetUp() override { Data = engine::GameObject::Create("Data")->AddComponent<MTestData>(); }
    // Cancels what is still scheduled while the application and the manager of the fixture exist,
    // since members are destroyed after TearDown.
    void TearDown() override { engine::TaskScheduler::CancelAll(); }

    // The frame ends (a save asked for in it is written), then the game starts again, forgetting
    // whatever was not written.
    void Restart() {
        App.Step();
        PlayerPrefs::Reload();
    }

    engine::test::TestApp App;
    MTestData* Data = nullptr;
};

// 2024-01-01 00:00:00.
constexpr int64_t kNewYearTicks = 638'396'640'000'000'000;

// One binding of each value type, driven the same way: bind, read the value, change it, read the store.
struct BindingCase {
    const char* Name;
    // Binds key with the default, answers a reader of the reactive value as text.
    std::function<std::function<std::string()>(MTestData&, const std::string& key, bool saveOnChange)> Bind;
    // Sets the reactive value to something other than the default.
    std::function<void()> Change;
    // The expected texts are compared with both the reactive value and the store, so a reader and
    // its Stored function must format alike.
    std::string DefaultText;
    std::string ChangedText;
    // The store's text of the key.
    std::function<std::string(const std::string& key)> Stored;
};

// The starting values differ from the defaults the bindings are given, for example 5 against 3 for
// the int. A binding that left the value untouched would therefore be noticed.
struct Values {
    ReactiveProperty<int> Int{5};
    ReactiveProperty<float> Float{5.0f};
    ReactiveProperty<bool> Bool{false};
    ReactiveProperty<std::string> String{"x"};
    ReactiveProperty<DateTime> Date;
    ReactiveProperty<Tab> Enum{Tab::Crystals};
};

// The returned functions hold a reference to the Values object, so the cases may be used only
// while it lives.
std::vector<BindingCase> BindingCases(Values& v) {
    const DateTime fallback(kNewYearTicks, DateTimeKind::Utc);
    const DateTime changed(kNewYearTicks + DateTime::TicksPerDay, DateTimeKind::Utc);
    // Shared by int, bool and enum, which are all kept as integers. The -999 for a missing key
    // matches none of the expected texts.
    auto intText = [](const std::string& key) { return std::to_string(PlayerPrefs::GetInt(key, -999)); };
    return {
        {"int", [&v](MTestData& d, const std::string& key, bool save) {
             d.BindIntRP(v.Int, key, 3, save);
             return std::function<std::string()>([&v] { return std::to_string(v.Int.Value()); });
         },
         [&v] { v.Int.SetValue(8); }, "3", "8", intText},
        {"float", [&v](MTestData& d, const std::string& key, bool save) {
             // 0.5 and 2.25 are exact in binary, so comparing their printed texts is free of
             // rounding.
             d.BindFloatRP(v.Float, key, 0.5f, save);
             return std::function<std::string()>([&v] { return std::to_string(v.Float.Value()); });
         },
         [&v] { v.Float.SetValue(2.25f); }, std::to_string(0.5f), std::to_string(2.25f),
         [](const std::string& key) { return std::to_string(PlayerPrefs::GetFloat(key, -999.0f)); }},
        {"bool", [&v](MTestData& d, const std::string& key, bool save) {
             d.BindBoolRP(v.Bool, key, true, save);
             return std::function<std::string()>([&v] { return std::string(v.Bool.Value() ? "1" : "0"); });
         },
         [&v] { v.Bool.SetValue(false); }, "1", "0", intText},
        {"string", [&v](MTestData& d, const std::string& key, bool save) {
             d.BindStringRP(v.String, key, "guest", save);
             return std::function<std::string()>([&v] { return v.String.Value(); });
         },
         [&v] { v.String.SetValue("player"); }, "guest", "player",
         [](const std::string& key) { return PlayerPrefs::GetString(key, "<none>"); }},
        {"date", [&v, fallback](MTestData& d, const std::string& key, bool save) {
             // The fallback date is captured by value because it is a local of this function,
             // which has returned by the time the binding runs.
             d.BindDateTimeRP(v.Date, key, fallback, save);
             return std::function<std::string()>([&v] { return std::to_string(v.Date.Value().ToBinary()); });
         },
         [&v, changed] { v.Date.SetValue(changed); }, std::to_string(fallback.ToBinary()), std::to_string(changed.ToBinary()),
         [](const std::string& key) { return PlayerPrefs::GetString(key, "<none>"); }},
        {"enum", [&v](MTestData& d, const std::string& key, bool save) {
             d.BindEnumRP(v.Enum, key, Tab::Money, save);
             return std::function<std::string()>([&v] { return std::to_string(static_cast<int>(v.Enum.Value())); });
         },
         [&v] { v.Enum.SetValue(Tab::Skins); }, "1", "2", intText},
    };
}

TEST_F(DataManagerTest, BindingAMissingKeyTakesTheDefaultAndCreatesTheKeyFlushingOnlyWithSaveOnChange) {
    for (bool saveOnChange : {true, false}) {
        Values values;
        for (const BindingCase& c : BindingCases(values)) {
            SCOPED_TRACE(std::string(c.Name) + (saveOnChange ? " saved" : " not saved"));
            // Each type and each mode has its own key. Saved keys survive Restart, so a shared
            // name would no longer be missing in a later round.
            const std::string key = std::string("Missing.") + c.Name + (saveOnChange ? ".s" : ".n");
            auto read = c.Bind(*Data, key, saveOnChange);
            EXPECT_EQ(read(), c.DefaultText);
            ASSERT_TRUE(PlayerPrefs::HasKey(key));
            EXPECT_EQ(c.Stored(key), c.DefaultText);
            // The key was seen in memory just above; after the reload it is there only if the
            // binding had asked for a save.
            Restart();
            EXPECT_EQ(PlayerPrefs::HasKey(key), saveOnChange) << "the binding's first write flushes only when asked";
        }
    }
}

TEST_F(DataManagerTest, BindingAnExistingKeyTakesTheStoredValueAndEveryChangeIsStored) {
    {
        // The block ends the first set of values before the restart, so the second set can get the
        // changed values from the store alone.
        Values first;
        for (const BindingCase& c : BindingCases(first)) {
            auto read = c.Bind(*Data, std::string("Stored.") + c.Name, true);
            (void)read;
            c.Change();
        }
    }
    Restart();
    Values second;
    for (const BindingCase& c : BindingCases(second)) {
        SCOPED_TRACE(c.Name);
        const std::string key = std::string("Stored.") + c.Name;
        EXPECT_EQ(c.Stored(key), c.ChangedText) << "each change was written and flushed";
        // The default passed here differs from the changed text, so reading the changed text
        // proves that the stored value won.
        auto read = c.Bind(*Data, key, false);
        EXPECT_EQ(read(), c.ChangedText);
    }
}

TEST_F(DataManagerTest, ExistingSubscribersHearTheBoundValueOnlyWhenItDiffers) {
    ReactiveProperty<int> coins{7};
    std::vector<int> heard;
    coins.Subscribe([&](int value) { heard.push_back(value); }).AddTo(Data->LifetimeDisposables);
    PlayerPrefs::SetInt("Coins", 7);
    Data->BindIntRP(coins, "Coins", 0, false);
    // The single 7 comes from subscribing, which reports the current value at once. The stored
    // value is equal, so binding adds no second call.
    EXPECT_EQ(heard, std::vector<int>{7});
    PlayerPrefs::SetInt("Gems", 4);
    ReactiveProperty<int> gems{0};
    gems.Subscribe([&](int value) { heard.push_back(value); }).AddTo(Data->LifetimeDisposables);
    Data->BindIntRP(gems, "Gems", 0, false);
    // Here 0 is heard on subscribing and 4 when the binding loads the stored value that differs.
    EXPECT_EQ(heard, (std::vector<int>{7, 0, 4}));
}

TEST_F(DataManagerTest, SettingTheSameValueWritesNothingAndADisabledManagerStoresNoMore) {
    ReactiveProperty<int> level{0};
    // The key is missing, so the binding sets both the value and the store to 1. That makes the
    // later SetValue(1) no change, and the 40 written in between survives it.
    Data->BindIntRP(level, "Level", 1, false);
    PlayerPrefs::SetInt("Level", 40); // changed behind the binding's back
    level.SetValue(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 40) << "no change, no write";
    level.SetValue(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);

    // Disabling the manager ends the binding: the reactive value still moves to 3, but the store
    // keeps 2.
    Data->SetEnabled(false);
    level.SetValue(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
}

TEST_F(DataManagerTest, BoolOfTwoIsTrueForTheManagerButFalseForPrefs) {
    PlayerPrefs::SetInt("Flag", 2);
    EXPECT_TRUE(Data->GetBoolFromPrefs("Flag", false));
    // The default is true and the answer is false, so the 2 was read and judged as false, not
    // replaced by the default.
    EXPECT_FALSE(Prefs::GetBool("Flag", true));
    ReactiveProperty<bool> flag{false};
    Data->BindBoolRP(flag, "Flag", false, false);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(PlayerPrefs::GetInt("Flag"), 1) << "the binding writes its value back as 1";

    EXPECT_TRUE(Prefs::GetBool("GDRP", true)) << "a missing key gives the default";
    EXPECT_FALSE(Prefs::GetBool("GDRP", false));
    Prefs::SetBool("GDRP", true);
    EXPECT_EQ(PlayerPrefs::GetInt("GDRP"), 1);
    EXPECT_TRUE(Prefs::GetBool("GDRP", false));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("GDRP")) << "SetBool does not flush";
}

TEST_F(DataManagerTest, AnEnumIntegerThatNamesNoMemberComesBackAsThatInteger) {
    PlayerPrefs::SetInt("Tab", 7);
    EXPECT_EQ(static_cast<int>(Data->GetEnumFromPrefs("Tab", Tab::Money)), 7);
    ReactiveProperty<Tab> tab{Tab::Crystals};
    Data->BindEnumRP(tab, "Tab", Tab::Money, false);
    // The cast from the stored integer is not checked against the members of Tab, so 7 passes
    // through the plain read and the binding alike, and the default Money is not used.
    EXPECT_EQ(static_cast<int>(tab.Value()), 7);
    EXPECT_EQ(Data->GetEnumFromPrefs("NoTab", Tab::Skins), Tab::Skins);
}

TEST_F(DataManagerTest, DatesAreStoredAsTheDecimalBinaryFormWithMinusOneForNone) {
    const DateTime utc(kNewYearTicks, DateTimeKind::Utc);
    Data->SetDateTimeToPrefs("Utc", utc);
    // The UTC kind adds 2^62: 638396640000000000 + 4611686018427387904 = 5250082658427387904. The
    // unspecified kind below adds nothing, so its text is the bare tick count.
    EXPECT_EQ(PlayerPrefs::GetString("Utc"), "5250082658427387904") << "ticks with bit 62 set";
    Data->SetDateTimeToPrefs("Plain", DateTime(kNewYearTicks, DateTimeKind::Unspecified));
    EXPECT_EQ(PlayerPrefs::GetString("Plain"), "638396640000000000");

    const DateTime fallback(42, DateTimeKind::Utc);
    PlayerPrefs::SetString("None", "-1");
    // The text "-1" stands for no date and gives the same answer as a missing key.
    EXPECT_EQ(Data->GetDateTimeFromPrefs("None", fallback), fallback);
    EXPECT_EQ(Data->GetDateTimeFromPrefs("Missing", fallback), fallback);
    ReactiveProperty<DateTime> date;
    Data->BindDateTimeRP(date, "None", fallback, false);
    EXPECT_EQ(date.Value(), fallback);
    EXPECT_EQ(PlayerPrefs::GetString("None"), std::to_string(fallback.ToBinary())) << "the binding replaced \"-1\"";
    EXPECT_EQ(Data->GetDateTimeFromPrefs("Utc", fallback), utc);
}

TEST_F(DataManagerTest, ALocalDateReadInAnotherTimeZoneNamesTheSameInstant) {
    App.Clock().SetLocalOffsetSeconds(3 * 3600);
    const DateTime local = DateTime(kNewYearTicks, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(local.Ticks(), kNewYearTicks + 3 * 3600 * DateTime::TicksPerSecond);
    Data->SetDateTimeToPrefs("Local", local);
    // A local date is stored as its UTC instant with the top bit set, which makes the signed
    // number negative. The offset at the time of writing is not part of the text.
    const std::string text = PlayerPrefs::GetString("Local");
    EXPECT_EQ(text.front(), '-') << "bit 63 marks a local date";

    App.Clock().SetLocalOffsetSeconds(-5 * 3600);
    const DateTime read = Data->GetDateTimeFromPrefs("Local", DateTime());
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    // Written at three hours ahead of UTC and read at five hours behind, the local ticks differ by
    // eight hours, while the conversion back to UTC gives the original instant.
    EXPECT_EQ(read.Ticks(), kNewYearTicks - 5 * 3600 * DateTime::TicksPerSecond);
    EXPECT_EQ(read.ToUniversalTime(), DateTime(kNewYearTicks, DateTimeKind::Utc));
}

TEST_F(DataManagerTest, StoredTextThatIsNoValueOfItsTypeIsLoggedGivesTheDefaultAndStaysUntilAChange) {
    struct Case {
        const char* Key;
        const char* Text;
    };
    // A local date whose UTC instant lies just before year 1, read five hours west of UTC, would
    // begin before the calendar does.
    App.Clock().SetLocalOffsetSeconds(-5 * 3600);
    // The cases fail at different stages. "yesterday" has no number and "123abc" has text after
    // it; the twenty digits exceed 64 bits; 4611686018427387903 is 2^62 - 1, a valid integer with
    // far more ticks than the calendar holds. The last is negative and thus local, and its instant
    // falls before the first representable date.
    const Case cases[] = {{"DateWords", "yesterday"}, {"DateTail", "123abc"}, {"DateHuge", "99999999999999999999"},
                          {"DateOutOfCalendar", "4611686018427387903"}, {"DateBeforeYearOne", "-4611686882427387903"}};
    const DateTime fallback(kNewYearTicks, DateTimeKind::Utc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        App.ClearLogs();
        PlayerPrefs::SetString(c.Key, c.Text);
        ReactiveProperty<DateTime> date;
        Data->BindDateTimeRP(date, c.Key, fallback, true);
        EXPECT_EQ(date.Value(), fallback);
        EXPECT_TRUE(App.HasLog(LogLevel::Error, std::string("[DataManager]: couldn't get correct data for date-time from key \"") + c.Key));
        // Unlike a missing key or "-1", unreadable text is not replaced by the default, even
        // though this binding saves on change.
        EXPECT_EQ(PlayerPrefs::GetString(c.Key), c.Text) << "nothing stored is lost by reading it";
        // One tick more than the fallback is enough to count as a change, and that first real
        // change is what overwrites the text.
        date.SetValue(DateTime(kNewYearTicks + 1, DateTimeKind::Utc));
        EXPECT_NE(PlayerPrefs::GetString(c.Key), c.Text);
    }

    App.ClearLogs();
    // Stored as a string, not as an integer. The int binding does not parse it and falls back to
    // 5, while the string stays readable below.
    PlayerPrefs::SetString("Coins", "12");
    ReactiveProperty<int> coins{0};
    Data->BindIntRP(coins, "Coins", 5, false);
    EXPECT_EQ(coins.Value(), 5);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "couldn't get correct data for int from key \"Coins\""));
    EXPECT_EQ(PlayerPrefs::GetString("Coins"), "12");
    EXPECT_EQ(Data->GetStringFromPrefs("Coins", "-"), "12");
}

TEST_F(DataManagerTest, ResetDataRemovesEveryKeyIncludingOnesOthersWroteWithoutFlushing) {
    ReactiveProperty<int> level{0};
    Data->BindIntRP(level, "Level", 1, true);
    Prefs::SetBool("GDRP", true);
    PlayerPrefs::SetString("version", "1.0");
    // Asks for a save, which the Step after it carries out. The three keys are then in the file,
    // which is what lets one of them return at the end.
    Data->SaveData();
    App.Step();
    Data->ResetData();
    for (const char* key : {"Level", "GDRP", "version"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // The removal happened in memory and no save was asked for, so the reload brings the written
    // keys back.
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("GDRP")) << "ResetData does not flush";
}

TEST_F(DataManagerTest, SerializedRecordsRoundTripAndBadTextGivesTheDefaultWithTheError) {
    Record stored;
    stored.Level = 12;
    stored.Name = "Europe";
    Data->SetSerializableToPrefs("CD[0]", stored);
    EXPECT_EQ(PlayerPrefs::GetString("CD[0]"), R"({"Level":12,"Name":"Europe"})");
    // The level 99 matches neither the stored 12 nor the 1 of a new record, so the source of each
    // result can be told from the number.
    const Record fallback{99, "fallback"};
    const Record read = Data->GetSerializedFromPrefs("CD[0]", fallback);
    EXPECT_EQ(read.Level, 12);
    EXPECT_EQ(read.Name, "Europe");

    App.ClearLogs();
    EXPECT_EQ(Data->GetSerializedFromPrefs("CD[1]", fallback).Level, 99);
    EXPECT_TRUE(App.Logs().empty()) << "a missing key is no error";

    // The texts include an object cut off in the middle, and a null and an array, which are valid
    // JSON but no record. Each gives the whole fallback and leaves the text in place.
    for (const char* text : {"", "{\"Level\":", "null", "[1,2]"}) {
        SCOPED_TRACE(text);
        App.ClearLogs();
        PlayerPrefs::SetString("CD[2]", text);
        const Record bad = Data->GetSerializedFromPrefs("CD[2]", fallback);
        EXPECT_EQ(bad.Level, 99);
        EXPECT_EQ(bad.Name, "fallback");
        EXPECT_TRUE(App.HasLog(LogLevel::Error, "[DataManager]: couldn't get correct data for serializable from key \"CD[2]\""));
        EXPECT_EQ(PlayerPrefs::GetString("CD[2]"), text);
    }

    App.ClearLogs();
    PlayerPrefs::SetString("CD[3]", R"({"Level":"twelve","Name":"Asia"})");
    const Record partial = Data->GetSerializedFromPrefs("CD[3]", fallback);
    // The result is 1 and not 99 because reading starts from a new Record. The fallback is used
    // when the text as a whole is no record, not to fill single fields.
    EXPECT_EQ(partial.Level, 1) << "a field that does not fit keeps the new record's default";
    EXPECT_EQ(partial.Name, "Asia");
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Level"));
}


TEST_F(DataManagerTest, ChangesThatAskForASaveInOneFrameWriteTheFileOnceWhenItEnds) {
    ReactiveProperty<int> coins{0};
    ReactiveProperty<int> level{0};
    Data->BindIntRP(coins, "Coins", 0, true);
    Data->BindIntRP(level, "Level", 1, true);
    // Writes out the saves asked for by the two bindings, so the count taken next starts with
    // nothing pending.
    App.Step();
    const uint64_t before = engine::AtomicFile::SyncCount();
    for (int i = 1; i <= 50; ++i) {
        coins.SetValue(i);
        // The binding left the level at 1, so the first round sets 2. With i alone the first call
        // would repeat the current value and change nothing.
        level.SetValue(i + 1);
    }
    EXPECT_EQ(engine::AtomicFile::SyncCount(), before) << "nothing is written before the frame ends";
    App.Step();
    // The 100 changes of the loop asked for a save each, yet the count rises by 2, just as for one
    // write.
    EXPECT_EQ(engine::AtomicFile::SyncCount(), before + 2) << "one write: the file and its folder";
    App.Step();
    EXPECT_EQ(engine::AtomicFile::SyncCount(), before + 2) << "a frame with nothing asked writes nothing";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 51);
}

TEST_F(DataManagerTest, SavingNowWritesWhatWasAskedForAndHeldSavesWaitForIt) {
    ReactiveProperty<int> coins{0};
    Data->BindIntRP(coins, "Coins", 0, true);
    PlayerPrefs::HoldSaves(true);
    // The change asks for a save as usual, but while saves are held the request stays pending
    // across both frames instead of being written.
    coins.SetValue(7);
    App.Step();
    App.Step();
    EXPECT_TRUE(PlayerPrefs::IsSavePending()) << "held: no frame end writes";
    // Writes at once in spite of the hold and clears the pending request. The reload that follows
    // reads the file again, so finding 7 proves that it was really written.
    Data->SaveDataNow();
    EXPECT_FALSE(PlayerPrefs::IsSavePending());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7);
}

} // namespace
} // namespace tessmark
