#pragma once
// Which skins of one kind the player has unlocked: skin id to unlocked. Stored as three parallel
// arrays, {"_keyValues":[ids],"_keys":[ids],"_values":[flags]}, in the order the skins were first
// set; an empty map writes three empty arrays. The arrays are the map itself (a dozen entries at
// most), so a read record is usable at once; Repair() makes a read one consistent.
#include "game/config/CashShopItemType.h"

#include <string>
#include <vector>

namespace game {

class CashShopUnlockDictionary {
public:
    // True when the id is a skin of this family: first id .. first id + 3 (1000, 1100 or 1200).
    static bool IsSkinOfFamily(CashShopItemType id, int familyFirstId);

    bool Contains(CashShopItemType id) const { return IndexOf(id) >= 0; }
    // False when the id is not in the map.
    bool TryGetValue(CashShopItemType id, bool& unlocked) const;
    // Unlocked only when present and true.
    bool IsUnlocked(CashShopItemType id) const;
    // Adds the id at the end when new.
    void Set(CashShopItemType id, bool unlocked);
    size_t Count() const { return _keys.size(); }
    CashShopItemType KeyAt(size_t index) const { return _keys[index]; }
    bool ValueAt(size_t index) const { return _values[index]; }

    // Rebuilds the map from "_keys" and "_values" after a read: ids that are no skin of the family,
    // repeated ids (the first stays) and keys without a value (or values without a key) are dropped,
    // and "_keyValues" is written again from the keys. Each problem is appended to errors, naming
    // the field; answers whether anything changed.
    bool Repair(int familyFirstId, const std::string& fieldName, std::vector<std::string>& errors);

    bool operator==(const CashShopUnlockDictionary&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("_keyValues", _keyValues);
        v("_keys", _keys);
        v("_values", _values);
    }

private:
    int IndexOf(CashShopItemType id) const;

    std::vector<int> _keyValues;
    std::vector<CashShopItemType> _keys;
    std::vector<bool> _values;
};

} // namespace game
