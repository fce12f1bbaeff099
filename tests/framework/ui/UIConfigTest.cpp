/*
 * Reads UI configurations from JSON text, validates them against a small template library and
 * starts a manager from the result. Bad entries are reported with the file name and the path of
 * the field, while the good ones around them survive. A text that is refused as a whole leaves the
 * config passed in as it was.
 */
#include "tests/framework/ui/UiScene.h"

namespace tessmark::test {
namespace {

using engine::LogLevel;

class UIConfigData : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        Library.Add(EntityTemplate<WindowA>("Gameplay"));
        Library.Add(EntityTemplate<PopupPanel>("Shop"));
        Library.Add(UITCrossFade::MakeTemplate("CrossFadeTransition"));
        // Plain has a rectangle but neither an entity nor a transition, so a lookup by name finds
        // it and Validate rejects it in both roles.
        Library.Add({"Plain", [](GameObject& root) { root.AddComponent<engine::RectTransform>(); }});
    }
    UITemplateLibrary Library;
};

TEST_F(UIConfigData, ReadsEntitiesInOrderAndTransitionsByKeyAndNamesEveryBadFieldWithItsFile) {
    UIConfig config;
    ASSERT_TRUE(UIConfig::FromJson(R"({
        "UIEntities": [
            { "Prefab": "Gameplay", "LoadAtStartUp": true },
            { "Prefab": "Shop" },
            { "Prefab": "Missing" },
            { "Prefab": "Shop", "LoadAtStartUp": "yes" },
            7
        ],
        "Transitions": { "CrossFade": "CrossFadeTransition", "CrossFadeWithDelay": 3, "Empty": null }
    })",
                                   "ui.json", Library, config));
    // Five entries leave three: the unknown template and the bare 7 are dropped, while the entry
    // with a wrong flag stays. Errors count positions in the file, so the entry kept as
    // UIEntities[2] is reported as UIEntities[3].
    ASSERT_EQ(config.UIEntities.size(), 3u);
    EXPECT_EQ(config.UIEntities[0].Prefab.Name, "Gameplay");
    EXPECT_TRUE(config.UIEntities[0].LoadAtStartUp);
    EXPECT_EQ(config.UIEntities[1].Prefab.Name, "Shop");
    EXPECT_FALSE(config.UIEntities[1].LoadAtStartUp);
    EXPECT_FALSE(config.UIEntities[2].LoadAtStartUp) << "a wrong type keeps the default";
    // A null value keeps its key with an empty template, while a number drops the key altogether.
    ASSERT_EQ(config.Transitions.size(), 2u);
    EXPECT_EQ(config.Transitions[0].first, "CrossFade");
    EXPECT_EQ(config.Transitions[1].first, "Empty");
    EXPECT_FALSE(config.Transitions[1].second);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: ui.json: UIEntities[2].Prefab: names no template (\"Missing\")"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: ui.json: UIEntities[3].LoadAtStartUp: expected bool, got string"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: ui.json: UIEntities[4]: expected object, got int"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: ui.json: Transitions.CrossFadeWithDelay: expected string, got int"));
    // The filled config is passed in again on purpose, to show that a failed parse does not clear
    // it.
    EXPECT_FALSE(UIConfig::FromJson("[1, 2", "broken.json", Library, config));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: broken.json: malformed JSON: "));
    EXPECT_EQ(config.UIEntities.size(), 3u) << "a broken file leaves what was there";
}

TEST_F(UIConfigData, AFileNestedFarTooDeepIsRefusedBeforeItIsParsed) {
    UIConfig config;
    // The brackets are balanced, so depth is the reason for the refusal, not bad syntax. A parser
    // that recurses once per level could run out of stack at 100000 levels.
    const std::string deep = "{\"UIEntities\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(UIConfig::FromJson(deep, "ui.json", Library, config));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: ui.json: nested deeper than 64 levels"));
}

TEST_F(UIConfigData, CheckClearsTemplatesWithoutTheirComponentAndKeepsTheTransitionKey) {
    UIConfig config;
    config.UIEntities = {{*Library.Find("Gameplay")}, {*Library.Find("Plain")}};
    config.Transitions = {{"CrossFade", *Library.Find("CrossFadeTransition")}, {"Broken", *Library.Find("Plain")}};
    // Validate empties the template of a bad entry but leaves the entry in its list, so positions
    // and keys stay the same.
    config.Validate();
    EXPECT_TRUE(config.UIEntities[0].Prefab);
    EXPECT_FALSE(config.UIEntities[1].Prefab);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: Plain should contain attached UIWindow script."));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[UIConfig]: Plain should contain attached UITransition script."));
    ASSERT_EQ(config.Transitions.size(), 2u);
    EXPECT_EQ(config.Transitions[1].first, "Broken");
    EXPECT_FALSE(config.Transitions[1].second);
    EXPECT_TRUE(config.Transitions[0].second);

    // The emptied entries travel along with the moved config, so the manager has to pass over them
    // while it creates the rest.
    StartUI(std::move(config));
    App.Step();
    EXPECT_NE(Get<WindowA>(), nullptr);
    EXPECT_NE(Manager->FindTransition("CrossFade"), nullptr);
    EXPECT_EQ(Manager->FindTransition("Broken"), nullptr) << "a key without a template creates nothing";
}

} // namespace
} // namespace tessmark::test
