/*
 * Serves the build-generated string array through the platform's string table interface, as one
 * shared object created on first use.
 */
#include "resources/string_table.h"

#include "resources/compiled_strings.h"

namespace resources {

namespace {

class CompiledTable final : public platform::StringTable {
 public:
  std::string_view Find(int id) const override {
    // Ids outside the array get an empty view, like unused slots.
    if (id < 0 || id >= compiled::kStringSlots) return {};
    return compiled::kStrings[id];
  }
};

}  // namespace

const platform::StringTable& CompiledStringTable() {
  static const CompiledTable table;
  return table;
}

void RegisterStringTable() { platform::RegisterStringTable(CompiledStringTable()); }

}  // namespace resources
