// The drawn moon on a memory context: the disk in one colour near new and
// full moon, otherwise lit (white) on the side the bright limb's angle
// points to (0 degrees up, 90 left, 180 down, 270 right) and dark (gray)
// on the other, whether the Moon waxes or wanes.
#include <gtest/gtest.h>

#include "infowindows/moon_data_dialog.h"
#include "platform/device_context.h"
#include "platform/gdi_objects.h"

namespace infowindows {
namespace {

using platform::COLORREF;
using platform::RGB;

constexpr COLORREF kLit = RGB(255, 255, 255);
constexpr COLORREF kDark = RGB(128, 128, 128);
constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr int kSize = 300;
constexpr int kProbe = 30;  // pixels from the disk's centre

class MoonDrawing {
 public:
  MoonDrawing(long double now, long double later, long double limbAngle)
      : bitmap_(platform::CreateCompatibleBitmap(kSize, kSize)),
        dc_(platform::CreateCompatibleDC(nullptr)) {
    dc_->SelectObject(bitmap_.get());
    const auto background = platform::CreateSolidBrush(kBackground);
    dc_->FillRect({0, 0, kSize, kSize}, background.get());
    const MoonDataState state{now, later, MoonPictureTilt(limbAngle, now, later)};
    DrawMoonPicture(*dc_, MoonPictureFor(state));
  }
  // The pixel `kProbe` pixels from the centre toward a limb angle.
  COLORREF Toward(int angle) const {
    const int dx[] = {0, -kProbe, 0, kProbe}, dy[] = {-kProbe, 0, kProbe, 0};
    return At(kMoonPictureCentre.X + dx[angle / 90], kMoonPictureCentre.Y + dy[angle / 90]);
  }
  COLORREF At(int x, int y) const { return dc_->GetPixel(x, y); }

 private:
  std::unique_ptr<platform::Bitmap> bitmap_;
  std::unique_ptr<platform::DeviceContext> dc_;
};

TEST(MoonDrawing, NearlyNewAndNearlyFullInOneColour) {
  for (const int angle : {0, 90, 180, 270}) {
    const MoonDrawing nearlyNew(1, 1.2L, angle), nearlyFull(99, 99.2L, angle);
    for (const int side : {0, 90, 180, 270}) {
      EXPECT_EQ(nearlyNew.Toward(side), kDark) << angle;
      EXPECT_EQ(nearlyFull.Toward(side), kLit) << angle;
    }
  }
  // The black outline, and the background outside the disk.
  const MoonDrawing full(99, 99.2L, 270);
  EXPECT_EQ(full.At(kMoonDiskLeft, kMoonPictureCentre.Y), RGB(0, 0, 0));
  EXPECT_EQ(full.At(kMoonDiskLeft - 2, kMoonPictureCentre.Y), kBackground);
}

TEST(MoonDrawing, LitOnTheSideTheLimbAnglePointsTo) {
  struct Case { long double now; bool waxing; };
  for (const Case c : {Case{25, true}, {25, false}, {50, true}, {50, false}, {75, true},
                       {75, false}}) {
    for (const int angle : {0, 90, 180, 270}) {
      SCOPED_TRACE(testing::Message() << static_cast<double>(c.now) << "% "
                                      << (c.waxing ? "waxing" : "waning") << ", " << angle);
      const MoonDrawing moon(c.now, c.now + (c.waxing ? 0.5L : -0.5L), angle);
      EXPECT_EQ(moon.Toward(angle), kLit);
      EXPECT_EQ(moon.Toward((angle + 180) % 360), kDark);
      if (c.now == 50) continue;  // the other two probes lie on the terminator
      // A crescent is dark across the middle, a gibbous Moon lit.
      const COLORREF middle = c.now < 50 ? kDark : kLit;
      EXPECT_EQ(moon.Toward((angle + 90) % 360), middle);
      EXPECT_EQ(moon.Toward((angle + 270) % 360), middle);
      EXPECT_EQ(moon.At(kMoonPictureCentre.X, kMoonPictureCentre.Y), middle);
    }
  }
}

}  // namespace
}  // namespace infowindows
