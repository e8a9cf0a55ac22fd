/*
 * Builds one palette in two passes, first the same colours for every state of a widget, then gray
 * over a few roles of the disabled state, and sets it on a top-level widget.
 */
#include "fixed_colours.h"

#include <QPalette>
#include <QWidget>

namespace platform {

namespace {

// The colours of the old stock brushes and of the system colours the
// dialogs were drawn with.
const QColor kFace(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGray(128, 128, 128);
// Halfway from the face to white: (192 + 255) / 2 gives 223.
const QColor kLightFace(223, 223, 223);
// Halfway from the face to gray, (192 + 128) / 2 = 160, so a bevel darkens evenly from Button
// through Mid to Dark.
const QColor kMidFace(160, 160, 160);
const QColor kNavy(0, 0, 128);
const QColor kTooltip(255, 255, 225);
const QColor kLink(0, 0, 255);
const QColor kVisitedLink(128, 0, 128);

}  // namespace

QPalette FixedPalette() {
  QPalette palette;
  // All three groups are filled because a role left unset would still come from the application's
  // palette, and so from the desktop's theme.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, kFace);
    palette.setColor(group, QPalette::Button, kFace);
    palette.setColor(group, QPalette::Base, kWhite);
    palette.setColor(group, QPalette::AlternateBase, kLightFace);
    palette.setColor(group, QPalette::WindowText, kBlack);
    palette.setColor(group, QPalette::ButtonText, kBlack);
    palette.setColor(group, QPalette::Text, kBlack);
    palette.setColor(group, QPalette::BrightText, kWhite);
    palette.setColor(group, QPalette::PlaceholderText, kGray);
    palette.setColor(group, QPalette::Light, kWhite);
    palette.setColor(group, QPalette::Midlight, kLightFace);
    palette.setColor(group, QPalette::Mid, kMidFace);
    palette.setColor(group, QPalette::Dark, kGray);
    palette.setColor(group, QPalette::Shadow, kBlack);
    palette.setColor(group, QPalette::Highlight, kNavy);
    palette.setColor(group, QPalette::HighlightedText, kWhite);
    palette.setColor(group, QPalette::ToolTipBase, kTooltip);
    palette.setColor(group, QPalette::ToolTipText, kBlack);
    palette.setColor(group, QPalette::Link, kLink);
    palette.setColor(group, QPalette::LinkVisited, kVisitedLink);
  }
  // Disabled texts in the gray of the old dialogs, which stays readable on
  // the light-gray face (Qt's own disabled gray does not).
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    // This has to come after the loop above, which set these same roles to black for the disabled
    // group too.
    palette.setColor(QPalette::Disabled, role, kGray);
  }
  // HighlightedText stays white from the first pass, so a disabled selection shows white on gray.
  palette.setColor(QPalette::Disabled, QPalette::Highlight, kGray);
  return palette;
}

void KeepFixedColours(QWidget* topLevel) {
  if (topLevel != nullptr) topLevel->setPalette(FixedPalette());
}

}  // namespace platform
