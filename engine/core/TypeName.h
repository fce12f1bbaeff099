#pragma once
// Readable class names for log lines: "MData", not "game::MData" or a mangled name.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The class name without namespaces or template arguments' namespaces, cached per type.
const std::string& TypeNameOf(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    return TypeNameOf(typeid(T));
}

// Strips namespaces from a demangled name: "a::b::C<d::E>" -> "C<E>".
std::string StripNamespaces(std::string_view demangled);

} // namespace engine
