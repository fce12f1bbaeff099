#pragma once
// The entity type a layer of the UI holds, as a value: its class, a test whether an object is of
// that class (or derives from it), and its depth in the class tree, counted along the `Base`
// aliases that the framework's UI classes declare. An entity goes to the layer of the deepest type
// it is an instance of, which is the nearest kind in its ancestry.
#include "engine/core/Component.h"
#include "framework/core/TypeKey.h"

#include <type_traits>

namespace tessmark {

namespace detail {
template <class T>
constexpr int ClassDepth() {
    if constexpr (requires { typename T::Base; }) {
        if constexpr (!std::is_same_v<typename T::Base, T>) return 1 + ClassDepth<typename T::Base>();
    }
    return 0;
}
} // namespace detail

struct UILayerType {
    TypeKey Type;
    int Depth = 0;
    bool (*Holds)(const engine::Component*) = nullptr;

    template <class T>
    static UILayerType Of() {
        return {TypeKey::Of<T>(), detail::ClassDepth<T>(),
                [](const engine::Component* component) { return dynamic_cast<const T*>(component) != nullptr; }};
    }
    bool IsValid() const { return Holds != nullptr; }
};

} // namespace tessmark
