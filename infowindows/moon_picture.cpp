#include "infowindows/moon_picture.h"

#include <cmath>
#include <numbers>

namespace infowindows {

namespace {

constexpr long double kDegToRad = std::numbers::pi_v<long double> / 180;
// Degrees between terminator points per pixel of the vertical half-axis.
constexpr long double kStepPerPixel = 0.39269875L;
constexpr int kFillPointIndex = 5;
constexpr int kDiskRadius = 50;
constexpr int kHalfLit = 50;
constexpr int kOffset = 2;
// From this half-axis on, the Moon is drawn without a terminator.
constexpr int kOneColourBulge = 49;

int Round(long double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

PicturePoint TurnedFillOffset(int offset, int tiltDegrees) {
  const long double tilt = tiltDegrees * kDegToRad;
  const long double ca = std::cos(tilt), sa = std::sin(tilt);
  return {Round(offset * ca - offset * sa), Round(offset * sa + offset * ca)};
}

PictureCase MoonPictureCase(const MoonDataState& state) {
  const bool gibbous = state.LitPercentNow >= kHalfLit;
  if (IsWaxing(state)) return gibbous ? PictureCase{kOffset, true} : PictureCase{-kOffset, false};
  return gibbous ? PictureCase{-kOffset, true} : PictureCase{kOffset, false};
}

TerminatorPath DrawTerminatorPoints(int ry, int rx, int ry2, int tiltDegrees, int fillOffset,
                                    bool fillWhite) {
  const long double step = ry * kStepPerPixel * kDegToRad;
  const long double cs = std::cos(step), sn = std::sin(step);
  const long double tilt = tiltDegrees * kDegToRad;
  const long double ca = std::cos(tilt), sa = std::sin(tilt);
  const int cx = kMoonPictureCentre.X, cy = kMoonPictureCentre.Y;
  const auto map = [&](long double x, long double y) {
    const int px = cx + Round(x);
    const int py = Round(cy + y * 1);
    return PicturePoint{Round((px - cx) * ca - (py - cy) * sa + cx),
                        Round((px - cx) * sa + (py - cy) * ca + cy)};
  };

  TerminatorPath path;
  path.FillBrush = fillWhite ? PictureBrush::kWhite : PictureBrush::kGray;
  long double x = 0, y = ry;
  path.Points[0] = map(x, y);
  for (int i = 1; i < static_cast<int>(path.Points.size()); ++i) {
    const long double nextX = x * cs - (static_cast<long double>(rx) / ry2) * y * sn;
    const long double nextY = y * cs + (static_cast<long double>(ry2) / rx) * x * sn;
    x = nextX;
    y = nextY;
    path.Points[static_cast<std::size_t>(i)] = map(x, y);
  }
  const PicturePoint fill = path.Points[kFillPointIndex];
  path.FillPoint = {fill.X + fillOffset, fill.Y + fillOffset};
  return path;
}

MoonPicture MoonPictureFor(const MoonDataState& state) {
  const int rounded = Round(state.LitPercentNow);
  int bulge = state.LitPercentNow > kHalfLit ? rounded - kHalfLit : kHalfLit - rounded;
  const PictureCase pictureCase = MoonPictureCase(state);
  MoonPicture picture;
  // The disk takes the colour of the side that is not flood-filled, or,
  // without a terminator, the colour of the side the Moon is close to.
  const bool whiteDisk = bulge < kOneColourBulge ? !pictureCase.FillWhite : pictureCase.FillWhite;
  picture.DiskBrush = whiteDisk ? PictureBrush::kWhite : PictureBrush::kGray;
  if (bulge == 0) bulge = 1;
  if (bulge < kOneColourBulge) {
    const int turn = -state.MoonPictureTilt;
    TerminatorPath path =
        DrawTerminatorPoints(kDiskRadius, bulge, kDiskRadius, turn, 0, pictureCase.FillWhite);
    // The fill starts beside the sixth point, on the side of the terminator
    // away from its bulge (the bulge side when the Moon is exactly half lit:
    // gibbous without the half turn), the offset turned with the picture.
    // Upright and half round this is the case table's offset; turned by a
    // quarter, an offset that did not turn would start the fill on the
    // wrong side and light the wrong part of the disk.
    const bool halfWithoutTurn = state.LitPercentNow == kHalfLit;
    const PicturePoint offset = TurnedFillOffset(halfWithoutTurn ? -kOffset : kOffset, turn);
    path.FillPoint = {path.Points[kFillPointIndex].X + offset.X,
                      path.Points[kFillPointIndex].Y + offset.Y};
    picture.Terminator = path;
  }
  return picture;
}

PicturePoint MoonPictureShift(int clientWidth, int areaTop, int areaBottom) {
  const int diskMiddleX = (kMoonDiskLeft + kMoonDiskRight) / 2;
  const int diskMiddleY = (kMoonDiskTop + kMoonDiskBottom) / 2;
  return {clientWidth / 2 - diskMiddleX, (areaTop + areaBottom) / 2 - diskMiddleY};
}

}  // namespace infowindows
