/*
 * Turns registered XPM pictures into Qt images, icons and cursors. Bitmaps are built afresh on
 * each call, while icons and cursors go through a cache keyed by ResourceKey and are handed out as
 * pointers the cache owns. Pictures and theme names must be registered before the first load of
 * their name, since a cached result is not rebuilt.
 */
#include "pictures_qt.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <map>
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
  QIconEngine* clone() const override { return new ImageIconEngine(image_); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {image_.size()}; }
  // Keeps the picture's proportions and may enlarge it: a 32x32 image asked for at 48x16 gives
  // 16x16.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return image_.size().scaled(size, Qt::KeepAspectRatio);
  }

 private:
  QImage image_;
};

}  // namespace

QIcon IconOfImage(const QImage& image) { return QIcon(new ImageIconEngine(image)); }
namespace {

QImage ImageOf(std::string_view name) {
  const XpmData xpm = FindPicture(name);
  return xpm == nullptr ? QImage() : QImage(xpm);
}

// The hot spot of an XPM cursor: the fifth and sixth numbers of the header.
QPoint HotSpot(XpmData xpm) {
  int width = 0, height = 0, colours = 0, perPixel = 0, x = 0, y = 0;
  // Needs all six numbers: "32 32 2 1 5 7" gives (5, 7). With fewer the result is (-1, -1), which
  // QCursor takes as the middle of the pixmap.
  if (std::sscanf(xpm[0], "%d %d %d %d %d %d", &width, &height, &colours, &perPixel, &x, &y) == 6) {
    return QPoint(x, y);
  }
  return QPoint(-1, -1);
}

// Each pair of Resource and Make has its own map, so an icon and a cursor may share a name. A
// failed load is kept as a null pointer too, so make is not called again for that key.
template <typename Resource, typename Make>
const Resource* Cached(std::string_view name, Make make) {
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
    // The compiled-in picture is the fallback for a theme that lacks the icon.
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
