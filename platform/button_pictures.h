// The pictures of the standard push buttons: a green check mark on OK, a
// red cross on Cancel, a blue question mark on Help, each with its word.
#pragma once

class QPushButton;

namespace platform {

// Whether the button id (IDOK, IDCANCEL, IDHELP) has a standard picture.
bool HasButtonPicture(int id);

// Gives the button the picture and word of its id, if it has one; any
// other button the picture registered as 1000 + its id, if there is one.
void GiveButtonPicture(QPushButton* button, int id);

}  // namespace platform
