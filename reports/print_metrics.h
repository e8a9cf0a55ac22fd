// The printer's text metrics as the printed reports use them: each text of
// a page stands at column × the character width and row × the line height.
#pragma once

namespace reports {

// The line height for a font `tmHeight` pixels high: two pixels more for
// fonts up to 23 pixels, then one more while still below 26 (10 gives 13,
// 23 gives 26, 24 gives 25, 30 stays 30).
constexpr int PrintLineHeight(int tmHeight) {
  int height = tmHeight;
  if (height <= 23) height += 2;
  if (height < 26) height += 1;
  return height;
}

}  // namespace reports
