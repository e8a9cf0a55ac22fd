// Dialog text keeps its letters evenly spaced at every scale of the screen
// (run at QT_SCALE_FACTOR 1.25, 1.5 and 2): in a label of the dialog
// font, each gap between two letters of a word is within one stem of the
// font's own spacing, where hinting once stood "T" apart ("Tw ilight").
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace platform {
namespace {

// The runs of columns without ink between the first and the last inked
// column of `image` (black text on white), in device pixels.
std::vector<int> GapsBetweenLetters(const QImage& image) {
  std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) inked[static_cast<std::size_t>(x)] = true;
    }
  }
  std::vector<int> gaps;
  const auto first = std::find(inked.begin(), inked.end(), true);
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  int run = 0;
  for (auto at = first; at < last; ++at) {
    if (*at) {
      if (run > 0) gaps.push_back(run);
      run = 0;
    } else {
      ++run;
    }
  }
  return gaps;
}

QImage Shown(const char* word, const QFont& font) {
  QLabel label(word);
  label.setFont(font);
  label.setStyleSheet("QLabel { color: black; background: white; }");
  label.adjustSize();
  return label.grab().toImage();
}

std::string Listed(const std::vector<int>& gaps) {
  std::string list;
  for (const int gap : gaps) list += std::to_string(gap) + " ";
  return list;
}

// The gaps of the dialog font's word against those of the same font
// without any hinting, which spaces the letters as the font designs them.
TEST(TextSpacing, LettersOfAWordStandAsDesigned) {
  const double scale = qApp->devicePixelRatio();
  const int stem = static_cast<int>(std::ceil(scale));  // one stem at this scale
  const QFont font = MakeDialogQFont(8, "MS Sans Serif");
  QFont designed = font;
  designed.setHintingPreference(QFont::PreferNoHinting);
  for (const char* word : {"Twilight", "Nautical", "Azimuth", "Tuesday"}) {
    const std::vector<int> gaps = GapsBetweenLetters(Shown(word, font));
    const std::vector<int> expected = GapsBetweenLetters(Shown(word, designed));
    ASSERT_EQ(gaps.size(), expected.size())
        << word << " at scale " << scale << ": " << Listed(gaps) << "against " << Listed(expected);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      EXPECT_LE(std::abs(gaps[i] - expected[i]), stem)
          << word << " at scale " << scale << ": " << Listed(gaps) << "against " << Listed(expected);
    }
  }
}

// The ink width of each row of `image` between columns `left` and `right`
// (exclusive), top to bottom, rows without ink left out.
std::vector<int> RowWidths(const QImage& image, int left, int right) {
  std::vector<int> widths;
  for (int y = 0; y < image.height(); ++y) {
    int first = -1, last = -1;
    for (int x = left; x < right; ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first >= 0) widths.push_back(last - first + 1);
  }
  return widths;
}

// At scale 1 the zero of the dialog font is round: each row of it is as
// wide as its mirror row from the bottom, within a pixel. A zero drawn
// flat on top and pointed below reads as a slashed one.
TEST(DialogText, ZeroIsRound) {
  const double scale = qApp->devicePixelRatio();
  const QImage zero = Shown("0", MakeDialogQFont(8, "MS Sans Serif"));
  const std::vector<int> rows = RowWidths(zero, 0, zero.width());
  ASSERT_GT(rows.size(), 6u) << "at scale " << scale;
  for (std::size_t i = 0; i < rows.size() / 2; ++i) {
    EXPECT_LE(std::abs(rows[i] - rows[rows.size() - 1 - i]), 1)
        << "at scale " << scale << ": rows " << Listed(rows);
  }
}

}  // namespace
}  // namespace platform
