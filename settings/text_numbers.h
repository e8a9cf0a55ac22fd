// Numbers read from the text of a file line or a city record field.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

// `text` without the blanks and tabs at its end.
std::string_view TrimTrailingBlanks(std::string_view text);

// `text` without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// `text` as a decimal integer: an optional sign and digits, blanks around
// allowed. Nothing when it is anything else or does not fit 32 bits.
std::optional<int32_t> DecimalInteger(std::string_view text);

// `text` as a signed decimal number ("+05.5", "-3", "10."), blanks around
// allowed. Nothing when it is anything else.
std::optional<long double> DecimalNumber(std::string_view text);

}  // namespace settings
