#include "engine/core/TextExcerpt.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TextExcerpt, KeepsShortTextAndCutsLongTextAtAWholeCharacter) {
    struct Case {
        std::string Text;
        size_t Max;
        std::string Expected;
    };
    const Case cases[] = {
        {"Lyon", 80, "Lyon"},
        {std::string(80, 'a'), 80, std::string(80, 'a')},
        {std::string(1 << 20, 'a'), 80, std::string(80, 'a') + "..."},
        // "ó" is two bytes; a cut between them would leave invalid UTF-8 in the log file.
        {"Łódź", 3, "Ł..."},
        {"Łódź", 4, "Łó..."},
        {"道路道路", 4, "道..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(Excerpt(c.Text, c.Max), c.Expected);
    }
}
