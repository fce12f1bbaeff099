#pragma once
// One key and its value in a configuration asset's table. A table is a list of entries in the file
// ("Sounds": [{"Key": 7, "Value": {...}}]) and a map when read: FindConfigEntry answers the value of
// the first entry with the key, or nullptr. Enumeration keys are written as their integer values.
#include <vector>

namespace game {

template <class K, class V>
struct ConfigMapEntry {
    K Key{};
    V Value{};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

template <class K, class V>
using ConfigMap = std::vector<ConfigMapEntry<K, V>>;

template <class K, class V>
const V* FindConfigEntry(const ConfigMap<K, V>& map, const K& key) {
    for (const auto& entry : map)
        if (entry.Key == key) return &entry.Value;
    return nullptr;
}

} // namespace game
