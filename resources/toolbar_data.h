// The main window's toolbar resource "ToolBarData_1" of the type
// "ToolBarData": a count N, then N entries of two words (bitmap id,
// command id) in display order; an entry with bitmap id 0 is a separator
// whose second word is its size in pixels.
#pragma once

namespace resources {

inline constexpr const char* kToolbarDataType = "ToolBarData";
inline constexpr const char* kMainToolbarData = "ToolBarData_1";

// Registers "ToolBarData_1" with the platform. Called once at start;
// calling it again changes nothing.
void RegisterToolbarData();

}  // namespace resources
