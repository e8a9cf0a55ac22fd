/*
 * Creates pens, brushes, fonts and bitmaps as separately owned objects, and keeps one shared table
 * of stock objects. The create functions hand ownership to the caller, whereas the stock functions
 * lend pointers into the table, which callers must not delete. The typed stock getters all go
 * through GetStockObject and check the object's kind before casting.
 */
#include "gdi_objects.h"

#include <map>

namespace platform {
namespace {

// The stock fonts: the system font is a bold sans of a 16-pixel cell, the
// two ANSI fonts are of a 13-pixel cell.
constexpr int kSystemFontCell = 16;
constexpr int kAnsiFontCell = 13;

LogFont StockLogFont(const char* face, int height, int weight, int pitchAndFamily) {
  LogFont logFont;
  logFont.faceName = face;
  logFont.height = height;
  logFont.weight = weight;
  logFont.pitchAndFamily = pitchAndFamily;
  return logFont;
}

// Builds the table with the same create functions that callers use, so stock objects behave like
// any others.
std::map<int, std::unique_ptr<GdiObject>> MakeStockObjects() {
  std::map<int, std::unique_ptr<GdiObject>> stock;
  stock[WHITE_BRUSH] = CreateSolidBrush(RGB(255, 255, 255));
  stock[LTGRAY_BRUSH] = CreateSolidBrush(RGB(192, 192, 192));
  stock[GRAY_BRUSH] = CreateSolidBrush(RGB(128, 128, 128));
  stock[DKGRAY_BRUSH] = CreateSolidBrush(RGB(64, 64, 64));
  stock[BLACK_BRUSH] = CreateSolidBrush(RGB(0, 0, 0));
  stock[NULL_BRUSH] = std::make_unique<Brush>(BS_NULL, 0);
  stock[WHITE_PEN] = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  stock[BLACK_PEN] = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  stock[NULL_PEN] = CreatePen(PS_NULL, 1, 0);
  stock[SYSTEM_FONT] = CreateFontIndirect(
      StockLogFont("System", kSystemFontCell, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
  stock[ANSI_VAR_FONT] = CreateFontIndirect(
      StockLogFont("MS Sans Serif", kAnsiFontCell, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
  stock[ANSI_FIXED_FONT] = CreateFontIndirect(
      StockLogFont("Courier", kAnsiFontCell, FW_NORMAL, FIXED_PITCH | FF_MODERN));
  return stock;
}

template <typename Object>
Object* StockOf(int index, GdiObject::Kind kind) {
  GdiObject* object = GetStockObject(index);
  // The kind check is what makes the downcast valid. StockPen(WHITE_BRUSH) finds a brush and
  // therefore returns nullptr, just as an unknown index does.
  return object != nullptr && object->kind() == kind ? static_cast<Object*>(object) : nullptr;
}

}  // namespace

std::unique_ptr<Pen> CreatePen(int style, int width, COLORREF color) {
  return std::make_unique<Pen>(style, width, color);
}

std::unique_ptr<Brush> CreateSolidBrush(COLORREF color) {
  return std::make_unique<Brush>(BS_SOLID, color);
}

std::unique_ptr<Brush> CreatePatternBrush(const Bitmap& bitmap) {
  // The brush holds its own QImage, whose data is implicitly shared, so the bitmap may be
  // destroyed before the brush.
  return std::make_unique<Brush>(BS_PATTERN, 0, bitmap.image);
}

std::unique_ptr<Brush> CreateBrushIndirect(const LogBrush& logBrush) {
  if (logBrush.style == BS_PATTERN && logBrush.pattern != nullptr) {
    return CreatePatternBrush(*logBrush.pattern);
  }
  // Any style other than BS_NULL ends up solid here, including BS_PATTERN without a bitmap, which
  // falls back to the plain colour.
  return std::make_unique<Brush>(logBrush.style == BS_NULL ? BS_NULL : BS_SOLID, logBrush.color);
}

std::unique_ptr<Font> CreateFontIndirect(const LogFont& logFont) {
  return std::make_unique<Font>(logFont);
}

std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage has undefined contents, so it must be filled before use.
  image.fill(Qt::white);
  return std::make_unique<Bitmap>(std::move(image));
}

void GetObject(const Bitmap& bitmap, BITMAP* info) {
  info->bmWidth = bitmap.Width();
  info->bmHeight = bitmap.Height();
}

GdiObject* GetStockObject(int index) {
  // The whole table is built on the first call. Its fonts are measured then, so a QGuiApplication
  // must already exist, even if the caller only wants a pen.
  static const auto stock = MakeStockObjects();
  const auto found = stock.find(index);
  return found == stock.end() ? nullptr : found->second.get();
}

Pen* StockPen(int index) { return StockOf<Pen>(index, GdiObject::Kind::kPen); }
Brush* StockBrush(int index) { return StockOf<Brush>(index, GdiObject::Kind::kBrush); }
Font* StockFont(int index) { return StockOf<Font>(index, GdiObject::Kind::kFont); }

}  // namespace platform
