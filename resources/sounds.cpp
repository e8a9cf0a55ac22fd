#include "resources/sounds.h"

#include <QtCore/qglobal.h>
#include <QDir>

namespace resources {

void RegisterSounds() {
  // qt_add_resources links the sounds as an object library; touching
  // QDir keeps this file, and so the library, in every program that calls
  // this.
  static const bool present = QDir(":/sounds").exists();
  (void)present;
}

}  // namespace resources
