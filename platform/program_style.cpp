/*
 * Wraps a base style in a proxy that answers one icon lookup itself and passes the rest to the
 * base.
 */
#include "program_style.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace platform {
namespace {

class ProgramStyle final : public QProxyStyle {
 public:
  explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
      // Builds the icon from the base style's pixmap, which bypasses its standardIcon.
      return QIcon(baseStyle()->standardPixmap(icon, option, widget));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

QStyle* MakeProgramStyle(QStyle* base) { return new ProgramStyle(base); }

// QApplication takes ownership of the style.
void UseProgramStyle() { QApplication::setStyle(MakeProgramStyle()); }

}  // namespace platform
