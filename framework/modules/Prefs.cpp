/*
 * Both directions use one mapping, the default included, so a missing key gives back deflt
 * unchanged.
 */
#include "framework/modules/Prefs.h"

#include "engine/prefs/PlayerPrefs.h"

namespace tessmark {

void Prefs::SetBool(std::string_view key, bool state) { engine::PlayerPrefs::SetInt(key, state ? 1 : 0); }

bool Prefs::GetBool(std::string_view key, bool deflt) { return engine::PlayerPrefs::GetInt(key, deflt ? 1 : 0) == 1; }

} // namespace tessmark
