// The moon picture's geometry: the case table, the disk brush, the
// terminator's points and fill point, and the picture's tilt.
#include "infowindows/moon_picture.h"

#include <gtest/gtest.h>

namespace infowindows {
namespace {

using P = PicturePoint;
constexpr auto kWhite = PictureBrush::kWhite;
constexpr auto kGray = PictureBrush::kGray;

MoonDataState State(long double now, long double later, int tilt = 0) {
  return {now, later, tilt};
}

TEST(MoonPicture, TerminatorPointsUpright) {
  const TerminatorPath path = DrawTerminatorPoints(50, 25, 50, 0, 2, true);
  const std::array<P, 10> expected = {P{168, 182}, {160, 179}, {152, 171}, {147, 158},
                                      {143, 142},  {143, 125}, {146, 109}, {151, 95},
                                      {158, 86},   {167, 82}};
  EXPECT_EQ(path.Points, expected);
  EXPECT_EQ(path.FillPoint, (P{145, 127}));
  EXPECT_EQ(path.FillBrush, kWhite);
  const TerminatorPath other = DrawTerminatorPoints(50, 25, 50, 0, -2, false);
  EXPECT_EQ(other.FillPoint, (P{141, 123}));
  EXPECT_EQ(other.FillBrush, kGray);
}

TEST(MoonPicture, TerminatorPointsTurnedHalfRound) {
  const TerminatorPath path = DrawTerminatorPoints(50, 25, 50, -180, 2, true);
  const std::array<P, 10> expected = {P{168, 82},  {176, 85},  {184, 93},  {189, 106},
                                      {193, 122},  {193, 139}, {190, 155}, {185, 169},
                                      {178, 178},  {169, 182}};
  EXPECT_EQ(path.Points, expected);
  // The offset is added after the turn: it does not turn with the picture.
  EXPECT_EQ(path.FillPoint, (P{expected[5].X + 2, expected[5].Y + 2}));
}

TEST(MoonPicture, CaseTable) {
  struct Case { long double now, later; PictureCase expected; };
  const Case cases[] = {
      {30, 31, {-2, false}},  // waxing crescent
      {70, 71, {2, true}},    // waxing gibbous
      {30, 29, {2, false}},   // waning crescent
      {70, 69, {-2, true}},   // waning gibbous
      {30, 30, {2, false}},   // unchanged: taken as waning
      {70, 70, {-2, true}},
      {50, 51, {2, true}},    // exactly half lit is gibbous
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoonPictureCase(State(c.now, c.later)), c.expected)
        << static_cast<double>(c.now) << " -> " << static_cast<double>(c.later);
}

TEST(MoonPicture, DiskAndTerminatorByPercentage) {
  struct Case {
    long double now, later;
    PictureBrush disk;
    int terminatorHalfAxis;  // 0: no terminator
  };
  const Case cases[] = {
      {0.9L, 1.2L, kGray, 0},     {1, 1.2L, kGray, 0},       {1.49L, 1.6L, kGray, 0},
      {1.5L, 1.6L, kWhite, 48},   {99.2L, 99.0L, kWhite, 0}, {99, 99.5L, kWhite, 0},
      {98.5L, 98.6L, kWhite, 0},  {98.49L, 98.6L, kGray, 48}, {50, 51, kGray, 1},
      {25, 24, kWhite, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.now));
    const MoonPicture picture = MoonPictureFor(State(c.now, c.later));
    EXPECT_EQ(picture.DiskBrush, c.disk);
    ASSERT_EQ(picture.Terminator.has_value(), c.terminatorHalfAxis != 0);
    if (!picture.Terminator) continue;
    const PictureCase pictureCase = MoonPictureCase(State(c.now, c.later));
    // Upright, the fill starts right of the terminator (left of it when
    // exactly half lit).
    const TerminatorPath expected = DrawTerminatorPoints(
        50, c.terminatorHalfAxis, 50, 0, c.now == 50 ? -2 : 2, pictureCase.FillWhite);
    EXPECT_EQ(picture.Terminator->Points, expected.Points);
    EXPECT_EQ(picture.Terminator->FillPoint, expected.FillPoint);
    EXPECT_EQ(picture.Terminator->FillBrush, expected.FillBrush);
  }
}

// With the tilt that goes with each case (the limb angle near 270 degrees
// while the Moon waxes, near 90 while it wanes) the fill point is the one
// the case table's offset gives; at a quarter turn the offset turns too.
TEST(MoonPicture, FillPointTurnsWithThePicture) {
  struct Case { long double angle, now, later; };
  const Case cases[] = {{270, 30, 31}, {270, 70, 71}, {90, 30, 29}, {90, 70, 69},
                        {270, 50, 51}, {90, 50, 49}};
  for (const Case& c : cases) {
    const MoonDataState state = State(c.now, c.later, MoonPictureTilt(c.angle, c.now, c.later));
    const PictureCase pictureCase = MoonPictureCase(state);
    const int axis = static_cast<int>(c.now > 50 ? c.now - 50 : 50 - c.now);
    const TerminatorPath asTabled = DrawTerminatorPoints(
        50, axis == 0 ? 1 : axis, 50, -state.MoonPictureTilt, pictureCase.FillOffset,
        pictureCase.FillWhite);
    EXPECT_EQ(MoonPictureFor(state).Terminator->FillPoint, asTabled.FillPoint)
        << static_cast<double>(c.angle) << " " << static_cast<double>(c.now);
  }
  EXPECT_EQ(TurnedFillOffset(2, 0), (P{2, 2}));
  EXPECT_EQ(TurnedFillOffset(2, 180), (P{-2, -2}));
  EXPECT_EQ(TurnedFillOffset(2, 90), (P{-2, 2}));
  EXPECT_EQ(TurnedFillOffset(2, -90), (P{2, -2}));
  const MoonPicture quarter = MoonPictureFor(State(30, 31, -90));  // limb angle 0
  const P sixth = quarter.Terminator->Points[5];
  EXPECT_EQ(quarter.Terminator->FillPoint, (P{sixth.X - 2, sixth.Y + 2}));
}

TEST(MoonPicture, TerminatorTurnsByMinusTheTilt) {
  const MoonPicture picture = MoonPictureFor(State(25, 24, 180));
  EXPECT_EQ(picture.Terminator->Points, DrawTerminatorPoints(50, 25, 50, -180, 2, false).Points);
}

TEST(MoonPicture, Tilt) {
  struct Case { long double angle, now, later; int tilt; };
  const Case cases[] = {
      {270, 30, 31, 180},        // waxing crescent: lit side on the right
      {270, 70, 71, 360},        // waxing gibbous: the same, filled white on the other side
      {90, 70, 69, -180},        // waning gibbous
      {90, 30, 29, 0},           // waning crescent
      {277.56L, 96.78L, 97, 368},
      {90.5L, 50, 51, 1},        // half lit: no half turn
      {90, 70, 70, -180},        // unchanged: taken as waning
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoonPictureTilt(c.angle, c.now, c.later), c.tilt) << static_cast<double>(c.angle);
}

}  // namespace
}  // namespace infowindows
