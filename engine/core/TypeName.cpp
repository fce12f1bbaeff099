/*
 * Demangles a type's name, strips the namespaces and caches the result per type.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::string StripNamespaces(std::string_view input) {
    // "(anonymous namespace)::" would otherwise break the scan at its parenthesis.
    std::string demangled(input);
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    for (size_t at = demangled.find(kAnonymous); at != std::string::npos; at = demangled.find(kAnonymous))
        demangled.erase(at, kAnonymous.size());
    std::string out;
    out.reserve(demangled.size());
    size_t segmentStart = 0;
    for (size_t i = 0; i < demangled.size(); ++i) {
        char c = demangled[i];
        if (c == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            // Drops the qualifier just copied. For "a::B<c::D>", "a" goes at the first "::", "B<"
            // moves segmentStart to 2, then "c" goes, leaving "B<D>".
            out.resize(segmentStart);
            ++i;
            continue;
        }
        out += c;
        if (c == '<' || c == ',' || c == ' ' || c == '(' || c == '*' || c == '&') segmentStart = out.size();
    }
    return out;
}

const std::string& TypeNameOf(const std::type_info& type) {
    // Entries are not erased and rehashing does not move them, so returned references stay valid.
    static std::unordered_map<std::type_index, std::string> cache;
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. If it fails, the mangled name is used
    // instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = StripNamespaces(status == 0 && demangled ? demangled.get() : type.name());
    return cache.emplace(type, std::move(name)).first->second;
}

} // namespace engine
