/*
 * Checks that namespaces are removed from type names, also inside nested template arguments, first
 * on fixed strings and then on a real type whose name comes from the compiler.
 */
#include "engine/core/TypeName.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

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
