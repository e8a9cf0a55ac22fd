#!/bin/sh
# Each engine library defines exactly the fifteen export names.
expected="ASTROEXTRAS ASTROEXTRAS2 CALCMOONSFRACTION CALCNEXTMOONPHASES DATEDIFFERENCE EPHEMERISTIME FIRSTEQUINOX FLMOON GREGTOJUL JULTOGREG LOCAL_TIME MOONS_ANGLE NOWTIMES RISEANDSET WEP"
status=0
for lib in "$@"; do
  actual=$(nm -D --defined-only "$lib" | awk '{print $3}' | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$actual" != "$expected" ]; then
    echo "$lib exports: $actual"
    status=1
  fi
done
exit $status
