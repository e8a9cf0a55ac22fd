// Accelerator tables: keys that deliver command ids.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

struct Accelerator {
  int key = 0;  // VK_ code
  bool shift = false;
  bool control = false;
  bool alt = false;
  int command = 0;
};

using AcceleratorTable = std::vector<Accelerator>;

void RegisterAccelerators(std::string_view name, AcceleratorTable table);

// The table named `name`, or nullptr.
const AcceleratorTable* FindAccelerators(std::string_view name);

}  // namespace platform
