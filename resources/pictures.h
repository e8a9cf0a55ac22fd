// The pictures compiled into the program (resources/pictures/*.xpm): the
// toolbar bitmaps under their integer ids as decimal text ("500" to "510"),
// "GRAYINGBITMAP", the icons "icon_1" and "icon_1_16", the cursor
// "CURSOR_1", the pictures of the OK, Cancel and Help push buttons and the
// moon-phases window's four phase pictures "BITMAP_1" to "BITMAP_4".
#pragma once

namespace resources {

// Registers them with the platform, so that LoadBitmap, LoadIcon and
// LoadCursor find them. Called once at start, before any window is made;
// calling it again changes nothing.
void RegisterPictures();

}  // namespace resources
