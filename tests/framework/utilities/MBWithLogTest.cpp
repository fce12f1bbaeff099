/*
 * Checks the log lines that MBWithLog writes for a component: their text, their level, the object
 * passed along as context and the effect of the global switch. A small component forwards to the
 * inherited calls, and the result is read from the TestApp's log or from a listener.
 */
#include "framework/utilities/MBWithLog.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::test::TestApp;

// Makes the inherited calls reachable from the tests, with an int, a C string and a std::string as
// message types.
class MData : public MBWithLog {
public:
    void Say(int value) { Log(value); }
    void Warn(const char* text) { LogWarning(text); }
    void Fail(const std::string& text) { LogError(text); }
};

TEST(MBWithLog, LineIsTheBoldClassPrefixThenTheMessageAtEachLevel) {
    TestApp app;
    MData* data = GameObject::Create("Data")->AddComponent<MData>();
    data->Say(42);
    data->Warn("low");
    data->Fail("broken");
    ASSERT_EQ(app.Logs().size(), 3u);
    EXPECT_EQ(app.Logs()[0].Level, LogLevel::Info);
    EXPECT_EQ(app.Logs()[0].Message, "<b>[MData]:</b> 42");
    EXPECT_EQ(app.Logs()[1].Level, LogLevel::Warning);
    EXPECT_EQ(app.Logs()[1].Message, "<b>[MData]:</b> low");
    EXPECT_EQ(app.Logs()[2].Level, LogLevel::Error);
    EXPECT_EQ(app.Logs()[2].Message, "<b>[MData]:</b> broken");
}

TEST(MBWithLog, LineCarriesItsObjectAsContext) {
    TestApp app;
    GameObject* object = GameObject::Create("Data");
    MData* data = object->AddComponent<MData>();
    const engine::Object* seen = nullptr;
    // The listener writes to a local by reference, so it is removed before that local goes out of
    // scope.
    int listener = engine::Log::AddListener([&](LogLevel, std::string_view, const engine::Object* context) { seen = context; });
    data->Say(1);
    engine::Log::RemoveListener(listener);
    // The context is the GameObject that owns the component, not the component itself.
    EXPECT_EQ(seen, object);
}

TEST(MBWithLog, GlobalSwitchOffWritesNothingAtAnyLevel) {
    TestApp app;
    MData* data = GameObject::Create("Data")->AddComponent<MData>();
    engine::Log::SetEnabled(false);
    data->Say(1);
    data->Warn("w");
    data->Fail("e");
    // Logging is switched through a static call, so it is turned on again before the check.
    engine::Log::SetEnabled(true);
    EXPECT_TRUE(app.Logs().empty());
}

} // namespace
} // namespace tessmark
