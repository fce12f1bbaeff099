#include "framework/utilities/TypeExtension.h"

namespace tessmark {
namespace {

// The check is answered at compile time, so these are the test.
struct Base {};
struct Derived : Base {};
static_assert(TypeExtension::IsSameOrSubclassOf<Derived, Derived>());
static_assert(TypeExtension::IsSameOrSubclassOf<Derived, Base>());
static_assert(!TypeExtension::IsSameOrSubclassOf<Base, Derived>());

} // namespace
} // namespace tessmark
