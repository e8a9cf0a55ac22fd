// A shared library of this machine that is not an engine: it exports one
// of the fourteen names, not the others.
extern "C" __attribute__((visibility("default"))) void EPHEMERISTIME() {}
