#include "mainwindow/toolbar_objects.h"

#include "platform/pictures_qt.h"

namespace mainwindow {
namespace {

constexpr platform::COLORREF kShadowGray = platform::RGB(128, 128, 128);

ToolbarObjects MakeToolbarObjects() {
  ToolbarObjects objects{
      .grayingBrush = nullptr,
      .grayPen = platform::CreatePen(platform::PS_SOLID, 1, kShadowGray),
      .lightGrayBrush = platform::StockBrush(platform::LTGRAY_BRUSH),
      .whitePen = platform::StockPen(platform::WHITE_PEN),
      .blackPen = platform::StockPen(platform::BLACK_PEN),
  };
  // The brush keeps its own copy of the pattern; the bitmap goes at once.
  if (const auto bitmap = platform::LoadBitmap("GrayingBitmap")) {
    objects.grayingBrush = platform::CreatePatternBrush(*bitmap);
  }
  return objects;
}

}  // namespace

ToolbarObjects& SharedToolbarObjects() {
  static ToolbarObjects objects = MakeToolbarObjects();
  return objects;
}

}  // namespace mainwindow
