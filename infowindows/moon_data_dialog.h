// The "Moon Data" dialog: the Moon at the moment it opens, its lines in
// centred statics and its disk drawn below them, lit on the side its
// bright limb points to.
#pragma once

#include "infowindows/moon_data.h"
#include "infowindows/moon_picture.h"

namespace platform {
class DeviceContext;
class Window;
}

namespace infowindows {

inline constexpr const char* kMoonDataTemplate = "BORDLGDIALOG";

void RegisterMoonDataTemplate();

// The disk with the black pen and its brush, then the terminator: a move
// to its first point, lines to the others, and a flood fill from its fill
// point up to black; all moved by `shift`.
void DrawMoonPicture(platform::DeviceContext& dc, const MoonPicture& picture,
                     PicturePoint shift = {});

// Runs the dialog modally with `data` (computed when it opens); returns
// the id that ended it.
int RunMoonDataDialog(platform::Window* owner, const MoonData& data);

}  // namespace infowindows
