/*
 * Checks ApplyRasterOp against a table of fixed colours. The values-parameterized fixture turns
 * each row into a test of its own, which passes the row's pattern, source and destination to the
 * function and compares the whole 32-bit result. Rows fill the fields by position, so the order of
 * the members in RopCase matters. The name generator at the end makes the test names out of the
 * row names.
 */
#include <gtest/gtest.h>

#include "platform/raster_op.h"

namespace platform {
namespace {

struct RopCase {
  const char* name;
  RasterOp op;
  std::uint32_t pattern, source, destination, result;
};

class RasterOps : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOps, CombineThePixelsBitByBit) {
  const auto& c = GetParam();
  EXPECT_EQ(ApplyRasterOp(c.op, c.pattern, c.source, c.destination), c.result) << c.name;
}

// The DPSoa gray row works on these: 0xC0 & (0x80 | 0x00) gives 0x80 in each colour byte.
constexpr std::uint32_t kWhite = 0xFFFFFF, kGray = 0x808080, kLight = 0xC0C0C0;

INSTANTIATE_TEST_SUITE_P(
    Table, RasterOps,
    ::testing::Values(RopCase{"SRCCOPY", SRCCOPY, kGray, 0x123456, kLight, 0x123456},
                      RopCase{"SRCAND", SRCAND, 0, 0x0F0F0F, kLight, 0x000000},
                      RopCase{"SRCPAINT", SRCPAINT, 0, 0x0F0F0F, 0x303030, 0x3F3F3F},
                      RopCase{"SRCINVERT", SRCINVERT, 0, 0xFF00FF, 0x0F0F0F, 0xF00FF0},
                      RopCase{"PATCOPY", PATCOPY, kGray, 0, kLight, kGray},
                      RopCase{"DSTINVERT", DSTINVERT, 0, 0, 0x00FF00, 0xFFFF00FF},
                      // DPSoa: a white square of the checkerboard lets the
                      // face show, a gray one keeps only what the face and
                      // the gray share; a picture's white stays face.
                      RopCase{"DPSoa white pattern", DPSoa, kWhite, 0x000000, kLight, kLight},
                      RopCase{"DPSoa gray pattern", DPSoa, kGray, 0x000000, kLight, kGray},
                      RopCase{"DPSoa white source", DPSoa, kGray, kWhite, kLight, kLight}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores here, so "DPSoa white pattern"
      // becomes "DPSoa_white_pattern". Names have to stay distinct after this change.
      std::string name = info.param.name;
      for (auto& c : name) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace platform
