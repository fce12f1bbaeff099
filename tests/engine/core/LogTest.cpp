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
