// GetWinFlags: what kind of machine the program runs on, as the flag word
// the program tests (the coprocessor bit chooses the engine build).
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t WF_PMODE = 0x0001;
inline constexpr std::uint32_t WF_CPU286 = 0x0002;
inline constexpr std::uint32_t WF_CPU386 = 0x0004;
inline constexpr std::uint32_t WF_CPU486 = 0x0008;
inline constexpr std::uint32_t WF_STANDARD = 0x0010;
inline constexpr std::uint32_t WF_ENHANCED = 0x0020;
inline constexpr std::uint32_t WF_CPU086 = 0x0040;
inline constexpr std::uint32_t WF_CPU186 = 0x0080;
inline constexpr std::uint32_t WF_80x87 = 0x0400;

// True where long double is the x87 80-bit extended type, the arithmetic
// the hardware engine build is written for.
bool HasExtendedPrecisionUnit();

// Protected, enhanced mode on the most capable processor the flag word can
// name; WF_80x87 exactly when HasExtendedPrecisionUnit().
std::uint32_t GetWinFlags();

}  // namespace platform
