// Resources of the program's own types (the toolbar's "ToolBarData"):
// bytes compiled into the program, found by type and name (letter case
// ignored in both). Finding, loading and locking such a resource is one
// step here.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

using ResourceBytes = std::vector<std::uint8_t>;

void RegisterRawResource(std::string_view type, std::string_view name, ResourceBytes bytes);

// The bytes of the resource, or nullptr when there is none.
const ResourceBytes* FindResource(std::string_view type, std::string_view name);

}  // namespace platform
