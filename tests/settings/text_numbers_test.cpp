/*
 * Feeds tables of texts to the two parsers and compares each result exactly with a value, or with
 * nullopt for rejected input. Blanks around a number are accepted, as in " 10 \t", but a blank
 * inside it is not.
 */
#include "settings/text_numbers.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

TEST(TextNumbersTest, DecimalIntegers) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"135", 135}, {"-2", -2}, {"+7", 7}, {" 10 \t", 10}, {"0", 0},
      {"", std::nullopt}, {"-", std::nullopt}, {"12a", std::nullopt}, {"1 2", std::nullopt},
      {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextNumbersTest, DecimalNumbers) {
  const struct {
    const char* text;
    // The expected values are all wholes or halves, which binary floating point holds exactly, so
    // EXPECT_EQ needs no tolerance.
    std::optional<long double> value;
  } cases[] = {
      {"+05.5", 5.5L}, {"-03.5", -3.5L}, {"-05.0 ", -5.0L}, {" +10.0", 10.0L}, {"8", 8.0L},
      {"10.", 10.0L}, {"", std::nullopt}, {"+", std::nullopt}, {"+0x.5", std::nullopt},
      {"1.2.3", std::nullopt}, {"1e5", std::nullopt}, {"inf", std::nullopt}, {".", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace settings
