// Logical fonts: a face, a height in pixels, a weight, a quality and a
// pitch-and-family byte, mapped onto the fonts this machine has.
//
// Faces: "Times" (and "Tms Rmn", "Times New Roman") map to Liberation
// Serif; "Helv", "MS Sans Serif" (and "Arial", "Helvetica", "System") to
// Liberation Sans; "Courier" (and "Courier New") to Liberation Mono. Other
// faces are used as named when installed, else the family bits of
// pitch-and-family pick serif, sans or mono, and fontconfig supplies the
// nearest installed font. A positive height is the character cell height
// in pixels (ascent plus descent); a negative height is the em height;
// zero means 12. Antialiasing is always off.
#pragma once

#include <QFont>
#include <string>

namespace platform {

inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

inline constexpr int DEFAULT_QUALITY = 0;
inline constexpr int DRAFT_QUALITY = 1;
inline constexpr int PROOF_QUALITY = 2;

inline constexpr int DEFAULT_PITCH = 0x00;
inline constexpr int FIXED_PITCH = 0x01;
inline constexpr int VARIABLE_PITCH = 0x02;
inline constexpr int FF_DONTCARE = 0x00;
inline constexpr int FF_ROMAN = 0x10;
inline constexpr int FF_SWISS = 0x20;
inline constexpr int FF_MODERN = 0x30;

inline constexpr int ANSI_CHARSET = 0;

struct LogFont {
  int height = 0;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = ANSI_CHARSET;
  int quality = DEFAULT_QUALITY;
  int pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  std::string faceName;
};

// The installed family that stands in for `face`.
QString MappedFamily(const std::string& face, int pitchAndFamily);

// A Qt font for the logical font, its pixel size chosen so that the cell
// height is the largest that does not exceed a positive `height`.
QFont MakeQFont(const LogFont& logFont);

// The font of a dialog template: `pointSize` points at 96 pixels per inch.
QFont MakeDialogQFont(int pointSize, const std::string& face);

}  // namespace platform
