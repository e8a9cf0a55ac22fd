/*
 * Creates the calendar's fonts. Each public function passes its face, height, quality and pitch to
 * one helper, which fills a LogFont and returns the platform's font as a unique_ptr.
 */
#include "calendar/calendar_fonts.h"

namespace calendar {

namespace {

std::unique_ptr<platform::Font> MakeFont(const char* face, int height, int quality,
                                         int pitchAndFamily) {
  // Fields not set below keep the defaults of LogFont.
  platform::LogFont font;
  font.faceName = face;
  font.height = height;
  font.weight = platform::FW_NORMAL;
  font.quality = quality;
  font.pitchAndFamily = pitchAndFamily;
  return platform::CreateFontIndirect(font);
}

// Family and pitch share one value, so they are combined with a bitwise or.
constexpr int kModernFixed = platform::FF_MODERN | platform::FIXED_PITCH;        // 0x31
constexpr int kModernVariable = platform::FF_MODERN | platform::VARIABLE_PITCH;  // 0x32

}  // namespace

std::unique_ptr<platform::Font> MakeTimesFont20() {
  return MakeFont("Times", 20, platform::DEFAULT_QUALITY, kModernVariable);
}

std::unique_ptr<platform::Font> MakeTimesFont12() {
  return MakeFont("Times", 12, platform::PROOF_QUALITY, kModernFixed);
}

std::unique_ptr<platform::Font> MakeHelvFont12() {
  return MakeFont("Helv", 12, platform::PROOF_QUALITY, kModernVariable);
}

}  // namespace calendar
