#!/bin/sh
# Runs one test in a login session of its own:
#   test_session.sh ROOT COMMAND [ARGS...]
# makes a fresh directory below ROOT (in the build tree) with a home, a
# runtime directory (mode 0700), config, cache and data directories and a
# temporary directory, points HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME,
# XDG_CACHE_HOME, XDG_DATA_HOME and TMPDIR at them, runs COMMAND and removes
# the directory again. So no test reads or writes the machine's /tmp or the
# real home, whatever the sound server, Qt or the test itself leaves there,
# and no test sees what another left. CUPS_SERVER names a socket that nobody
# serves, so no test can reach the machine's printers.
set -eu
root=$1
shift
mkdir -p "$root"
session=$(mktemp -d "$root/session.XXXXXX")
trap 'rm -rf "$session"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# Tests that drop to an ordinary user must still reach their scratch
# directories, as they reach /tmp.
chmod 0755 "$session"
mkdir "$session/home" "$session/config" "$session/cache" "$session/data"
mkdir -m 0700 "$session/runtime"
mkdir -m 1777 "$session/tmp"
export HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" \
  XDG_CONFIG_HOME="$session/config" XDG_CACHE_HOME="$session/cache" \
  XDG_DATA_HOME="$session/data" TMPDIR="$session/tmp" \
  CUPS_SERVER="$session/no-print-server"
status=0
"$@" || status=$?
exit "$status"
