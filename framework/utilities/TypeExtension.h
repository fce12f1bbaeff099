#pragma once
// A class test, answered at compile time: is Descendant the class Base or derived from it.
#include <type_traits>

namespace tessmark {

class TypeExtension {
public:
    template <class PotentialDescendant, class PotentialBase>
    static constexpr bool IsSameOrSubclassOf() {
        return std::is_base_of_v<PotentialBase, PotentialDescendant> || std::is_same_v<PotentialDescendant, PotentialBase>;
    }
};

} // namespace tessmark
