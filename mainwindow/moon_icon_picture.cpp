#include "mainwindow/moon_icon_picture.h"

#include "platform/device_context.h"
#include "platform/gdi_objects.h"

namespace mainwindow {

void DrawMoonIcon(platform::DeviceContext& dc, const MoonIconPlan& plan) {
  // The icon: a black square with the disc inside it, the disc's dark half
  // on the side the plan says, and the overlay that shapes the lit part.
  constexpr int kIconSide = 37;
  constexpr int kDiscLeft = 3, kDiscTop = 3, kDiscRight = 34, kDiscBottom = 34;
  constexpr int kDiscCentreX = (kDiscLeft + kDiscRight + 1) / 2;  // 18
  // The terminator ellipse and the centre line stay inside the disc's rim.
  constexpr int kTerminatorTop = kDiscTop + 2, kTerminatorBottom = kDiscBottom - 1;
  constexpr int kCentreLineTop = kDiscTop + 1, kCentreLineBottom = kDiscBottom - 1;
  platform::GdiObject* oldBrush = dc.SelectObject(platform::StockBrush(platform::BLACK_BRUSH));
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::NULL_PEN));
  dc.Rectangle(0, 0, kIconSide, kIconSide);
  dc.SelectObject(platform::StockBrush(platform::WHITE_BRUSH));
  dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  dc.Ellipse(kDiscLeft, kDiscTop, kDiscRight, kDiscBottom);
  dc.SelectObject(platform::StockBrush(platform::GRAY_BRUSH));
  // The pie runs counter-clockwise from its first point to its second.
  if (plan.Waxing) {
    dc.Pie(kDiscLeft, kDiscTop, kDiscRight, kDiscBottom, kDiscCentreX, kDiscTop, kDiscCentreX,
           kDiscBottom);
  } else {
    dc.Pie(kDiscLeft, kDiscTop, kDiscRight, kDiscBottom, kDiscCentreX, kDiscBottom, kDiscCentreX,
           kDiscTop);
  }
  dc.SelectObject(platform::StockPen(platform::NULL_PEN));
  dc.SelectObject(platform::StockBrush(plan.WhiteOverlay ? platform::WHITE_BRUSH
                                                         : platform::GRAY_BRUSH));
  switch (plan.Kind) {
    case MoonIconPlan::Overlay::kWholeDisc:
      dc.Ellipse(kDiscLeft, kDiscTop, kDiscRight, kDiscBottom);
      break;
    case MoonIconPlan::Overlay::kCentreLine:
      dc.SelectObject(platform::StockPen(platform::WHITE_PEN));
      dc.MoveTo(kDiscCentreX, kCentreLineTop);
      dc.LineTo(kDiscCentreX, kCentreLineBottom);
      break;
    case MoonIconPlan::Overlay::kTerminator:
      dc.Ellipse(kDiscLeft + plan.Inset, kTerminatorTop, kDiscRight - plan.Inset,
                 kTerminatorBottom);
      break;
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

}  // namespace mainwindow
