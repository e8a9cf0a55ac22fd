/*
 * Reads the current text of a dialog's visible text controls, sorts them by widget position and
 * joins them into plain text.
 */
#include <QWidget>
#include <algorithm>
#include <tuple>

#include "dialog.h"
#include "styles.h"

namespace platform {

namespace {

bool ShowsText(const ControlTemplate& control) {
  if (control.kind == ControlKind::kStatic) {
    // The type is only part of the style word, so other bits such as WS_GROUP are masked off
    // before comparing.
    const std::uint32_t kind = control.style & SS_TYPEMASK;
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_LEFTNOWORDWRAP;
  }
  return control.kind == ControlKind::kButton && (control.style & BS_TYPEMASK) == BS_GROUPBOX;
}

}  // namespace

std::string DialogLines(Window* dialog) {
  struct Shown {
    int top, left;
    std::string text;
  };
  std::vector<Shown> shown;
  for (Window* child : dialog->Children()) {
    const auto* control = dynamic_cast<const Control*>(child);
    if (control == nullptr || !ShowsText(control->Template()) || !IsWindowVisible(child)) continue;
    std::string text = GetWindowText(child);
    std::erase(text, '&');
    // Blanks that centred a text on the screen are no part of the line.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // For two blanks, "Sun" and a blank, first is 2 and the last letter is at 4, so 4 - 2 + 1 = 3
    // characters remain.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const QRect at = control->Widget()->geometry();
    shown.push_back({at.top(), at.left(), std::move(text)});
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
    return std::tie(a.top, a.left) < std::tie(b.top, b.left);
  });
  std::string lines;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Tops of 10, 10 and 24 give two texts on one line and the third below; a difference of one
    // pixel already starts a new line.
    if (i > 0) lines += shown[i].top == shown[i - 1].top ? "  " : "\n";
    lines += shown[i].text;
  }
  return lines;
}

}  // namespace platform
