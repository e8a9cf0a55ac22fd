// The "Astronomical Data" dialog: the seventeen lines of the moment in two
// groups, Sun and Moon, with OK, Print, Help and Cancel. The dialog is a
// snapshot: nothing in it changes while it is open.
#pragma once

#include "infowindows/astro_data.h"

namespace platform {
class Window;
}

namespace infowindows {

inline constexpr const char* kAstroDataTemplate = "ASTRO_DETAILS";
inline constexpr int kAstroPrintButton = 12;
inline constexpr int kAstroHelpButton = 998;
inline constexpr int kAstroSunGroup = 101;
inline constexpr int kAstroMoonGroup = 102;
inline constexpr int kAstroDataHelpTopic = 1018;

void RegisterAstroDataTemplate();

// Runs the dialog modally with `lines` in its statics; returns the id that
// ended it: IDOK, IDCANCEL or kAstroPrintButton.
int RunAstroDataDialog(platform::Window* owner, const AstroDataLines& lines);

// The dialog for `lines`, run modally.
void ShowAstroData(platform::Window* owner, const AstroDataLines& lines);

}  // namespace infowindows
