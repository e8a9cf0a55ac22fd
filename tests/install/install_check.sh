#!/usr/bin/env bash
# The installed tree, checked the way a desktop and a packager see it.
#   install_check.sh STEP BUILD_DIR STAGE_DIR
# STEP "install" puts the tree into STAGE_DIR/root (DESTDIR, prefix /usr);
# the other steps check that tree.
set -euo pipefail
step=$1 build=$2 stage=$3
root=$stage/root
prefix=/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the installed zodiax on the offscreen platform with HOME and
# XDG_DATA_HOME of our own, from DIR, waits until the settings file FILE
# appears (or 20 seconds), lets it run a second longer and stops it. Its
# runtime directory is $runtime (STAGE_DIR/runtime unless set); what it had
# mapped is left in $runtime/maps.
#   run_zodiax DIR HOME XDG_DATA_HOME FILE [ARGS...]
run_zodiax() {
  local from=$1 home=$2 xdg=$3 settings=$4
  shift 4
  local runtime=${runtime:-$stage/runtime}
  (cd "$from" && HOME=$home XDG_DATA_HOME=$xdg XDG_RUNTIME_DIR=$runtime \
    QT_QPA_PLATFORM=offscreen exec "$root$prefix/bin/zodiax" "$@") &
  local pid=$!
  for _ in $(seq 1 200); do
    [ -f "$settings" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "zodiax ended by itself"
  cp "/proc/$pid/maps" "$runtime/maps"
  kill "$pid"
  wait "$pid" || true
}

# Every file the install must put in place, below the prefix.
expected_files() {
  echo bin/zodiax
  echo bin/zx_reports
  for f in zx_305 zx_reports libephem_hw.so libephem_hw.so.sha256 libephem_sw.so libephem_sw.so.sha256 \
      libzx_reports_pdf.so libzx_sound.so libzx_print.so libzx_handover.so; do echo lib/zodiax/$f; done
  echo share/applications/zodiax.desktop
  echo share/metainfo/io.github.zodiax.Zodiax.metainfo.xml
  for size in 16 22 24 32 48 64 128 256; do
    echo share/icons/hicolor/${size}x${size}/apps/zodiax.png
  done
  echo share/icons/hicolor/scalable/apps/zodiax.svg
  echo share/man/man1/zodiax.1.gz
  echo share/man/man1/zx_reports.1.gz
  echo share/doc/zodiax/copyright
}

case $step in
install)
  rm -rf "$stage"
  mkdir -p "$stage"
  DESTDIR=$root cmake --install "$build" --prefix "$prefix" > "$stage/install.log"
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" > "$stage/version"
  ;;

tree)
  while read -r file; do
    [ -e "$root$prefix/$file" ] || fail "$file is not installed"
  done < <(expected_files)
  for command in zodiax zx_reports; do
    [ -L "$root$prefix/bin/$command" ] || fail "bin/$command is not a link"
    [ -x "$root$prefix/bin/$command" ] || fail "bin/$command does not run"
  done
  for size in 16 22 24 32 48 64 128 256; do
    png=$root$prefix/share/icons/hicolor/${size}x${size}/apps/zodiax.png
    # The PNG header's width and height, big-endian at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width x $height" = "$size x $size" ] || fail "the $size icon is $width x $height"
  done
  # Nothing else lands outside the prefix.
  outside=$(find "$root" -mindepth 1 -maxdepth 1 ! -name "${prefix#/}")
  [ -z "$outside" ] || fail "installed outside $prefix: $outside"
  ;;

desktop-entry)
  file=$root$prefix/share/applications/zodiax.desktop
  report=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $report"
  if grep -E "error|warning" <<<"$report"; then fail "desktop-file-validate complains"; fi
  for key in "Name=Zodiax" "GenericName=Calendar and almanac" "Exec=zodiax" "Icon=zodiax" \
             "StartupWMClass=Zodiax"; do
    grep -qx "$key" "$file" || fail "the desktop entry lacks $key"
  done
  grep -q '^Keywords=.*calendar' "$file" || fail "the desktop entry has no keywords"
  ;;

metainfo)
  metainfo=$root$prefix/share/metainfo/io.github.zodiax.Zodiax.metainfo.xml
  appstreamcli validate --no-net --explain "$metainfo"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo does not name the licence GPL-3.0-or-later"
  # No field names an address that does not exist.
  if grep -rIl "example\.\(org\|com\|net\)" "$root"; then fail "placeholder addresses installed"; fi
  ;;

manual-pages)
  for page in zodiax zx_reports; do
    file=$root$prefix/share/man/man1/$page.1.gz
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $page.1: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
      grep -q "^$section" <<<"$text" || fail "$page(1) has no $section section"
    done
    for option in --dir --help --version -h -V; do
      grep -q -- "$option\b" <<<"$text" || fail "$page(1) does not name $option"
    done
  done
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root$prefix/share/man/man1/zx_reports.1.gz" 2>/dev/null)
  for option in --pdf --ics; do
    grep -q -- "$option FILE" <<<"$text" || fail "zx_reports(1) does not describe $option"
  done
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root$prefix/share/man/man1/zodiax.1.gz" 2>/dev/null)
  grep -q "CHIME.WAV" <<<"$text" && grep -q "own bell" <<<"$text" ||
    fail "zodiax(1) does not describe the chime as built: its own bell, or CHIME.WAV"
  ;;

data-directory)
  # The installed zodiax, started from an unrelated directory with its own
  # XDG_DATA_HOME, keeps its files in its data directory and nowhere else.
  run=$stage/run
  rm -rf "$run"
  mkdir -p "$run/cwd" "$run/home" "$stage/runtime"
  chmod 700 "$stage/runtime"
  run_zodiax "$run/cwd" "$run/home" "$run/xdg" "$run/xdg/zodiax/zxalman3.ini"
  [ "$(stat -c %a "$run/xdg/zodiax")" = 700 ] || fail "the data directory's mode is not 0700"
  [ -f "$run/xdg/zodiax/zxalman3.ini" ] || fail "no default settings in the data directory"
  [ "$(ls -A "$run/xdg/zodiax")" = zxalman3.ini ] || fail "more than the settings written"
  [ -z "$(ls -A "$run/cwd")" ] || fail "files written into the current directory"
  [ -z "$(ls -A "$run/home")" ] || fail "files written into the home directory"
  # --help and --version answer without a display and touch nothing.
  (cd "$run/cwd" && HOME=$run/home XDG_DATA_HOME=$run/xdg3 QT_QPA_PLATFORM=none \
    "$root$prefix/bin/zodiax" --help | grep -q -- "--dir DIR") || fail "zodiax --help"
  [ "$("$root$prefix/bin/zodiax" --version)" = "Zodiax $(cat "$stage/version")" ] ||
    fail "zodiax --version"
  [ ! -e "$run/xdg3" ] && [ -z "$(ls -A "$run/cwd")" ] || fail "--help wrote files"
  # --dir keeps them in the directory given instead.
  mkdir -p "$run/mine"
  run_zodiax "$run/cwd" "$run/home" "$run/xdg2" "$run/mine/zxalman3.ini" --dir "$run/mine"
  [ -f "$run/mine/zxalman3.ini" ] || fail "zodiax --dir wrote no settings there"
  [ ! -e "$run/xdg2" ] || fail "zodiax --dir created the data directory"
  ;;

start-libraries)
  # Printing and sound are modules loaded on first use: a start that
  # neither prints nor chimes maps neither, nor Qt's libraries for them.
  # The hand-over to later starts is one too, which the running copy loads
  # once its window is on the screen: what the program maps before it loads
  # anything by name (its libraries, as ldd lists them) has no Qt Network.
  # By the time the maps are read it listens, through the module.
  # A runtime directory of its own: the other steps' copies run meanwhile.
  run=$stage/start
  rm -rf "$run"
  mkdir -p "$run/cwd" "$run/home" "$run/runtime"
  chmod 700 "$run/runtime"
  runtime=$run/runtime run_zodiax "$run/cwd" "$run/home" "$run/xdg" "$run/xdg/zodiax/zxalman3.ini"
  grep -q "/libQt6Widgets\.so" "$run/runtime/maps" || fail "no Qt libraries in the maps read"
  for library in libQt6PrintSupport libQt6Multimedia libzx_print libzx_sound; do
    ! grep -q "/$library\.so" "$run/runtime/maps" || fail "$library is loaded at the start"
  done
  grep -q "/libzx_handover\.so" "$run/runtime/maps" || fail "the running copy did not load libzx_handover.so"
  [ -S "$run/runtime/ZodiaxApp" ] || fail "the running copy does not listen for later starts"
  ldd "$root$prefix/lib/zodiax/zx_305" > "$run/libraries"
  grep -q "libQt6Widgets" "$run/libraries" || fail "ldd lists no Qt libraries of zx_305"
  ! grep -q "libQt6Network" "$run/libraries" || fail "zx_305 maps Qt Network at every start"
  ;;

reports-directory)
  run=$stage/reports
  rm -rf "$run"
  mkdir -p "$run/cwd" "$run/named" "$run/home"
  cd "$run/cwd"
  reports=$root$prefix/bin/zx_reports
  # Installed: the data directory by default, created 0700, named by --help.
  HOME=$run/home XDG_DATA_HOME=$run/xdg "$reports" --help | grep -qx \
    "This command reads and writes its files in $run/xdg/zodiax" || fail "--help names no directory"
  HOME=$run/home XDG_DATA_HOME=$run/xdg "$reports" --year 1996 || fail "zx_reports failed"
  [ "$(stat -c %a "$run/xdg/zodiax")" = 700 ] || fail "the data directory's mode is not 0700"
  [ "$(ls "$run/xdg/zodiax" | tr '\n' ' ')" = "CALENDAR.TXT MOON.TXT SUNRISE.TXT " ] ||
    fail "the reports are not in the data directory"
  # --dir: into the named directory, and nothing elsewhere.
  HOME=$run/home XDG_DATA_HOME=$run/xdg2 "$reports" --year 1996 --dir "$run/named" ||
    fail "zx_reports --dir failed"
  [ "$(ls "$run/named" | tr '\n' ' ')" = "CALENDAR.TXT MOON.TXT SUNRISE.TXT " ] ||
    fail "the reports are not in the named directory"
  [ ! -e "$run/xdg2" ] && [ -z "$(ls -A "$run/cwd")" ] || fail "files written elsewhere"
  status=0
  "$reports" --dir "$run/none" 2>/dev/null || status=$?
  [ "$status" -eq 1 ] || fail "a missing --dir directory gave status $status"
  # --pdf finds its module beside the installed program; a relative name is
  # taken from where the command was started.
  HOME=$run/home XDG_DATA_HOME=$run/xdg QT_QPA_PLATFORM=offscreen "$reports" --year 1996 \
    --pdf year.pdf || fail "zx_reports --pdf failed"
  [ -s "$run/cwd/year.pdf" ] || fail "the PDF is not where the command was started"
  ;;

package)
  out=$stage/package
  rm -rf "$out"
  mkdir -p "$out"
  command -v lintian > /dev/null || fail "lintian is not installed (tools/install-deps)"
  # The packager, as Debian's tools take them; a maintainer configured
  # into the build comes first.
  export DEBFULLNAME="Zodiax package check" DEBEMAIL="package-check@zodiax.invalid"
  maintainer=$(sed -n 's/^ZODIAX_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
  [ -n "$maintainer" ] || maintainer="$DEBFULLNAME <$DEBEMAIL>"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" ||
    { cat "$out/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$out"/zodiax_*.deb)
  contents=$(dpkg-deb -c "$deb")
  while read -r file; do
    grep -q " \./usr/$file\( ->.*\)\?$" <<<"$contents" || fail "the package lacks /usr/$file"
  done < <(expected_files)
  depends=$(dpkg-deb -f "$deb" Depends)
  # Qt Network for the hand-over module, which the program does not link:
  # dpkg-shlibdeps finds it in the module.
  for needed in libqt6widgets6 libqt6network6 qt6-qpa-plugins fonts-liberation2 libc6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = zodiax ] || fail "the package is not named zodiax"
  [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "the maintainer is not the packager: $(dpkg-deb -f "$deb" Maintainer)"
  # The changelog of this version, signed by the packager, and the
  # copyright file, as Debian keeps them.
  grep -q " \./usr/share/doc/zodiax/changelog\.gz$" <<<"$contents" || fail "no changelog.gz"
  dpkg-deb -x "$deb" "$out/unpacked"
  changelog=$(gzip -dc "$out/unpacked/usr/share/doc/zodiax/changelog.gz")
  [ "$(head -1 <<<"$changelog")" = "zodiax ($(dpkg-deb -f "$deb" Version)) unstable; urgency=medium" ] ||
    fail "the changelog's first entry is not this version: $(head -1 <<<"$changelog")"
  grep -qF " -- $maintainer  " <<<"$changelog" || fail "the changelog is not signed"
  # Lintian: no errors and no warnings, but for the ldconfig calls CPack
  # puts into the maintainer scripts of any package with a shared library
  # below /usr/lib; no hardening tag either where the build took Debian's
  # flags (the sanitizer build does not).
  lintian --display-info "$deb" > "$out/lintian.txt" 2>&1 || true
  tags="^(E|W): "
  grep -qx "ZODIAX_DPKG_BUILDFLAGS:BOOL=ON" "$build/CMakeCache.txt" && tags="$tags|hardening-"
  complaints=$(grep -E "$tags" "$out/lintian.txt" | grep -v " maintscript-calls-ldconfig " || true)
  [ -z "$complaints" ] || fail "lintian: $complaints"
  # Without a maintainer no package is made, and cpack says what to set.
  [ "$maintainer" = "$DEBFULLNAME <$DEBEMAIL>" ] || exit 0
  status=0
  env -u DEBEMAIL -u DEBFULLNAME cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/none" \
    > "$out/none.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "a package without a maintainer was made"
  grep -q "DEBFULLNAME and DEBEMAIL" "$out/none.log" || fail "cpack did not say what to set"
  ;;

*)
  fail "unknown step $step"
  ;;
esac
