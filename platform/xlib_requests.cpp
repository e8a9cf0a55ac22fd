#include "xlib_requests.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib's header last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

namespace platform {

void SettleXlibRequests() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                 : nullptr;
  if (x11 == nullptr || x11->display() == nullptr) return;
  XSync(x11->display(), False);
}

}  // namespace platform
