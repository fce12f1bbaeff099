/*
 * Loads small string tables into the static Localization, switches languages and checks what
 * lookups, change events and labels make of it. A lookup goes from the current language to the
 * fallback and then to the term itself, so it still gives a text when a translation is missing.
 * LocalizedText sits beside a Text on the same object and rewrites its text and font when the
 * language changes. One test replaces the fixture's tables with the game's own file.
 */
#include "platform/localization/Localization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/localization/LocalizedText.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

class StringTables : public ::testing::Test {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and does not
    // compile in a constructor. Subscribing after the load keeps the choice of the first language
    // out of changes.
    StringTables() {
        Localization::Clear();
        EXPECT_TRUE(Localization::LoadTables(R"({
            "en": {"$Name": "English", "Play": "Play", "Level": "Level {number}", "OnlyEnglish": "Hi"},
            "de": {"$Name": "Deutsch", "$Font": "fonts/Wide.ttf", "Play": "Spielen", "Level": "Stufe {number}"}})"));
        _subscription = Localization::LanguageChanged().Subscribe([this](const std::string& code) { changes.push_back(code); });
    }
    // The handler writes to changes through this, so it is disposed before Clear and before the
    // members are destroyed.
    ~StringTables() override {
        _subscription.Dispose();
        Localization::Clear();
    }

    TestApp app;
    std::vector<std::string> changes;

private:
    engine::Disposable _subscription;
};

TEST_F(StringTables, TheFirstLanguageStartsAndIsTheFallbackAndAMissingTermShowsItself) {
    // The languages keep the order of the text, en before de, where sorted keys would make de the
    // first and so the fallback.
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(Localization::Get("Play"), "Play");
    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(Localization::Get("Play"), "Spielen");
    EXPECT_EQ(Localization::Get("OnlyEnglish"), "Hi");
    EXPECT_EQ(Localization::Get("Nowhere"), "Nowhere");
    EXPECT_FALSE(Localization::HasTerm("Nowhere"));
    EXPECT_EQ(Localization::LanguageName("de"), "Deutsch");
    EXPECT_EQ(Localization::LanguageName("fr"), "fr");
    EXPECT_EQ(Localization::LanguageFont(), "fonts/Wide.ttf");
}

TEST_F(StringTables, OnlyARealSwitchFiresTheChange) {
    // A refused switch returns false and fires nothing, whether the language is already current,
    // as here, or has no table, as fr below.
    EXPECT_FALSE(Localization::SetLanguage("en"));
    EXPECT_FALSE(Localization::SetLanguage("fr"));
    EXPECT_TRUE(app.HasLog(LogLevel::Warning, "no table for language fr"));
    EXPECT_TRUE(Localization::SetLanguage("de"));
    EXPECT_TRUE(Localization::SetLanguage("en"));
    EXPECT_EQ(changes, (std::vector<std::string>{"de", "en"}));
}

TEST_F(StringTables, ABadTextIsNamedAndKeepsTheTablesThatWereThere) {
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"fr": {"Play": "Jouer",)", "extra.json: malformed JSON: "},
        {R"(["en"])", "extra.json: not a JSON object of language tables"},
        {R"({"fr": "Jouer"})", "extra.json: fr: expected object, got string"},
        {R"({"fr": {"Play": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
         "extra.json: nested deeper than 64 levels"},
        {R"({"fr": {"Play": "Jouer", "Level": 3}})", "extra.json: fr.Level: expected string, got int"},
    };
    // A text is taken as a whole or not at all: in the last case Play is fine and only Level is
    // wrong, yet fr must not exist afterwards. The deep case is well-formed JSON, 100000 arrays
    // inside each other, and is refused for its depth alone. Clearing the logs ties each message
    // to its own case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app.ClearLogs();
        EXPECT_FALSE(Localization::LoadTables(c.text, "extra.json"));
        EXPECT_TRUE(app.HasLog(LogLevel::Error, c.error));
        EXPECT_EQ(Localization::Languages().size(), 2u);
        EXPECT_FALSE(Localization::SetLanguage("fr"));
    }
    EXPECT_EQ(Localization::Get("Play"), "Play");
}

TEST_F(StringTables, TheGamesTablesLoadAndEveryLanguageHasEveryTermOfTheFallback) {
    Localization::Clear();
    // TESSMARK_SOURCE_DIR has to be set in the environment and name the source tree.
    const auto file = std::filesystem::path(std::getenv("TESSMARK_SOURCE_DIR")) / "assets" / "localization" / "Strings.json";
    ASSERT_TRUE(Localization::LoadTablesFromFile(file));
    ASSERT_GE(Localization::Languages().size(), 2u);
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    std::ifstream stream(file);
    const auto tables = nlohmann::json::parse(stream);
    // A term missing in one language would show English on an otherwise translated screen.
    for (const auto& [language, terms] : tables.items()) {
        SCOPED_TRACE(language);
        // Equal size together with every fallback term present means the same set of terms, so a
        // leftover term in one language fails as well.
        EXPECT_EQ(terms.size(), tables["en"].size());
        for (const auto& [term, text] : tables["en"].items()) EXPECT_TRUE(terms.contains(term)) << term;
        // LanguageName gives the code back when a table has no name, so a difference shows that
        // the name is there.
        EXPECT_NE(Localization::LanguageName(language), language);
    }
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(StringTables, ALocalizedLabelFollowsTheLanguageAndItsFontAndModifiersActInOrder) {
    engine::GameObject* object = engine::GameObject::Create("Label");
    auto* label = object->AddComponent<engine::Text>();
    label->SetFont("fonts/Own.ttf");
    auto* localized = object->AddComponent<LocalizedText>();
    localized->SetTerm("Play");
    EXPECT_EQ(label->GetText(), "Play");

    // Only the address of owner matters: it is the key by which RemoveModifiers finds both
    // modifiers again.
    int owner = 0;
    localized->AddModifier(&owner, [](std::string& text) { text += "!"; });
    localized->AddModifier(&owner, [](std::string& text) { text = "> " + text; });
    EXPECT_EQ(label->GetText(), "> Play!");
    // Each refresh starts from the plain term, so modifiers do not pile up: Spielen becomes ">
    // Spielen!" and not a change of the earlier text.
    Localization::SetLanguage("de");
    EXPECT_EQ(label->GetText(), "> Spielen!");
    EXPECT_EQ(label->GetFont(), "fonts/Wide.ttf");
    Localization::SetLanguage("en");
    // English names no font, so the label gets back the one it had before the switch to German.
    EXPECT_EQ(label->GetFont(), "fonts/Own.ttf");

    localized->RemoveModifiers(&owner);
    localized->SetTerm("Missing");
    EXPECT_EQ(label->GetText(), "Missing");
    // Disabled, it no longer follows.
    localized->SetTerm("Play");
    object->SetActive(false);
    Localization::SetLanguage("de");
    EXPECT_EQ(label->GetText(), "Play");
    // Enabling catches up with the switch missed while inactive, without a new change event.
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "Spielen");
}

} // namespace
} // namespace platform
