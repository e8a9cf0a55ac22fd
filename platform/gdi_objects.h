// Drawing objects: pens, brushes, fonts and bitmaps, created by the code
// that draws and owned by it (a std::unique_ptr deletes them), and the
// stock objects, which live as long as the program.
#pragma once

#include <QFont>
#include <QImage>
#include <memory>
#include <string_view>

#include "fonts.h"
#include "types.h"

namespace platform {

class GdiObject {
 public:
  enum class Kind { kPen, kBrush, kFont, kBitmap };
  virtual ~GdiObject() = default;
  Kind kind() const { return kind_; }

 protected:
  explicit GdiObject(Kind kind) : kind_(kind) {}

 private:
  Kind kind_;
};

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

class Pen final : public GdiObject {
 public:
  Pen(int style, int width, COLORREF color)
      : GdiObject(Kind::kPen), style(style), width(width < 1 ? 1 : width), color(color) {}
  int style;
  int width;
  COLORREF color;
};

inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;
inline constexpr int BS_HOLLOW = BS_NULL;
inline constexpr int BS_PATTERN = 3;

class Bitmap;

class Brush final : public GdiObject {
 public:
  Brush(int style, COLORREF color, QImage pattern = {})
      : GdiObject(Kind::kBrush), style(style), color(color), pattern(std::move(pattern)) {}
  int style;
  COLORREF color;
  QImage pattern;  // BS_PATTERN: tiled from the device origin
};

class Font final : public GdiObject {
 public:
  explicit Font(const LogFont& logFont)
      : GdiObject(Kind::kFont), logFont(logFont), qfont(MakeQFont(logFont)) {}
  LogFont logFont;
  QFont qfont;
};

class Bitmap final : public GdiObject {
 public:
  explicit Bitmap(QImage image)
      : GdiObject(Kind::kBitmap), image(image.convertToFormat(QImage::Format_RGB32)) {}
  QImage image;
  int Width() const { return image.width(); }
  int Height() const { return image.height(); }
};

struct LogBrush {
  int style = BS_SOLID;
  COLORREF color = 0;
  const Bitmap* pattern = nullptr;  // for BS_PATTERN
};

std::unique_ptr<Pen> CreatePen(int style, int width, COLORREF color);
std::unique_ptr<Brush> CreateSolidBrush(COLORREF color);
std::unique_ptr<Brush> CreatePatternBrush(const Bitmap& bitmap);
std::unique_ptr<Brush> CreateBrushIndirect(const LogBrush& logBrush);
std::unique_ptr<Font> CreateFontIndirect(const LogFont& logFont);
// A bitmap of the given size, white.
std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height);

struct BITMAP {
  int bmWidth = 0;
  int bmHeight = 0;
};
// The size of a bitmap (the one thing the program asks of GetObject).
void GetObject(const Bitmap& bitmap, BITMAP* info);

// A brush is reset to the device origin on every use, so there is nothing
// left to do; kept so that drawing code reads as written.
inline bool UnrealizeObject(const Brush*) { return true; }

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;

// The stock object of that number (nullptr for an unknown number).
GdiObject* GetStockObject(int index);
Pen* StockPen(int index);
Brush* StockBrush(int index);
Font* StockFont(int index);

}  // namespace platform
