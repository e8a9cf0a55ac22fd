// Pictures of the program's resources as bitmaps, icons and cursors.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <memory>
#include <string_view>

#include "gdi_objects.h"

namespace platform {

struct Icon {
  QIcon icon;
  QImage image;
};

struct Cursor {
  QCursor cursor;
};

// An icon showing `image`, for pictures that change while the program runs
// (the moon icon, a window's painted icon). It draws the image at whatever
// size is asked for and keeps nothing else: an icon made from a pixmap
// would leave a scaled copy in Qt's pixmap cache each time it is replaced.
QIcon IconOfImage(const QImage& image);

// A painted icon as a panel shows it: the background (the colour of its
// corners, as far as it reaches from them) transparent, except where it
// borders the picture, so that a picture's outline drawn in that colour
// stays.
QImage WithClearBackground(const QImage& image);

// A new bitmap of the picture `name`; nullptr when there is none.
std::unique_ptr<Bitmap> LoadBitmap(std::string_view name);

// The icon or cursor `name`, loaded once and kept for the program's run;
// nullptr when there is none. A cursor's hot spot comes from its XPM header.
const Icon* LoadIcon(std::string_view name);
const Cursor* LoadCursor(std::string_view name);

// From now on the icon `name` shows as the icon theme's `themeName` where
// the theme has one (the picture itself stays what dialogs draw). Call
// before the icon is first loaded.
void UseThemeIcon(std::string_view name, std::string_view themeName);

// The standard arrow.
const Cursor* ArrowCursor();

}  // namespace platform
