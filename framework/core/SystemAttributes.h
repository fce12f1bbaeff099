#pragma once
// The class attributes of systems, as mixin bases that carry static type lists:
//   class ESCityClick : public OnEntitySystem, OnEntitiesWithComponents<CCity, CClickable> {};
//   class STutorial : public BaseSystem, SystemExecutionOrder<-10>, SystemTags<"Tutorial"> {};
// They share one SystemAttributeSink per object (a virtual base), filled while the object is
// constructed, so attributes of base classes count as well and the base order does not matter.
// A class given twice enters once. Use SystemExecutionOrder at most once per class.
#include "framework/core/TypeKey.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessmark {

class SystemAttributeSink {
public:
    std::vector<TypeKey> AttributeRequiredComponents;
    std::vector<TypeKey> AttributeExcludedComponents;
    std::vector<TypeKey> AttributeRequiredSystems;
    std::vector<std::string> AttributeTags;
    std::optional<int8_t> AttributeExecutionOrder;
    bool AttributeRegisterAutomatically = false;

protected:
    SystemAttributeSink() = default;

    static void AddOnce(std::vector<TypeKey>& list, TypeKey type) {
        if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
    }
};

template <class... Components>
struct OnEntitiesWithComponents : virtual SystemAttributeSink {
    OnEntitiesWithComponents() { (AddOnce(AttributeRequiredComponents, TypeKey::Of<Components>()), ...); }
};

template <class... Components>
struct OnEntitiesWithoutComponents : virtual SystemAttributeSink {
    OnEntitiesWithoutComponents() { (AddOnce(AttributeExcludedComponents, TypeKey::Of<Components>()), ...); }
};

template <int8_t Order>
struct SystemExecutionOrder : virtual SystemAttributeSink {
    SystemExecutionOrder() { AttributeExecutionOrder = Order; }
};

// A string usable as a template argument: SystemTags<"Tutorial", "Ads">.
template <size_t N>
struct FixedString {
    char Text[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

template <FixedString... Tags>
struct SystemTags : virtual SystemAttributeSink {
    SystemTags() {
        (AddTag(Tags.Text), ...);
    }

private:
    void AddTag(const char* tag) {
        if (std::find(AttributeTags.begin(), AttributeTags.end(), tag) == AttributeTags.end()) AttributeTags.emplace_back(tag);
    }
};

template <class... Systems>
struct RequireAnotherSystems : virtual SystemAttributeSink {
    RequireAnotherSystems() { (AddOnce(AttributeRequiredSystems, TypeKey::Of<Systems>()), ...); }
};

struct RegisterAutomatically : virtual SystemAttributeSink {
    RegisterAutomatically() { AttributeRegisterAutomatically = true; }
};

} // namespace tessmark
