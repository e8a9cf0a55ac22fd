/*
 * Turns registered XPM data into bitmaps, icons and cursors, and makes icons from images painted
 * at run time. Bitmaps are built anew for each caller, while icons and cursors go through a cache
 * that keeps the first result for each name. Theme names sit in a table that is read only while an
 * icon is first loaded, so they have to be entered before that. For painted icons, a flood fill
 * from the corners finds the background to make transparent.
 */
#include "pictures_qt.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <map>
#include <vector>
#include <string>

#include "named_registry.h"
#include "pictures.h"

namespace platform {

namespace {

class ImageIconEngine final : public QIconEngine {
 public:
  explicit ImageIconEngine(QImage image) : image_(std::move(image)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->drawImage(rect, image_);
  }
  // On a clear ground, so that the picture's clear pixels stay clear.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap shown(size);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return shown;
  }
  // QIcon copies its engine through this when it has to detach; QImage shares its pixels, so the
  // copy is cheap.
  QIconEngine* clone() const override { return new ImageIconEngine(image_); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {image_.size()}; }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The largest size of the image's own proportions that fits: a 32x32 image asked for at 48x24
    // gives 24x24.
    return image_.size().scaled(size, Qt::KeepAspectRatio);
  }

 private:
  QImage image_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon IconOfImage(const QImage& image) { return QIcon(new ImageIconEngine(image)); }

QImage WithClearBackground(const QImage& image) {
  // ARGB32 gives every pixel an alpha value, which the clearing at the end needs. A null image
  // comes back null, before pixel (0, 0) is read.
  QImage clear = image.convertToFormat(QImage::Format_ARGB32);
  if (clear.isNull()) return clear;
  // The top left pixel alone sets the background colour; another corner starts a fill only if it
  // has exactly the same colour.
  const QRgb background = clear.pixel(0, 0);
  const int width = clear.width(), height = clear.height();
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
  const auto isBackground = [&](int x, int y) { return clear.pixel(x, y) == background; };
  // The background reached from the four corners.
  std::vector<bool> reached(static_cast<std::size_t>(width * height), false);
  const auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
  std::vector<QPoint> open;
  for (const QPoint corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1),
                              QPoint(width - 1, height - 1)}) {
    if (isBackground(corner.x(), corner.y())) open.push_back(corner);
  }
  while (!open.empty()) {
    const QPoint p = open.back();
    open.pop_back();
    // Neighbours are pushed unchecked and sorted out here; the `reached` test is what makes the
    // loop end.
    if (!inside(p.x(), p.y()) || reached[at(p.x(), p.y())] || !isBackground(p.x(), p.y())) continue;
    reached[at(p.x(), p.y())] = true;
    open.insert(open.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
  }
  // Cleared where no neighbour belongs to the picture.
  const auto bordersPicture = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Diagonal neighbours count too, so a background pixel touching the picture at a corner is
        // kept, while one two pixels away is cleared.
        if (inside(x + dx, y + dy) && !isBackground(x + dx, y + dy)) return true;
      }
    }
    return false;
  };
  std::vector<QPoint> cleared;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (reached[at(x, y)] && !bordersPicture(x, y)) cleared.emplace_back(x, y);
    }
  }
  // Clearing waits until the scan is over: a pixel cleared earlier would no longer match the
  // background, and its neighbours would seem to border the picture.
  for (const QPoint p : cleared) clear.setPixel(p, qRgba(0, 0, 0, 0));
  return clear;
}
namespace {

QImage ImageOf(std::string_view name) {
  const XpmData xpm = FindPicture(name);
  return xpm == nullptr ? QImage() : QImage(xpm);
}

// The hot spot of an XPM cursor: the fifth and sixth numbers of the header.
QPoint HotSpot(XpmData xpm) {
  int width = 0, height = 0, colours = 0, perPixel = 0, x = 0, y = 0;
  // "32 32 2 1 5 7" gives (5, 7); a header of only four numbers falls through to (-1, -1), which
  // QCursor takes as the centre.
  if (std::sscanf(xpm[0], "%d %d %d %d %d %d", &width, &height, &colours, &perPixel, &x, &y) == 6) {
    return QPoint(x, y);
  }
  return QPoint(-1, -1);
}

template <typename Resource, typename Make>
const Resource* Cached(std::string_view name, Make make) {
  // Each pairing of resource type and loader has a map of its own. A null result is stored as
  // well, so a name that failed once stays missing even if its picture is registered later. The
  // returned pointer stays good because entries are not replaced or removed.
  static std::map<std::string, std::unique_ptr<Resource>> loaded;
  const std::string key = ResourceKey(name);
  auto found = loaded.find(key);
  if (found == loaded.end()) found = loaded.emplace(key, make()).first;
  return found->second.get();
}

// Icons that the desktop's icon theme provides, by resource name.
std::map<std::string, std::string>& ThemeNames() {
  static std::map<std::string, std::string> names;
  return names;
}

}  // namespace

void UseThemeIcon(std::string_view name, std::string_view themeName) {
  ThemeNames()[ResourceKey(name)] = std::string(themeName);
}

std::unique_ptr<Bitmap> LoadBitmap(std::string_view name) {
  QImage image = ImageOf(name);
  if (image.isNull()) return nullptr;
  return std::make_unique<Bitmap>(std::move(image));
}

const Icon* LoadIcon(std::string_view name) {
  return Cached<Icon>(name, [name]() -> std::unique_ptr<Icon> {
    const QImage image = ImageOf(name);
    if (image.isNull()) return nullptr;
    QIcon icon(QPixmap::fromImage(image));
    const auto theme = ThemeNames().find(ResourceKey(name));
    // The program's own picture is the fallback for a theme without that icon.
    if (theme != ThemeNames().end()) icon = QIcon::fromTheme(QString::fromStdString(theme->second), icon);
    return std::make_unique<Icon>(Icon{icon, image});
  });
}

const Cursor* LoadCursor(std::string_view name) {
  return Cached<Cursor>(name, [name]() -> std::unique_ptr<Cursor> {
    const XpmData xpm = FindPicture(name);
    if (xpm == nullptr) return nullptr;
    const QPoint hot = HotSpot(xpm);
    return std::make_unique<Cursor>(Cursor{QCursor(QPixmap::fromImage(QImage(xpm)), hot.x(), hot.y())});
  });
}

const Cursor* ArrowCursor() {
  static const Cursor arrow{QCursor(Qt::ArrowCursor)};
  return &arrow;
}

}  // namespace platform
