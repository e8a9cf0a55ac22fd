// The pictures compiled into the program (resources/pictures/*.xpm): the
// toolbar bitmaps under their integer ids as decimal text ("500" to "510"),
// "GRAYINGBITMAP", the icons "icon_1" and "icon_1_16", the cursor
// "CURSOR_1" and the pictures of the OK, Cancel and Help push buttons.
#pragma once

namespace resources {

// Registers them with the platform, so that LoadBitmap, LoadIcon and
// LoadCursor find them. Called once at start, before any window is made;
// calling it again changes nothing.
void RegisterPictures();

}  // namespace resources
