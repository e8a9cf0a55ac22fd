/*
 * Checks that free space is positive for existing directories and -1 for a missing one.
 */
#include <gtest/gtest.h>

#include "platform/disk_space.h"

namespace platform {
namespace {

TEST(DiskFree, CountsBytesOrFails) {
  EXPECT_GT(DiskFree(), 0);
  EXPECT_GT(DiskFree("/"), 0);
  EXPECT_EQ(DiskFree("/no/such/directory"), -1);
}

}  // namespace
}  // namespace platform
