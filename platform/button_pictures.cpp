/*
 * Dresses push buttons from two sources: a fixed table holds the picture and word of the standard
 * ids, and any other id is looked up by number among the registered pictures.
 */
#include "button_pictures.h"

#include <QPixmap>
#include <QPushButton>
#include <string>

#include "messages.h"
#include "pictures.h"

namespace platform {
namespace {

#include "pictures/button_cancel.xpm"
#include "pictures/button_help.xpm"
#include "pictures/button_ok.xpm"

struct ButtonPicture {
  int id;
  const char* const* xpm;
  const char* word;
};

constexpr ButtonPicture kPictures[] = {
    {IDOK, button_ok_xpm, "&OK"},
    {IDCANCEL, button_cancel_xpm, "&Cancel"},
    {IDHELP, button_help_xpm, "&Help"},
};

const ButtonPicture* PictureOf(int id) {
  for (const ButtonPicture& picture : kPictures) {
    if (picture.id == id) return &picture;
  }
  return nullptr;
}

// Added to a button's id to form the picture's name: id 5 looks for "1005".
constexpr int kOwnPictureBase = 1000;

}  // namespace

bool HasButtonPicture(int id) { return PictureOf(id) != nullptr; }

void GiveButtonPicture(QPushButton* button, int id) {
  const ButtonPicture* picture = PictureOf(id);
  if (picture == nullptr) {
    // Another button shows the picture numbered 1000 + its id, if there
    // is one, beside its own text.
    if (const XpmData xpm = FindPicture(std::to_string(kOwnPictureBase + id)))
      button->setIcon(QIcon(QPixmap(xpm)));
    return;
  }
  button->setIcon(QIcon(QPixmap(picture->xpm)));
  // The word replaces any text the button had, whereas a button outside the table keeps its own.
  button->setText(picture->word);
}

}  // namespace platform
