// The main window's toolbar resource "ToolBarData_1" of the type
// "ToolBarData": a count N, then N entries of two words (bitmap id,
// command id) in display order; an entry with bitmap id 0 is a separator
// whose second word is its size in pixels.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/raw_resources.h"

namespace resources {

inline constexpr const char* kToolbarDataType = "ToolBarData";
inline constexpr const char* kMainToolbarData = "ToolBarData_1";

// Registers "ToolBarData_1" with the platform. Called once at start;
// calling it again changes nothing.
void RegisterToolbarData();

// The resource's bytes hold 16-bit words, low byte first.
platform::ResourceBytes WordsAsBytes(std::initializer_list<std::uint16_t> words);
std::vector<std::uint16_t> WordsOf(const platform::ResourceBytes& bytes);

// The words of a toolbar resource, or an empty list when there is none.
std::vector<std::uint16_t> FindToolbarWords(const char* name);

}  // namespace resources
