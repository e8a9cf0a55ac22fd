// A device context: drawing in pixel coordinates with the selected pen,
// brush and font, in the manner of the old display (see raster_shapes.h
// for which pixels each call touches). Antialiasing is off.
//
// It draws on a surface: a window's persistent back buffer (GetDC,
// BeginPaint), a bitmap selected into a memory context
// (CreateCompatibleDC), or a printer page.
#pragma once

#include <QRegion>
#include <functional>
#include <memory>
#include <string_view>

#include "gdi_objects.h"
#include "raster_op.h"
#include "raster_shapes.h"
#include "types.h"

class QImage;
class QPainter;
class QPaintDevice;

namespace platform {

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

struct TextMetrics {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
};

// Where a context draws: an image it may read back, or a device it can
// only paint on through a painter that lives as long as the context.
struct Surface {
  QImage* image = nullptr;
  QPainter* painter = nullptr;
  // Told the device rectangle of every change (a window shows it).
  std::function<void(const QRect&)> changed;
};

class DeviceContext {
 public:
  explicit DeviceContext(Surface surface);
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Selects a pen, brush, font or (into a memory context) bitmap and
  // returns the object it replaces; nullptr when the object does not fit.
  // The context keeps a copy of a pen, brush or font, so deleting one that
  // is still selected is harmless; a selected bitmap must outlive its
  // selection.
  GdiObject* SelectObject(GdiObject* object);

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return textColor_; }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return bkColor_; }
  int SetBkMode(int mode);
  int GetBkMode() const { return bkMode_; }

  // Returns the previous current position.
  POINT MoveTo(int x, int y);
  POINT GetCurrentPosition() const { return position_; }
  bool LineTo(int x, int y);
  bool Polyline(const POINT* points, int count);
  bool Rectangle(int left, int top, int right, int bottom);
  bool Ellipse(int left, int top, int right, int bottom);
  bool Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
  // Fills with the brush from (x, y) outwards up to pixels of `border`.
  // False when (x, y) is already the border colour, lies outside, or the
  // surface cannot be read back.
  bool FloodFill(int x, int y, COLORREF border);
  int FillRect(const RECT& rect, const Brush* brush);

  // Text with its cell's top-left corner at (x, y); OPAQUE mode first
  // fills the cell with the background colour.
  bool TextOut(int x, int y, std::string_view ansi);
  SIZE GetTextExtent(std::string_view ansi) const;
  TextMetrics GetTextMetrics() const;

  // Copies (or combines, by `op`) a block of `source` (pattern-only
  // operations take no source) into this context at (x, y). Operations
  // other than SRCCOPY need a surface that can be read back.
  bool BitBlt(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
              int sourceY, RasterOp op);

  COLORREF GetPixel(int x, int y) const;
  COLORREF SetPixel(int x, int y, COLORREF color);

  // Limits drawing to `region` (device coordinates); an empty region
  // lifts the limit.
  void SetClipRegion(const QRegion& region) { clip_ = region; }

  // The image drawn on (the selected bitmap of a memory context); nullptr
  // for a printer.
  QImage* Image() const;
  const Surface& GetSurface() const { return surface_; }
  bool IsMemory() const { return memory_ != nullptr; }

 private:
  friend std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* dc);
  struct MemoryState;

  template <typename Draw>
  void Paint(const QRect& bounds, Draw draw);
  void DrawShape(const ShapePixels& pixels, const QRect& bounds);
  void DrawPixels(const std::vector<POINT>& pixels, COLORREF color);
  bool Readable(int x, int y) const;
  QPaintDevice* Device() const;

  Surface surface_;
  std::unique_ptr<MemoryState> memory_;
  QRegion clip_;
  Pen pen_;
  Brush brush_;
  Font font_;
  GdiObject* penObject_;
  GdiObject* brushObject_;
  GdiObject* fontObject_;
  COLORREF textColor_ = RGB(0, 0, 0);
  COLORREF bkColor_ = RGB(255, 255, 255);
  int bkMode_ = OPAQUE;
  POINT position_;
};

// A memory context like `dc` (or the screen's for nullptr), holding a
// 1 x 1 white bitmap until one is selected into it.
std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* dc);

}  // namespace platform
