#!/usr/bin/env bash
# Moves the program's shared vocabulary to the bottom of the layers and
# rewrites every include and name of what moved, over all tracked sources.
# Safe to run again: a file already moved stays where it is, and a name
# already rewritten is left alone, so a branch made before the move is
# brought up to it by running this once more over its own changes.
#   tools/move_shared_vocabulary.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Header (and source) moves, old path -> new path.
moves=(
  calendar/calendar_date.h:model/calendar_date.h
  calendar/weekday.h:model/weekday.h
  calendar/country_code.h:model/country_code.h
  calendar/no_event_mark.h:model/no_event_mark.h
  calendar/australian_state.h:model/australian_state.h
  location/home_location.h:model/home_location.h
  resources/cp1252.h:platform/cp1252.h
  resources/cp1252.cpp:platform/cp1252.cpp
  platform/load_string.h:platform/string_table.h
)
for move in "${moves[@]}"; do
  from=${move%%:*}
  to=${move##*:}
  if [ -e "$from" ] && [ ! -e "$to" ]; then
    mkdir -p "$(dirname "$to")"
    git mv "$from" "$to"
  fi
done

sources() { git ls-files -- '*.h' '*.cpp' '*.h.in' '*.cmake' 'CMakeLists.txt'; }

# Includes of the moved headers.
expressions=()
for move in "${moves[@]}"; do
  from=${move%%:*}
  to=${move##*:}
  case $from in *.h) expressions+=(-e "s|#include \"$from\"|#include \"$to\"|") ;; esac
done
sources | xargs sed -i "${expressions[@]}"

# Names that changed namespace with their files: the cp1252 routines and the
# string-table type now live in the platform core.
cp1252_names='Cp1252ByteOf|CodePointOfCp1252|Cp1252ToUtf8|Utf8ToCp1252|Cp1252Conversion'
table_names='StringTable|ActiveStringTable|ScopedStringTable|LoadString'
sources | xargs sed -i -E \
  -e "s/\bresources::($cp1252_names)\b/platform::\1/g" \
  -e "s/\bresources::($table_names)\b/platform::\1/g"
sed -i 's|#include "cp1252.h"|#include "platform/cp1252.h"|' resources/make_string_table.cpp
# Forward declarations of the string-table type.
sources | xargs perl -0pi -e 's/namespace resources \{\nclass StringTable;\n\}(  \/\/ namespace resources)?/namespace platform {\nclass StringTable;\n}  \/\/ namespace platform/g'

# The one clock reading (model/clock_reading.h) and the Weekday
# (model/weekday.h) at the call sites that built the old structs from the
# platform's reading.
sources | xargs perl -0pi -e '
  s/const location::ClockReading (\w+)\{(\w+)\.time\.hour, \2\.time\.minute, \2\.date\.day,\s*\2\.date\.month, \2\.date\.year\};/const calendar::ClockReading $1 = platform::ReadingOf($2);/g;
  s/TopLineText\((\w+), (\w+)\.Day, \2\.Month, \2\.Year,\s*\{(\w+)\.time\.hour, \3\.time\.minute\}\)/TopLineText($1, {calendar::DateOf($2), $3.time.hour, $3.time.minute})/g;
  s/\{(\w+)\.Day, \1\.Month, \1\.Year, (\w+)\.time\.hour, \2\.time\.minute\}/{calendar::DateOf($1), $2.time.hour, $2.time.minute}/g;
  s/= \{(\w+)\.date\.year, \1\.date\.month, \1\.date\.day, \1\.date\.dayOfWeek\};/= platform::ClockDateOf($1);/g;
  s/(\w+)\.TwoDateStartColumn = (\w+)\.SelectedColumn;/$1.TwoDateStartWeekday = calendar::WeekdayOfGridColumn($2.SelectedColumn);/g;
'
