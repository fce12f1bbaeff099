/*
 * Checks the bold prefix that MBSystemWithLog puts before a message. Log names the class alone,
 * while ELog also names the object that the given component sits on, and a null component is
 * reported as an argument error.
 */
#include "framework/utilities/MBSystemWithLog.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>

namespace tessmark {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::test::TestApp;

// Its class name appears in the expected lines, so renaming it changes them.
class ESCityView : public MBSystemWithLog {
public:
    void About(const engine::Component* city) { ELog("grade changed", city); }
    void Plain() { Log("ready"); }
};

class CCity : public engine::Component {};

TEST(MBSystemWithLog, ELogNamesTheObjectTheMessageIsAbout) {
    TestApp app;
    ESCityView* system = GameObject::Create("Systems")->AddComponent<ESCityView>();
    CCity* city = GameObject::Create("Paris")->AddComponent<CCity>();
    system->About(city);
    system->Plain();
    ASSERT_EQ(app.Logs().size(), 2u);
    // The name is that of the city's object, Paris, and not of Systems, which carries the logging
    // component.
    EXPECT_EQ(app.Logs()[0].Message, "<b>[ESCityView, Paris]:</b> grade changed");
    EXPECT_EQ(app.Logs()[1].Message, "<b>[ESCityView]:</b> ready");
}

TEST(MBSystemWithLog, ELogAboutNobodyIsAnArgumentError) {
    TestApp app;
    ESCityView* system = GameObject::Create("Systems")->AddComponent<ESCityView>();
    system->About(nullptr);
    // One entry only: the error takes the place of the message.
    ASSERT_EQ(app.Logs().size(), 1u);
    EXPECT_EQ(app.Logs()[0].Level, LogLevel::Error);
    EXPECT_NE(app.Logs()[0].Message.find("Parameter name: o"), std::string::npos);
}

} // namespace
} // namespace tessmark
