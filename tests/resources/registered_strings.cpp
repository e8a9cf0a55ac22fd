// The resources tests read the compiled strings through the active table,
// as the program does once it has registered them at start.
#include <gtest/gtest.h>

#include "resources/string_table.h"

namespace {

class RegisteredStrings : public testing::Environment {
 public:
  void SetUp() override { resources::RegisterStringTable(); }
};

[[maybe_unused]] testing::Environment* const kRegisteredStrings =
    testing::AddGlobalTestEnvironment(new RegisteredStrings);

}  // namespace
