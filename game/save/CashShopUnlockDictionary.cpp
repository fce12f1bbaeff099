/*
 * Maps skin ids to unlocked flags over parallel arrays, where entry i of each belongs to the same
 * skin. Lookups go through IndexOf(), a linear search, and Set() appends a new skin to all three
 * arrays together. Repair() brings arrays that were read from a store back to that state.
 */
#include "game/save/CashShopUnlockDictionary.h"

#include <algorithm>

namespace game {

namespace {
// Four skins per family: the default one and three to unlock.
constexpr int kSkinsPerFamily = 4;
} // namespace

bool CashShopUnlockDictionary::IsSkinOfFamily(CashShopItemType id, int familyFirstId) {
    const int value = static_cast<int>(id);
    // With first id 1100, ids 1100 to 1103 pass and 1104 does not.
    return value >= familyFirstId && value < familyFirstId + kSkinsPerFamily;
}

int CashShopUnlockDictionary::IndexOf(CashShopItemType id) const {
    for (size_t i = 0; i < _keys.size(); ++i)
        if (_keys[i] == id) return static_cast<int>(i);
    return -1;
}

bool CashShopUnlockDictionary::TryGetValue(CashShopItemType id, bool& unlocked) const {
    const int index = IndexOf(id);
    // The caller's unlocked is left untouched when the id is missing.
    if (index < 0) return false;
    unlocked = _values[static_cast<size_t>(index)];
    return true;
}

bool CashShopUnlockDictionary::IsUnlocked(CashShopItemType id) const {
    bool unlocked = false;
    return TryGetValue(id, unlocked) && unlocked;
}

void CashShopUnlockDictionary::Set(CashShopItemType id, bool unlocked) {
    const int index = IndexOf(id);
    if (index >= 0) {
        _values[static_cast<size_t>(index)] = unlocked;
        return;
    }
    _keyValues.push_back(static_cast<int>(id));
    _keys.push_back(id);
    _values.push_back(unlocked);
}

bool CashShopUnlockDictionary::Repair(int familyFirstId, const std::string& fieldName, std::vector<std::string>& errors) {
    bool changed = false;
    if (_keys.size() != _values.size()) {
        errors.push_back(fieldName + ": " + std::to_string(_keys.size()) + " keys but " + std::to_string(_values.size()) +
                         " values; the unpaired ones are dropped");
        changed = true;
    }
    // Only indices present in both arrays are looked at: 3 keys with 2 values leave entries 0 and
    // 1.
    const size_t paired = std::min(_keys.size(), _values.size());
    std::vector<CashShopItemType> keys;
    std::vector<bool> values;
    for (size_t i = 0; i < paired; ++i) {
        const CashShopItemType id = _keys[i];
        if (!IsSkinOfFamily(id, familyFirstId)) {
            errors.push_back(fieldName + ": unknown skin id " + std::to_string(static_cast<int>(id)) + " is dropped");
            changed = true;
            continue;
        }
        if (std::find(keys.begin(), keys.end(), id) != keys.end()) {
            errors.push_back(fieldName + ": skin id " + std::to_string(static_cast<int>(id)) + " is listed twice; the first stays");
            changed = true;
            continue;
        }
        keys.push_back(id);
        values.push_back(_values[i]);
    }
    std::vector<int> keyValues;
    keyValues.reserve(keys.size());
    for (CashShopItemType id : keys) keyValues.push_back(static_cast<int>(id));
    // Compared before the moves below replace the old array. A difference found only here makes
    // the answer true without adding a line to errors.
    if (keyValues != _keyValues) changed = true;
    _keys = std::move(keys);
    _values = std::move(values);
    _keyValues = std::move(keyValues);
    return changed;
}

} // namespace game
