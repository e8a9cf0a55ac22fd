/*
 * Builds the world zones dialog in memory and runs it. The offsets are worked out once, while the
 * template is made, so they stay as they were at that instant while the dialog is open. Sizes are
 * derived from the column constants and the longest column, and the rows of each column are then
 * laid out from top to bottom as static texts inside a frame.
 */
#include "location/world_zones_dialog.h"

#include <algorithm>

#include "location/world_zones.h"
#include "location/world_zones_at.h"
#include "platform/dialog.h"
#include "platform/styles.h"

namespace location {

namespace {

using K = platform::ControlKind;

// Column geometry in dialog units.
constexpr int kColumnLeft = 5, kColumnWidth = 98, kColumnGap = 3;
constexpr int kColumnTop = 5;
constexpr int kHeadingHeight = 12;  // the headings and the line under them
constexpr int kRowHeight = 8;
// The zone column inside a frame; the 26 units right of it hold the
// widest offset text, a quarter hour's "+05.75".
constexpr int kZoneX = 68;
constexpr int kIndent = 6;  // a city under its heading

// The template of the table at `utc`; the rows' texts are made for that
// instant, so each showing has its own.
platform::DialogTemplate WorldZonesTemplate(platform::UtcSeconds utc) {
  using platform::ControlOf;
  // The longest column sets one height for all four frames: 18 rows give 12 + 18 * 8 + 4 = 160
  // units.
  std::size_t rows = 0;
  for (int c = 0; c < kWorldZoneColumns; ++c) rows = std::max(rows, WorldZoneColumn(c).size());
  const int frameHeight = kHeadingHeight + static_cast<int>(rows) * kRowHeight + 4;
  const int footerY = kColumnTop + frameHeight + 5;
  // With 18 rows the dialog is 10 + 392 + 9 = 411 units wide and 170 + 10 + 24 + 5 = 209 high.
  platform::DialogTemplate t = platform::ModalDialogTemplate(
      kWorldZonesTemplate, "World Time Zones",
      2 * kColumnLeft + kWorldZoneColumns * kColumnWidth + (kWorldZoneColumns - 1) * kColumnGap,
      footerY + 10 + 24 + 5);
  for (int c = 0; c < kWorldZoneColumns; ++c) {
    // The columns start at 5, 106, 207 and 308; the last ends at 406, which leaves the same margin
    // of 5 on the right.
    const int x = kColumnLeft + c * (kColumnWidth + kColumnGap);
    t.controls.push_back(ControlOf(-1, K::kStatic, "", x, kColumnTop, kColumnWidth, frameHeight,
                                   platform::SS_BLACKFRAME));
    t.controls.push_back(
        ControlOf(-1, K::kStatic, " Country", x + 2, kColumnTop + 2, kZoneX - 4, 8, platform::SS_LEFT));
    t.controls.push_back(ControlOf(-1, K::kStatic, " Zone", x + kZoneX, kColumnTop + 2,
                                   kColumnWidth - kZoneX - 2, 8, platform::SS_LEFT));
    t.controls.push_back(ControlOf(-1, K::kStatic, "", x + 1, kColumnTop + kHeadingHeight - 2,
                                   kColumnWidth - 2, 1, platform::SS_BLACKRECT));
    int y = kColumnTop + kHeadingHeight;
    for (const ShownWorldZoneRow& row : WorldZoneRowsAt(WorldZoneColumn(c), utc)) {
      const int nameX = x + 4 + (row.indented ? kIndent : 0);
      // The width shrinks by the indent, so a name ends where the zone column begins: 64 units for
      // a country, 58 for a city. SS_NOPREFIX shows an ampersand as it is.
      t.controls.push_back(ControlOf(-1, K::kStatic, row.name, nameX, y, x + kZoneX - nameX, 8,
                                     platform::SS_LEFTNOWORDWRAP | platform::SS_NOPREFIX));
      if (!row.zone.empty()) {
        t.controls.push_back(ControlOf(-1, K::kStatic, row.zone, x + kZoneX + 2, y,
                                       kColumnWidth - kZoneX - 4, 8, platform::SS_LEFT));
      }
      // Advances for blank offsets too, which keeps each offset level with its name.
      y += kRowHeight;
    }
  }
  t.controls.push_back(ControlOf(
      -1, K::kStatic, "All time zones are shown in hours relative to Greenwich Mean Time (GMT).",
      kColumnLeft, footerY, t.cx - 2 * kColumnLeft, 8, platform::SS_CENTER));
  t.controls.push_back(ControlOf(platform::IDOK, K::kPictureButton, "OK", (t.cx - 36) / 2,
                                 footerY + 10, 36, 24,
                                 platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP));
  return t;
}

}  // namespace

void ShowWorldZones(platform::Window* owner, platform::UtcSeconds utc) {
  platform::Dialog dialog(owner, WorldZonesTemplate(utc));
  dialog.Execute();
}

}  // namespace location
