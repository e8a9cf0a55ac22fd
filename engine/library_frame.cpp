// The library's exit procedure. Loading needs no start-up work on this
// platform: the engine keeps no state and no heap of its own.
#include "ephem.h"

extern "C" int16_t WEP(int16_t /*ExitCode*/) { return 1; }
