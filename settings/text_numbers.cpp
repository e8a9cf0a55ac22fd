/*
 * Turns text into a number, or into nothing when any part of it is unfit. Both parsers trim spaces
 * and tabs, take at most one sign, then check every remaining character, so a blank between sign
 * and digits is refused. The trimming functions return views into the caller's text, which must
 * outlive them.
 */
#include "settings/text_numbers.h"

#include <charconv>

namespace settings {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits off a leading "+" or "-"; returns whether it was "-".
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

}  // namespace

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return TrimTrailingBlanks(text);
}

std::optional<int32_t> DecimalInteger(std::string_view text) {
  text = TrimBlanks(text);
  const bool negative = TakeSign(text);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // One past INT32_MAX is let through because the sign is applied later: "-2147483648" must
    // succeed. Checking after each digit also keeps the int64_t from overflowing, however long the
    // text is.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Catches 2147483648 without a minus, which the loop lets pass.
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<long double> DecimalNumber(std::string_view text) {
  text = TrimBlanks(text);
  const bool negative = TakeSign(text);
  // Digits with at most one decimal point, and at least one digit.
  int digits = 0, points = 0;
  for (char c : text) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  long double value = 0;
  // std::from_chars does not accept a leading "+", so the sign has to be gone by now.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace settings
