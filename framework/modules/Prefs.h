#pragma once
// Booleans in the preference store for code that is no manager (the consent flag "GDRP").
// Stored as the integer 1 or 0. GetBool answers whether the stored integer is exactly 1, so any
// other integer reads as false (DataManager's bool reads count every non-zero integer as true).
// Neither call flushes the store to disk. Main thread only.
#include <string_view>

namespace tessmark {

class Prefs {
public:
    static void SetBool(std::string_view key, bool state);
    static bool GetBool(std::string_view key, bool deflt);
};

} // namespace tessmark
