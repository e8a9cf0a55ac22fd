// The drawing objects every toolbar shares, made at the first use and kept
// until the program ends.
#pragma once

#include <memory>

#include "platform/gdi_objects.h"

namespace mainwindow {

struct ToolbarObjects {
  // The pattern brush from "GrayingBitmap" that grays a picture; nullptr
  // when the program carries no such picture.
  std::unique_ptr<platform::Brush> grayingBrush;
  std::unique_ptr<platform::Pen> grayPen;  // the shadow lines
  platform::Brush* lightGrayBrush;         // a button's face
  platform::Pen* whitePen;                 // the highlight lines
  platform::Pen* blackPen;                 // a button's border
};

ToolbarObjects& SharedToolbarObjects();

}  // namespace mainwindow
