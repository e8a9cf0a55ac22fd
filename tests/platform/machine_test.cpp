// GetWinFlags and the choice of engine build rest on one test.
#include <gtest/gtest.h>

#include "platform/engine_library.h"
#include "platform/win_flags.h"

namespace platform {
namespace {

TEST(WinFlags, CoprocessorBitChoosesTheHardwareBuild) {
  const bool coprocessor = (GetWinFlags() & WF_80x87) != 0;
  EXPECT_EQ(coprocessor, HasExtendedPrecisionUnit());
  EXPECT_EQ(PreferredEngineFile(), coprocessor ? kHardwareEngineFile : kSoftwareEngineFile);
}

TEST(WinFlags, ProtectedEnhancedModeOnA486) {
  const auto flags = GetWinFlags();
  EXPECT_TRUE(flags & WF_PMODE);
  EXPECT_TRUE(flags & WF_ENHANCED);
  EXPECT_TRUE(flags & WF_CPU486);
  EXPECT_FALSE(flags & (WF_STANDARD | WF_CPU086 | WF_CPU186 | WF_CPU286));
}

}  // namespace
}  // namespace platform
