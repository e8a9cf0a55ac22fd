/*
 * Shows finished Moon data in a modal dialog and paints the Moon between two of its text lines.
 * The template fixes the controls, the dialog object fills the statics once at setup, and each
 * paint hands the prepared picture to the drawing routine with a freshly measured shift. Nothing
 * astronomical is worked out here, so the dialog stays at the moment its data was made for.
 */
#include "infowindows/moon_data_dialog.h"

#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "platform/styles.h"

namespace infowindows {

namespace {

using K = platform::ControlKind;

// A static's text is cut to this many characters (and a terminating zero).
constexpr std::size_t kLineLength = 80;
constexpr int kLineX = 3, kLineWidth = 187, kLineHeight = 8;
// This must stay the colour of the pen that draws the disk and the terminator, because the flood
// fill stops only at this colour.
constexpr platform::COLORREF kTerminatorBorder = platform::RGB(0, 0, 0);
// The lines the picture stands between.
constexpr int kLineAbovePicture = 1008, kLineBelowPicture = 1004;

platform::ControlTemplate Line(int id, const char* text, int y) {
  return platform::ControlOf(id, K::kStatic, text, kLineX, y, kLineWidth, kLineHeight,
                             platform::SS_CENTER | platform::SS_NOPREFIX);
}

platform::DialogTemplate MoonDataTemplate() {
  platform::DialogTemplate t = platform::ModalDialogTemplate(kMoonDataTemplate, "Moon Data", 192, 195);
  t.x = 41;
  t.y = 18;
  // The order matters, as the two hidden controls are picked by position below: index 4 is the
  // frame and index 9 the Cancel button. A control added before them shifts both indexes.
  t.controls = {
      Line(1001, "Date and Time", 6),
      Line(1002, "City", 17),
      Line(1003, "Latitude and Longitude", 28),
      Line(1008, "Moonrise and Moonset", 40),
      platform::ControlOf(-1, K::kStatic, "", 67, 56, 58, 62, platform::SS_WHITEFRAME),
      Line(1004, "Azimuth, Altitude", 126),
      Line(1005, "Illuminated Fraction", 137),
      Line(1006, "Angle of Limb", 148),
      Line(1007, "Next phase", 157),
      platform::ControlOf(platform::IDCANCEL, K::kPictureButton, "Button", 4, 166, 36, 24,
                          platform::BS_PUSHBUTTON),
      platform::ControlOf(platform::IDOK, K::kPictureButton, "Button", 78, 164, 36, 24,
                          platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
  };
  // The frame and the Cancel button are in the template but never shown.
  t.controls[4].visible = false;
  t.controls[9].visible = false;
  return t;
}

// The lines go into the statics when the dialog opens; the picture is
// drawn over the dialog's background at every paint.
class MoonDataDialog final : public platform::Dialog {
 public:
  // The data is copied and the picture worked out once here, so repainting never recalculates the
  // terminator and the caller's data need not stay unchanged.
  MoonDataDialog(platform::Window* owner, const MoonData& data)
      : Dialog(owner, kMoonDataTemplate), data_(data), picture_(MoonPictureFor(data.State)) {}

  void SetupWindow() override {
    Dialog::SetupWindow();
    // All eight statics are written, including 1007 and 1008, whose empty lines replace the
    // template's placeholder texts. A longer line keeps its first 79 characters.
    for (int i = 0; i < kMoonDataLineCount; ++i)
      platform::SetDlgItemText(this, kMoonDataFirstId + i,
                               data_.Lines[static_cast<std::size_t>(i)].substr(0, kLineLength - 1));
  }
  // The picture stands in the middle of the dialog's width, halfway
  // between the line above it and the line below.
  void Paint(platform::DeviceContext& dc, bool, const platform::RECT&) override {
    // The position is measured at every paint from the controls as they stand, not from the
    // template's numbers, which are in dialog units. With the upper line ending at 100 and the
    // lower one starting at 260, the disk is centred on y 180.
    platform::RECT client{};
    platform::GetClientRect(this, &client);
    const platform::RECT above = ItemRect(kLineAbovePicture), below = ItemRect(kLineBelowPicture);
    DrawMoonPicture(dc, picture_, MoonPictureShift(client.Width(), above.bottom, below.top));
  }

 private:
  // Where control `id` stands in the dialog's client area.
  platform::RECT ItemRect(int id) {
    // The window rectangle comes in screen coordinates, so both corners are converted before it
    // can be used for drawing.
    platform::RECT screen{};
    platform::GetWindowRect(platform::GetDlgItem(this, id), &screen);
    platform::POINT topLeft{screen.left, screen.top}, bottomRight{screen.right, screen.bottom};
    platform::ScreenToClient(this, &topLeft);
    platform::ScreenToClient(this, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }

  MoonData data_;
  MoonPicture picture_;
};

platform::Brush* BrushOf(PictureBrush brush) {
  return platform::StockBrush(brush == PictureBrush::kWhite ? platform::WHITE_BRUSH
                                                            : platform::GRAY_BRUSH);
}

}  // namespace

void RegisterMoonDataTemplate() { platform::RegisterDialogTemplate(MoonDataTemplate()); }

// The order of drawing counts: the ellipse first lays down a black outline and one colour, the
// terminator then divides the disk, and the fill recolours the part holding the fill point. A gap
// in either black line would let the fill run out into the rest.
void DrawMoonPicture(platform::DeviceContext& dc, const MoonPicture& picture, PicturePoint shift) {
  const int dx = shift.X, dy = shift.Y;
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  platform::GdiObject* oldBrush =
      dc.SelectObject(BrushOf(picture.DiskBrush));
  dc.Ellipse(kMoonDiskLeft + dx, kMoonDiskTop + dy, kMoonDiskRight + dx, kMoonDiskBottom + dy);
  // There is no terminator when the Moon is nearly new or full: 99.2 per cent rounds to 99, 49
  // away from half, and leaves a disk of one colour, while 98.4 still gets its curve.
  if (picture.Terminator) {
    const TerminatorPath& path = *picture.Terminator;
    dc.MoveTo(path.Points[0].X + dx, path.Points[0].Y + dy);
    for (std::size_t i = 1; i < path.Points.size(); ++i) {
      dc.LineTo(path.Points[i].X + dx, path.Points[i].Y + dy);
    }
    // The brush this replaces is the disk's, so it is not kept; oldBrush still holds the one to
    // put back at the end.
    dc.SelectObject(BrushOf(path.FillBrush));
    dc.FloodFill(path.FillPoint.X + dx, path.FillPoint.Y + dy, kTerminatorBorder);
  }
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

int RunMoonDataDialog(platform::Window* owner, const MoonData& data) {
  // The template is registered on first use only, and before the dialog that names it is
  // constructed.
  if (platform::FindDialogTemplate(kMoonDataTemplate) == nullptr) RegisterMoonDataTemplate();
  MoonDataDialog dialog(owner, data);
  dialog.CopyLinesOnCtrlC();
  return dialog.Execute();
}

}  // namespace infowindows
