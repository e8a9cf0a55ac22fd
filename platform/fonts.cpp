#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <cctype>
#include <map>

namespace platform {
namespace {

// Logical pixels per inch of the old display, for point sizes.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultCellHeight = 12;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const std::map<std::string, QString>& FaceMap() {
  static const std::map<std::string, QString> faces = {
      {"times", "Liberation Serif"},     {"tms rmn", "Liberation Serif"},
      {"times new roman", "Liberation Serif"},
      {"helv", "Liberation Sans"},       {"ms sans serif", "Liberation Sans"},
      {"arial", "Liberation Sans"},      {"helvetica", "Liberation Sans"},
      {"system", "Liberation Sans"},     {"courier", "Liberation Mono"},
      {"courier new", "Liberation Mono"}};
  return faces;
}

QString FamilyOf(int pitchAndFamily) {
  // The high four bits hold the family and the low four the pitch. The pitch is consulted only
  // when the family is neither roman nor modern.
  switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return "Liberation Serif";
    case FF_MODERN: return "Liberation Mono";
    default: return (pitchAndFamily & 0x0F) == FIXED_PITCH ? "Liberation Mono" : "Liberation Sans";
  }
}

QFont BaseFont(const LogFont& logFont) {
  QFont font(MappedFamily(logFont.faceName, logFont.pitchAndFamily));
  font.setStyleHint((logFont.pitchAndFamily & 0xF0) == FF_ROMAN    ? QFont::Serif
                    : (logFont.pitchAndFamily & 0xF0) == FF_MODERN ? QFont::Monospace
                                                                   : QFont::SansSerif);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  font.setHintingPreference(QFont::PreferFullHinting);
  // Weight 0 means no preference and becomes normal; others are held to 100 through 900, the usual
  // range of font weights.
  font.setWeight(static_cast<QFont::Weight>(
      logFont.weight == FW_DONTCARE ? FW_NORMAL : std::clamp(logFont.weight, 100, 900)));
  font.setItalic(logFont.italic);
  font.setUnderline(logFont.underline);
  font.setStrikeOut(logFont.strikeOut);
  font.setKerning(false);
  return font;
}

// The largest pixel size whose cell fits in `cellHeight`.
int PixelSizeForCell(QFont font, int cellHeight) {
  static QHash<QString, int> cache;
  // The key is taken before any trial size is set, so it identifies the font as passed in together
  // with the wanted cell.
  const QString key = font.key() + QString::number(cellHeight);
  if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
  // Starts at the cell height and steps down until the measured height fits. Size 1 is the floor
  // and is accepted even if its cell is still too tall.
  int size = cellHeight;
  for (; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= cellHeight) break;
  }
  cache.insert(key, size);
  return size;
}

// The device pixels per logical pixel of the screens (1 without an
// application).
qreal ScreenScale() { return qApp != nullptr ? qApp->devicePixelRatio() : 1.0; }

}  // namespace

QString MappedFamily(const std::string& face, int pitchAndFamily) {
  // The table comes first, so a listed face is replaced even when a font of that name is
  // installed.
  if (const auto found = FaceMap().find(Lower(face)); found != FaceMap().end()) {
    return found->second;
  }
  const QString named = QString::fromStdString(face);
  if (!face.empty() && QFontDatabase::hasFamily(named)) return named;
  return FamilyOf(pitchAndFamily);
}

QFont MakeQFont(const LogFont& logFont) {
  QFont font = BaseFont(logFont);
  if (logFont.height < 0) {
    font.setPixelSize(-logFont.height);
  } else {
    const int cell = logFont.height == 0 ? kDefaultCellHeight : logFont.height;
    font.setPixelSize(PixelSizeForCell(font, cell));
  }
  return font;
}

QFont MakeDialogQFont(int pointSize, const std::string& face) {
  LogFont logFont;
  logFont.faceName = face;
  logFont.height = -(pointSize * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch;
  QFont font = MakeQFont(logFont);
  // Widgets draw their text in the screen's device pixels. On a scaled
  // screen the advances of fully hinted glyphs no longer add up to the
  // layout's, and letters stand apart ("Tw ilight"); there only the
  // vertical hinting is kept, which leaves the spacing as designed.
  if (ScreenScale() != 1.0) {
    font.setHintingPreference(QFont::PreferVerticalHinting);
  } else {
    // At scale 1 the fully hinted outlines drawn without antialiasing lose
    // their shape at the dialog's size: Liberation Sans' zero comes out
    // flat on top and pointed below, and reads as slashed. Antialiased,
    // the same hinted glyphs keep their shape, and the font's height and
    // average width, from which the dialog units come, stay as they were,
    // so every dialog keeps its size.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferMatch));
  }
  return font;
}

}  // namespace platform
