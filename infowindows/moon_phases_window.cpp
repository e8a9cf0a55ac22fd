/*
 * Draws the month's moon phases as white text and small pictures on black, and offers the same
 * rows as lines of text. Each drawing asks the view function for fresh contents, stores them, sets
 * the caption and paints. The listed lines come from that stored copy, so they match what was last
 * painted and not a newer state.
 */
#include "infowindows/moon_phases_window.h"

#include "calendar/calendar_fonts.h"
#include "platform/pictures_qt.h"
#include "platform/raster_op.h"

namespace infowindows {

namespace {

using platform::RGB;

constexpr const char* kPictureNames[4] = {"BITMAP_1", "BITMAP_2", "BITMAP_3", "BITMAP_4"};

// The black field, drawn larger than the client area.
constexpr platform::RECT kField{0, 0, 290, 149};
// The separator lines under the first four rows, wider than the window.
constexpr int kSeparatorCount = 4;
constexpr int kSeparatorRight = 291;

}  // namespace

// Each bitmap takes the slot of its name in kPictureNames; Of depends on the two arrays having the
// same order.
PhasePictures::PhasePictures() {
  for (std::size_t i = 0; i < bitmaps_.size(); ++i) bitmaps_[i] = platform::LoadBitmap(kPictureNames[i]);
}

platform::Bitmap* PhasePictures::Of(const std::string& name) const {
  for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
    if (name == kPictureNames[i]) return bitmaps_[i].get();
  }
  return nullptr;
}

void DrawMoonPhases(platform::DeviceContext& dc, const MoonPhasesView& view,
                    const PhasePictures& pictures) {
  platform::GdiObject* oldBrush = dc.SelectObject(platform::StockBrush(platform::BLACK_BRUSH));
  dc.Rectangle(kField.left, kField.top, kField.right, kField.bottom);
  dc.SelectObject(oldBrush);
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::WHITE_PEN));
  // The font belongs to this function, so the old font has to be selected back before the function
  // returns and destroys it.
  auto font = calendar::MakeHelvFont12();
  platform::GdiObject* oldFont = dc.SelectObject(font.get());
  dc.SetBkColor(RGB(0, 0, 0));
  dc.SetTextColor(RGB(255, 255, 255));
  for (const MoonPhaseRow& row : view.Rows) {
    dc.TextOut(row.LabelX, row.TextY, row.Label);
    // A row whose picture name is unknown still gets its texts, only without a picture.
    if (platform::Bitmap* picture = pictures.Of(row.Picture)) {
      auto memory = platform::CreateCompatibleDC(&dc);
      memory->SelectObject(picture);
      dc.BitBlt(kPhasePictureX, row.PictureY, kPhasePictureSide, kPhasePictureSide, memory.get(),
                0, 0, platform::SRCCOPY);
    }
    dc.TextOut(row.DateX, row.TextY, row.DateText);
  }
  // Each line takes the last pixel row of a 22-pixel band, so the next band starts clear at 22,
  // 44, 66 or 88.
  for (int i = 1; i <= kSeparatorCount; ++i) {
    dc.MoveTo(0, kMoonPhaseRowHeight * i - 1);
    dc.LineTo(kSeparatorRight, kMoonPhaseRowHeight * i - 1);
  }
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}

// The view function is kept and runs later, at drawing time, so whatever it refers to must live as
// long as the window.
MoonPhasesWindow::MoonPhasesWindow(platform::Window* owner, Hooks hooks,
                                   std::function<MoonPhasesView()> view, int x, int y)
    : calendar::CompanionWindow(owner, std::move(hooks), x, y, kMoonPhasesWindowWidth,
                                kMoonPhasesWindowHeight),
      view_(std::move(view)) {}

void MoonPhasesWindow::Draw(platform::DeviceContext& dc) {
  // With no view function set, the caption is emptied and only the black field and separators are
  // drawn.
  drawn_ = view_ ? view_() : MoonPhasesView{};
  platform::SetWindowText(this, drawn_.Caption);
  DrawMoonPhases(dc, drawn_, pictures_);
}

// Before the first drawing there are no rows, and the list is empty. A row with its top at 22 gets
// the rectangle from y 22 to 44, across the full width of the field.
std::vector<calendar::CompanionWindow::ListedLine> MoonPhasesWindow::ListedLines() const {
  std::vector<ListedLine> lines;
  for (const MoonPhaseRow& row : drawn_.Rows) {
    lines.push_back({calendar::SpokenLine(row.Label + " " + row.DateText),
                     {0, row.Top, kField.right, row.Top + kMoonPhaseRowHeight}});
  }
  return lines;
}

}  // namespace infowindows
