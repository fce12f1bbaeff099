/*
 * Keeps one entry per class and hands out keys that point to it, so two keys of the same class
 * compare equal by address. Entries are added on first lookup and never removed, which keeps the
 * keys and name references valid.
 */
#include "framework/core/TypeKey.h"

#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tessmark {

struct TypeKey::Entry {
    int Index;
    const std::type_info* Info;
    std::string FullName;
    std::string Name;
};

namespace {
struct Registry {
    std::unordered_map<std::type_index, const TypeKey::Entry*> byType;
    std::deque<TypeKey::Entry> entries; // a deque keeps addresses stable as it grows
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The demangler allocates its result with malloc, hence std::free as deleter; if it fails, the raw
// name is used.
std::string Demangle(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
} // namespace

TypeKey TypeKey::Of(const std::type_info& type) {
    Registry& registry = TheRegistry();
    auto it = registry.byType.find(type);
    if (it != registry.byType.end()) return TypeKey(it->second);
    // The count before insertion is the index: with two classes known, the next gets 2. Numbers
    // follow the order of first use, so they should not be stored between runs.
    const int index = static_cast<int>(registry.entries.size());
    Entry& entry = registry.entries.emplace_back(Entry{index, &type, Demangle(type), engine::TypeNameOf(type)});
    registry.byType.emplace(type, &entry);
    return TypeKey(&entry);
}

int TypeKey::Index() const { return _entry != nullptr ? _entry->Index : -1; }

const std::string& TypeKey::FullName() const {
    static const std::string none = "<none>";
    return _entry != nullptr ? _entry->FullName : none;
}

const std::string& TypeKey::Name() const {
    static const std::string none = "<none>";
    return _entry != nullptr ? _entry->Name : none;
}

const std::type_info* TypeKey::Info() const { return _entry != nullptr ? _entry->Info : nullptr; }

} // namespace tessmark
