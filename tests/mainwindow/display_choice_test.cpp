// The window system the program asks Qt for: X11 through XWayland wherever
// a Wayland session has it, unless the user named a platform; Wayland
// alone is told apart.
#include "mainwindow/display_choice.h"

#include <gtest/gtest.h>

namespace mainwindow {
namespace {

struct Case {
  const char* name;
  DisplayEnvironment environment;
  const char* preferred;
  bool waylandAlone;
};

TEST(DisplayChoice, XWaylandWhereTheSessionHasIt) {
  const Case cases[] = {
      {"GNOME on Wayland with XWayland", {"", ":0", "wayland-0", "wayland"}, "xcb", false},
      {"weston with XWayland", {"", ":1", "wayland-1", ""}, "xcb", false},
      {"Wayland alone", {"", "", "wayland-0", "wayland"}, "", true},
      {"a Wayland session type alone", {"", "", "", "wayland"}, "", true},
      {"the user names Wayland", {"wayland", ":0", "wayland-0", "wayland"}, "", false},
      {"the user names X11 on Wayland alone", {"xcb", "", "wayland-0", "wayland"}, "", false},
      {"X11 (XFCE)", {"", ":0", "", "x11"}, "", false},
      {"no display at all", {"", "", "", ""}, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreferredQtPlatform(c.environment), c.preferred) << c.name;
    EXPECT_EQ(RunsOnWaylandAlone(c.environment), c.waylandAlone) << c.name;
  }
}

}  // namespace
}  // namespace mainwindow
