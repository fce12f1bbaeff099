#pragma once
// Writes a number into the localized text of its object's LocalizedText: every "{number}" becomes
// the number in decimal digits ("Level {number}" -> "Level 12"); an empty translation stays empty.
#include "engine/core/Component.h"

#include <string>

namespace game {

class LocalizationReplaceNumberUtil : public engine::Component {
public:
    void SetNumberToInsert(int number) { _numberToInsert = number; }
    void OnModifyLocalization(std::string& translation) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _numberToInsert = 0;
};

} // namespace game
