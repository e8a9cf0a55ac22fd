#include "resources/pictures.h"

#include "platform/pictures.h"

namespace resources {
namespace {

#include "pictures/BITMAP_1.xpm"
#include "pictures/BITMAP_2.xpm"
#include "pictures/BITMAP_3.xpm"
#include "pictures/BITMAP_4.xpm"
#include "pictures/CURSOR_1.xpm"
#include "pictures/GRAYINGBITMAP.xpm"
#include "pictures/bitmap_500.xpm"
#include "pictures/bitmap_501.xpm"
#include "pictures/bitmap_502.xpm"
#include "pictures/bitmap_503.xpm"
#include "pictures/bitmap_504.xpm"
#include "pictures/bitmap_505.xpm"
#include "pictures/bitmap_506.xpm"
#include "pictures/bitmap_507.xpm"
#include "pictures/bitmap_508.xpm"
#include "pictures/bitmap_509.xpm"
#include "pictures/bitmap_510.xpm"
#include "pictures/button_cancel.xpm"
#include "pictures/button_help.xpm"
#include "pictures/button_ok.xpm"
#include "pictures/icon_1.xpm"
#include "pictures/icon_1_16.xpm"
#include "pictures/icon_10.xpm"
#include "pictures/icon_4.xpm"
#include "pictures/icon_5.xpm"
#include "pictures/icon_6.xpm"
#include "pictures/icon_7.xpm"
#include "pictures/icon_8.xpm"
#include "pictures/icon_9.xpm"

struct NamedPicture {
  const char* name;
  platform::XpmData xpm;
};

constexpr NamedPicture kPictures[] = {
    {"500", bitmap_500},  // help: blue question mark
    {"501", bitmap_501},  // moon phases: crescent moon
    {"502", bitmap_502},  // events: calendar page "16"
    {"503", bitmap_503},  // on this day: open book
    {"504", bitmap_504},  // reports: printer
    {"505", bitmap_505},  // astronomical data: night sky with stars
    {"506", bitmap_506},  // world time zones: clock face
    {"507", bitmap_507},  // system information: letter "i"
    {"508", bitmap_508},  // preferences: list with red, green and blue bullets
    {"509", bitmap_509},  // position on Earth: globe
    {"510", bitmap_510},  // context help: arrow pointer with question mark
    {"GRAYINGBITMAP", GRAYINGBITMAP},
    {"icon_1", icon_1},
    {"icon_1_16", icon_1_16},
    // The groups of the system information.
    {"icon_4", icon_4},    // hardware: a computer
    {"icon_5", icon_5},    // drives: a disk drive
    {"icon_6", icon_6},    // operating systems: a terminal
    {"icon_7", icon_7},    // memory: a chip marked 386
    {"icon_8", icon_8},    // the desktop session: two windows
    {"icon_9", icon_9},    // printer (16 x 16)
    {"icon_10", icon_10},  // video card: a monitor (16 x 16)
    {"1012", icon_9},      // the Print button of the astronomical data: the printer
    {"CURSOR_1", CURSOR_1},
    {"button_ok", button_ok},
    {"button_cancel", button_cancel},
    {"button_help", button_help},
    {"BITMAP_1", BITMAP_1},  // moon phases window: first quarter
    {"BITMAP_2", BITMAP_2},  // last quarter
    {"BITMAP_3", BITMAP_3},  // full moon
    {"BITMAP_4", BITMAP_4},  // new moon
};

}  // namespace

void RegisterPictures() {
  for (const NamedPicture& picture : kPictures) platform::RegisterPicture(picture.name, picture.xpm);
}

}  // namespace resources
