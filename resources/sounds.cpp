#include "resources/sounds.h"

#include <QtCore/qglobal.h>

// The resource file compiled from chime.qrc; in a static library it must
// be named to be linked in.
static void InitChime() { Q_INIT_RESOURCE(chime); }

namespace resources {

void RegisterSounds() {
  static const bool done = (InitChime(), true);
  (void)done;
}

}  // namespace resources
