#pragma once
// A class as a value: the run-time identity the registry, the operations and the entity world key
// their maps by. Every class gets a small dense Index on first use (0, 1, 2, ...), so maps keyed by
// class can be plain vectors. Of<T>() is cached per type; Of(typeid(x)) looks the class up by its
// run-time type (the exact, most derived class of an object).
#include <cstddef>
#include <string>
#include <typeinfo>

namespace tessmark {

class TypeKey {
public:
    TypeKey() = default;

    template <class T>
    static TypeKey Of() {
        static const TypeKey key = Of(typeid(T));
        return key;
    }
    static TypeKey Of(const std::type_info& type);

    bool IsValid() const { return _entry != nullptr; }
    // Dense, stable for the run; -1 for an empty key.
    int Index() const;
    // With namespaces ("game::MConfig"): the names the registry's messages use.
    const std::string& FullName() const;
    // Without namespaces ("MConfig").
    const std::string& Name() const;
    const std::type_info* Info() const;

    bool operator==(const TypeKey& other) const { return _entry == other._entry; }

    struct Entry;

private:
    explicit TypeKey(const Entry* entry) : _entry(entry) {}
    const Entry* _entry = nullptr;
};

} // namespace tessmark
