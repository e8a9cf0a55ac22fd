/*
 * Finds out which X11 window manager is running and whether it ignores moves. The root window
 * names a check window, that window has to name itself, and its name is then read as UTF-8 text.
 * If a step fails the name is empty, and the manager counts as one that honours moves.
 */
#include "window_manager.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib's headers last: their macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

// The one window a window property names, or 0.
::Window WindowProperty(Display* display, ::Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window found = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && type == XA_WINDOW && format == 32 && count == 1) {
    // Xlib hands back format 32 items as C longs, 8 bytes each on 64-bit Linux, which is the size
    // of a ::Window.
    found = *reinterpret_cast<::Window*>(data);
  }
  // Data can be returned even when the type or format does not match, so it is freed whatever the
  // checks said.
  if (data != nullptr) XFree(data);
  return found;
}

std::string TextProperty(Display* display, ::Window window, Atom property, Atom textType) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  // The length is counted in 32-bit units: 256 of them allow up to 1024 bytes of text.
  if (XGetWindowProperty(display, window, property, 0, 256, False, textType, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && type == textType && format == 8) {
    text.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return text;
}

}  // namespace

std::string WindowManagerName() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                 : nullptr;
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return {};
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const ::Window wm = WindowProperty(display, DefaultRootWindow(display), check);
  // The check window names itself too, or it is a stale one left behind.
  if (wm == 0 || WindowProperty(display, wm, check) != wm) return {};
  return TextProperty(display, wm, XInternAtom(display, "_NET_WM_NAME", False),
                      XInternAtom(display, "UTF8_STRING", False));
}

bool WindowManagerIgnoresMoves(const std::string& name) { return name == "Weston WM"; }

bool WindowManagerIgnoresMoves() {
  // Asked once and kept for the whole run, so the first call has to come after the QGuiApplication
  // exists; an earlier one would fix the answer at false.
  static const bool ignores = WindowManagerIgnoresMoves(WindowManagerName());
  return ignores;
}

}  // namespace platform
