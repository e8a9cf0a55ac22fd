// Dialog templates in the program's own resource form: a caption, a size
// in dialog units, a font and the controls in creation order. Dialog units
// are a quarter of the dialog font's average character width across and
// an eighth of its height down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ControlKind {
  kStatic,         // text (SS_LEFT, SS_CENTER, SS_RIGHT), frame, rectangle or icon
  kEdit,           // one-line edit
  kComboBox,       // CBS_DROPDOWNLIST or CBS_DROPDOWN
  kButton,         // push, default push, check box, radio button, group box (BS_*)
  kPictureButton,  // push button carrying its picture: OK, Cancel, Help, Yes, No
  kScrollBar,      // SBS_HORZ or SBS_VERT
  kShade,          // a sunken panel or dividing line
};

struct ControlTemplate {
  int id = -1;
  ControlKind kind = ControlKind::kStatic;
  std::string text;  // Windows ANSI; for an icon static the icon's resource name
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t style = 0;  // kind bits plus WS_GROUP and WS_TABSTOP
  bool enabled = true;
  bool visible = true;
};

struct DialogFont {
  int pointSize = 8;
  std::string face = "MS Sans Serif";
};

struct DialogTemplate {
  std::string name;
  std::string caption;  // Windows ANSI
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t style = 0;
  DialogFont font;
  std::vector<ControlTemplate> controls;
};

// One control of a template, positioned in dialog units.
inline ControlTemplate ControlOf(int id, ControlKind kind, std::string text, int x, int y, int cx,
                                 int cy, std::uint32_t style) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.x = x;
  c.y = y;
  c.cx = cx;
  c.cy = cy;
  c.style = style;
  return c;
}

// A dialog box of `cx` × `cy` dialog units with a caption and a close box,
// in the default font; its controls follow.
inline DialogTemplate DialogTemplateOf(std::string name, std::string caption, int cx, int cy,
                                       std::uint32_t style) {
  DialogTemplate t;
  t.name = std::move(name);
  t.caption = std::move(caption);
  t.cx = cx;
  t.cy = cy;
  t.style = style;
  return t;
}

void RegisterDialogTemplate(DialogTemplate dialogTemplate);

// The template named `name`, or nullptr.
const DialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace platform
