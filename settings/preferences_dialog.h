// The "PREFERENCES_2" dialog ("Preferences"): every group of buttons stands
// for one setting and moves one word of the nine transfer words.
#pragma once

#include "settings/preference_words.h"

namespace platform {
class Window;
}

namespace settings {

inline constexpr const char* kPreferencesTemplate = "PREFERENCES_2";

void RegisterPreferencesTemplate();

// Shows the dialog on `words`; true when it was closed with OK, and then
// `words` hold what the groups show. Cancel leaves them unchanged.
bool RunPreferencesDialog(platform::Window* owner, PreferenceWords& words);

}  // namespace settings
