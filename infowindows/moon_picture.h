// The geometry of the moon picture in the "Moon Data" dialog, in client
// pixels: a disk, and for a Moon that is neither nearly new nor nearly
// full, a terminator (half an ellipse, turned by the picture's tilt) with
// the point from which one side of it is flood-filled. Drawing it is a
// walk over these figures: the disk with its brush and a black pen, a move
// to the first terminator point and lines to the others, then a flood fill
// bounded by black.
#pragma once

#include <array>
#include <optional>

#include "infowindows/moon_data.h"

namespace infowindows {

enum class PictureBrush { kWhite, kGray };

struct PicturePoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// The disk's bounding box (right and bottom edges excluded) and centre.
inline constexpr int kMoonDiskLeft = 118;
inline constexpr int kMoonDiskTop = 82;
inline constexpr int kMoonDiskRight = 218;
inline constexpr int kMoonDiskBottom = 183;
inline constexpr PicturePoint kMoonPictureCentre{168, 132};

// Which side of the terminator is filled, and how: the fill point is moved
// by FillOffset pixels in x and y (after the rotation, so it does not turn
// with the picture), and filled white (FillWhite) or gray.
struct PictureCase {
  int FillOffset = 0;
  bool FillWhite = false;
  friend bool operator==(const PictureCase&, const PictureCase&) = default;
};

// Waxing (not gibbous: -2, gray; gibbous: +2, white), waning (not gibbous:
// +2, gray; gibbous: -2, white). Gibbous is 50 per cent lit or more;
// equal percentages count as waning.
PictureCase MoonPictureCase(const MoonDataState& state);

struct TerminatorPath {
  std::array<PicturePoint, 10> Points;  // move to the first, lines to the rest
  PicturePoint FillPoint;
  PictureBrush FillBrush = PictureBrush::kGray;
};

// The points (-rx sin t, ry cos t) for t = 0, s, .. 9s with s = ry *
// 0.39269875 degrees, walked by a rotation recurrence from the bottom of
// the disk up its left side, put on the centre, turned by `tiltDegrees`
// and rounded; the fill point is the sixth point moved by `fillOffset`.
TerminatorPath DrawTerminatorPoints(int ry, int rx, int ry2, int tiltDegrees, int fillOffset,
                                    bool fillWhite);

struct MoonPicture {
  PictureBrush DiskBrush = PictureBrush::kGray;
  // Absent when the Moon is within 1.5 per cent of new or of full: the
  // disk is then drawn in one colour.
  std::optional<TerminatorPath> Terminator;
};

// The fill offset (offset, offset) turned by `tiltDegrees` as the
// terminator's points are.
PicturePoint TurnedFillOffset(int offset, int tiltDegrees);

// The picture for the dialog's state: the terminator's half-axis is how
// far the rounded percentage lies from 50 (at least 1 pixel), the path
// turned by minus the picture's tilt. The fill point lies beside the
// sixth point on the side of the terminator away from its bulge (toward
// it at exactly 50 per cent), the offset turned with the path: upright
// and half round the same point as the case table's offset gives, and on
// the right side at every other turn too.
MoonPicture MoonPictureFor(const MoonDataState& state);

// How far the picture moves from where the figures above place it so that
// its disk stands in the middle of a dialog `clientWidth` pixels wide and
// halfway between the line above it (ending at `areaTop`) and the line
// below it (starting at `areaBottom`).
PicturePoint MoonPictureShift(int clientWidth, int areaTop, int areaBottom);

}  // namespace infowindows
