/*
 * Draws lines, shapes, text and pixel blocks through Qt, either on an image or through a painter
 * lent by the surface. A drawing call works out the pixels it touches and hands a lambda to Paint,
 * which picks the target, applies the clip and reports the changed rectangle. Raster operations
 * other than SRCCOPY write the image directly and report by themselves. Image() decides the
 * target, and a memory context's selected bitmap comes before the surface. Calls that depend on
 * old pixels test them with Readable, so they fail on a surface that has only a painter.
 */
#include "device_context.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "qt_text.h"

namespace platform {
namespace {

QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

QRgb ToQRgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

COLORREF ToColorRef(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QBrush ToQBrush(const Brush& brush) {
  if (brush.style == BS_PATTERN && !brush.pattern.isNull()) return QBrush(brush.pattern);
  return QBrush(ToQColor(brush.color));
}

// The pattern pixel of `brush` at device point (x, y).
QRgb PatternAt(const Brush& brush, int x, int y) {
  if (brush.style == BS_PATTERN && !brush.pattern.isNull()) {
    const int w = brush.pattern.width();
    const int h = brush.pattern.height();
    // In C++ the remainder of a negative number is not positive, so w is added and the remainder
    // taken again: with w = 8, x = -3 gives -3, then 5. The pattern is anchored at the device
    // origin, so neighbouring blocks join without a seam.
    return brush.pattern.pixel(((x % w) + w) % w, ((y % h) + h) % h);
  }
  return ToQRgb(brush.color);
}

QRect Bounds(const std::vector<POINT>& points) {
  QRect bounds;
  // Uniting with a null QRect yields the other rectangle, so the start value does not pull (0, 0)
  // into the bounds.
  for (const POINT& p : points) bounds |= QRect(p.x, p.y, 1, 1);
  return bounds;
}

// Takes the corners in either order, right and bottom exclusive. QRect's two-point form includes
// its second point, hence the -1: left 10 and right 4 cover columns 4 to 9.
QRect BoxOf(int left, int top, int right, int bottom) {
  return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
               QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

}  // namespace

// A memory context draws on its selected bitmap, or on its own 1 x 1
// bitmap while none is selected.
struct DeviceContext::MemoryState {
  Bitmap initial{QImage(1, 1, QImage::Format_RGB32)};
  // Points into this same object, so a MemoryState must not be copied or moved; the context holds
  // it by unique_ptr, which keeps its address fixed.
  Bitmap* selected = &initial;
};

// The copies and the object pointers start from the same stock objects, so the first SelectObject
// of a pen, brush or font returns a stock object that can be selected back.
DeviceContext::DeviceContext(Surface surface)
    : surface_(std::move(surface)),
      pen_(*StockPen(BLACK_PEN)),
      brush_(*StockBrush(WHITE_BRUSH)),
      font_(*StockFont(SYSTEM_FONT)),
      penObject_(StockPen(BLACK_PEN)),
      brushObject_(StockBrush(WHITE_BRUSH)),
      fontObject_(StockFont(SYSTEM_FONT)) {}

// Defined here because unique_ptr can only delete MemoryState where that type is complete.
DeviceContext::~DeviceContext() = default;

QImage* DeviceContext::Image() const {
  return memory_ != nullptr ? &memory_->selected->image : surface_.image;
}

// Text is measured against this device, so the metrics follow the resolution of the surface that
// is drawn on.
QPaintDevice* DeviceContext::Device() const {
  if (QImage* image = Image()) return image;
  return surface_.painter != nullptr ? surface_.painter->device() : nullptr;
}

template <typename Draw>
void DeviceContext::Paint(const QRect& bounds, Draw draw) {
  const auto prepare = [this](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // An empty region means no limit here, while Qt would clip everything away, so it is not
    // passed on.
    if (!clip_.isEmpty()) painter.setClipRegion(clip_);
  };
  if (QImage* image = Image()) {
    // This painter ends with the block, before `changed` is called, so the listener finds the
    // finished pixels.
    QPainter painter(image);
    prepare(painter);
    draw(painter);
  } else if (surface_.painter != nullptr) {
    // The painter belongs to the surface and outlives this call; save and restore keep the pen,
    // font, hints and clip set here from leaking into later drawing.
    surface_.painter->save();
    prepare(*surface_.painter);
    draw(*surface_.painter);
    surface_.painter->restore();
  } else {
    return;
  }
  // `bounds` is reported as given, without cutting it to the clip. Memory contexts report nothing.
  if (surface_.changed && memory_ == nullptr) surface_.changed(bounds);
}

GdiObject* DeviceContext::SelectObject(GdiObject* object) {
  if (object == nullptr) return nullptr;
  GdiObject* previous = nullptr;
  switch (object->kind()) {
    case GdiObject::Kind::kPen:
      pen_ = *static_cast<Pen*>(object);
      previous = std::exchange(penObject_, object);
      break;
    case GdiObject::Kind::kBrush:
      brush_ = *static_cast<Brush*>(object);
      previous = std::exchange(brushObject_, object);
      break;
    case GdiObject::Kind::kFont:
      font_ = *static_cast<Font*>(object);
      previous = std::exchange(fontObject_, object);
      break;
    case GdiObject::Kind::kBitmap:
      if (memory_ == nullptr) return nullptr;
      // A bitmap is kept by pointer, so drawing changes the caller's own object. The first
      // selection returns the context's internal 1 x 1 bitmap, which is valid only as long as the
      // context.
      previous = std::exchange(memory_->selected, static_cast<Bitmap*>(object));
      break;
  }
  return previous;
}

COLORREF DeviceContext::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }

COLORREF DeviceContext::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }

int DeviceContext::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }

POINT DeviceContext::MoveTo(int x, int y) { return std::exchange(position_, POINT{x, y}); }

void DeviceContext::DrawPixels(const std::vector<POINT>& pixels, COLORREF color) {
  // Returning here also avoids reporting a change with an empty rectangle.
  if (pixels.empty()) return;
  Paint(Bounds(pixels), [&](QPainter& painter) {
    painter.setPen(QPen(ToQColor(color), 1));
    for (const POINT& p : pixels) painter.drawPoint(p.x, p.y);
  });
}

bool DeviceContext::LineTo(int x, int y) {
  // The position moves before the pen is looked at, so a null pen still advances it.
  const POINT from = std::exchange(position_, POINT{x, y});
  if (pen_.style == PS_NULL) return true;
  if (pen_.width <= 1) {
    DrawPixels(LinePixels(from, position_), pen_.color);
    return true;
  }
  // Grown by the full pen width on each side to take in the round caps: (2, 5) to (10, 5) with
  // width 3 reports columns -1 to 13 and rows 2 to 8.
  const QRect bounds = QRect(QPoint(from.x, from.y), QPoint(x, y)).normalized().adjusted(
      -pen_.width, -pen_.width, pen_.width, pen_.width);
  Paint(bounds, [&](QPainter& painter) {
    painter.setPen(QPen(ToQColor(pen_.color), pen_.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from.x, from.y, x, y);
  });
  return true;
}

bool DeviceContext::Polyline(const POINT* points, int count) {
  if (count < 2) return false;
  // LineTo moves the current position, which a polyline must leave as it was.
  const POINT saved = position_;
  MoveTo(points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
  position_ = saved;
  return true;
}

// The fill goes first so that the outline lies on top. Spans exclude x1: x0 = 3 and x1 = 7 fill
// columns 3 to 6. The pen's width already went into the outline list, so its points are drawn one
// pixel wide.
void DeviceContext::DrawShape(const ShapePixels& pixels, const QRect& bounds) {
  Paint(bounds, [&](QPainter& painter) {
    if (brush_.style != BS_NULL) {
      const QBrush fill = ToQBrush(brush_);
      for (const Span& span : pixels.fill) {
        painter.fillRect(QRect(span.x0, span.y, span.x1 - span.x0, 1), fill);
      }
    }
    painter.setPen(QPen(ToQColor(pen_.color), 1));
    for (const POINT& p : pixels.outline) painter.drawPoint(p.x, p.y);
  });
}

namespace {
// DrawShape does not look at the pen's style, so a null pen is passed to the shape functions as
// width 0.
int PenWidthOf(const Pen& pen) { return pen.style == PS_NULL ? 0 : pen.width; }
}  // namespace

bool DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  DrawShape(RectanglePixels({left, top, right, bottom}, PenWidthOf(pen_)),
            BoxOf(left, top, right, bottom));
  return true;
}

bool DeviceContext::Ellipse(int left, int top, int right, int bottom) {
  DrawShape(EllipsePixels({left, top, right, bottom}, PenWidthOf(pen_)),
            BoxOf(left, top, right, bottom));
  return true;
}

bool DeviceContext::Pie(int left, int top, int right, int bottom, int startX, int startY,
                        int endX, int endY) {
  // The start and end points only shape the pixel lists; the reported rectangle is that of the
  // whole ellipse.
  DrawShape(PiePixels({left, top, right, bottom}, {startX, startY}, {endX, endY},
                      PenWidthOf(pen_)),
            BoxOf(left, top, right, bottom));
  return true;
}

bool DeviceContext::Readable(int x, int y) const {
  const QImage* image = Image();
  return image != nullptr && image->valid(x, y) && (clip_.isEmpty() || clip_.contains(QPoint(x, y)));
}

// Searches row by row with an explicit stack, collects spans, and paints them only when the search
// is over.
bool DeviceContext::FloodFill(int x, int y, COLORREF border) {
  QImage* image = Image();
  // The mask drops the alpha byte, so only red, green and blue decide what is border.
  const QRgb stop = ToQRgb(border) & RGB_MASK;
  const auto fillable = [&](int px, int py) {
    return Readable(px, py) && (image->pixel(px, py) & RGB_MASK) != stop;
  };
  if (!fillable(x, y)) return false;
  // Since nothing is painted during the search, these flags alone stop a pixel from being visited
  // again; without them the loop would not end.
  std::vector<bool> seen(static_cast<size_t>(image->width()) * static_cast<size_t>(image->height()));
  const auto mark = [&](int px, int py) -> std::vector<bool>::reference {
    // One flag per pixel, row after row: in an image 100 wide, (5, 2) is flag 205. No range check
    // happens here, so `fillable` must come first in each test.
    return seen[static_cast<size_t>(py) * static_cast<size_t>(image->width()) + static_cast<size_t>(px)];
  };
  std::vector<Span> spans;
  std::vector<POINT> todo{{x, y}};
  while (!todo.empty()) {
    const POINT p = todo.back();
    todo.pop_back();
    if (!fillable(p.x, p.y) || mark(p.x, p.y)) continue;
    int left = p.x;
    int right = p.x;
    while (fillable(left - 1, p.y) && !mark(left - 1, p.y)) --left;
    while (fillable(right + 1, p.y) && !mark(right + 1, p.y)) ++right;
    // Both vertical neighbours of each pixel are pushed unchecked; border, outside and repeated
    // points are dropped when popped.
    for (int px = left; px <= right; ++px) {
      mark(px, p.y) = true;
      todo.push_back({px, p.y - 1});
      todo.push_back({px, p.y + 1});
    }
    // Stored with an exclusive end: left 4 and right 9 become 4 to 10, six pixels.
    spans.push_back({p.y, left, right + 1});
  }
  ShapePixels pixels;
  pixels.fill = std::move(spans);
  QRect bounds;
  for (const Span& span : pixels.fill) bounds |= QRect(span.x0, span.y, span.x1 - span.x0, 1);
  Paint(bounds, [&](QPainter& painter) {
    const QBrush fill = ToQBrush(brush_);
    for (const Span& span : pixels.fill) {
      painter.fillRect(QRect(span.x0, span.y, span.x1 - span.x0, 1), fill);
    }
  });
  return true;
}

int DeviceContext::FillRect(const RECT& rect, const Brush* brush) {
  if (brush == nullptr || brush->style == BS_NULL) return 0;
  const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  Paint(area, [&](QPainter& painter) { painter.fillRect(area, ToQBrush(*brush)); });
  return 1;
}

bool DeviceContext::TextOut(int x, int y, std::string_view ansi) {
  const QString text = ToQString(ansi);
  const QFontMetrics metrics(font_.qfont, Device());
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  Paint(cell, [&](QPainter& painter) {
    if (bkMode_ == OPAQUE) painter.fillRect(cell, ToQColor(bkColor_));
    painter.setFont(font_.qfont);
    painter.setPen(ToQColor(textColor_));
    // drawText wants the baseline, not the cell's top: y = 20 with an ascent of 11 draws at 31.
    painter.drawText(x, y + metrics.ascent(), text);
  });
  return true;
}

SIZE DeviceContext::GetTextExtent(std::string_view ansi) const {
  const QFontMetrics metrics(font_.qfont, Device());
  return SIZE{metrics.horizontalAdvance(ToQString(ansi)), metrics.height()};
}

TextMetrics DeviceContext::GetTextMetrics() const {
  const QFontMetrics metrics(font_.qfont, Device());
  TextMetrics tm;
  tm.tmHeight = metrics.height();
  tm.tmAscent = metrics.ascent();
  tm.tmDescent = metrics.descent();
  // The part of the cell above the font's nominal size: height 16 with pixel size 13 gives 3.
  tm.tmInternalLeading = std::max(0, metrics.height() - font_.qfont.pixelSize());
  tm.tmExternalLeading = std::max(0, metrics.leading());
  tm.tmAveCharWidth = metrics.averageCharWidth();
  tm.tmMaxCharWidth = metrics.maxWidth();
  return tm;
}

bool DeviceContext::BitBlt(int x, int y, int width, int height, const DeviceContext* source,
                           int sourceX, int sourceY, RasterOp op) {
  const QImage* from = source != nullptr ? source->Image() : nullptr;
  const QRect target(x, y, width, height);
  if (op == SRCCOPY) {
    if (from == nullptr) return false;
    Paint(target, [&](QPainter& painter) {
      // Source mode replaces the target's pixels instead of blending them by alpha.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(QPoint(x, y), *from, QRect(sourceX, sourceY, width, height));
    });
    return true;
  }
  QImage* image = Image();
  if (image == nullptr) return false;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int dx = x + column;
      const int dy = y + row;
      // No painter is involved here, so Readable has to apply both the image's edges and the clip.
      if (!Readable(dx, dy)) continue;
      const int sx = sourceX + column;
      const int sy = sourceY + row;
      // Without a source, or outside its image, the source pixel counts as 0.
      const QRgb s = from != nullptr && from->valid(sx, sy) ? from->pixel(sx, sy) : 0;
      const QRgb result = ApplyRasterOp(op, PatternAt(brush_, dx, dy), s, image->pixel(dx, dy));
      // The operation may alter the top byte too, so it is set back to opaque.
      image->setPixel(dx, dy, (result & RGB_MASK) | 0xFF000000u);
    }
  }
  if (surface_.changed && memory_ == nullptr) surface_.changed(target);
  return true;
}

COLORREF DeviceContext::GetPixel(int x, int y) const {
  // Colours made by RGB leave the top byte zero, so 0xFFFFFFFF cannot be confused with white,
  // 0x00FFFFFF.
  return Readable(x, y) ? ToColorRef(Image()->pixel(x, y)) : 0xFFFFFFFFu;
}

COLORREF DeviceContext::SetPixel(int x, int y, COLORREF color) {
  if (!Readable(x, y)) return 0xFFFFFFFFu;
  // Must be read before DrawPixels overwrites it.
  const COLORREF previous = GetPixel(x, y);
  DrawPixels({POINT{x, y}}, color);
  return previous;
}

std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* /*dc*/) {
  auto memory = std::make_unique<DeviceContext>(Surface{});
  memory->memory_ = std::make_unique<DeviceContext::MemoryState>();
  // A new QImage has undefined pixels until it is filled.
  memory->memory_->initial.image.fill(Qt::white);
  return memory;
}

}  // namespace platform
