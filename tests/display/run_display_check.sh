#!/usr/bin/env bash
# Runs display_check against the program under a fresh Xvfb of its own (1280x1024x24, no window
# manager) and always takes the server down again. The program runs with LANG and LC_ALL set to
# LOCALE; a locale that is not installed fails the check.
#   run_display_check.sh DISPLAY_CHECK PROGRAM SCREENSHOT_DIR LOCALE
set -euo pipefail
checker=${1:?usage: run_display_check.sh DISPLAY_CHECK PROGRAM SCREENSHOT_DIR LOCALE}
program=${2:?program}
shots=${3:?screenshot directory}
wanted=${4:?locale}

if [ "$wanted" != C ] && ! locale -a 2>/dev/null | grep -qix "${wanted%%.*}.utf-\?8"; then
  echo "run_display_check: FAIL  the locale $wanted is not installed (see locale -a);" \
       "scripts/setup.sh generates it"
  exit 1
fi
export LANG=$wanted LC_ALL=$wanted

work=$(mktemp -d)
xvfb=
check=
cleanup() {
  if [ -n "$check" ]; then kill "$check" 2>/dev/null || true; wait "$check" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The server picks a free display number itself and writes it once it accepts connections, so
# that parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  grep -q . "$work/display" 2>/dev/null && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "run_display_check: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.05
done
number=$(tr -dc 0-9 <"$work/display")
if [ -z "$number" ]; then
  echo "run_display_check: Xvfb gave no display number within 5 s:"; cat "$work/xvfb.log"; exit 1
fi

export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY
mkdir -p "$shots"
echo "run_display_check: Xvfb on $DISPLAY, LANG=$LANG"
"$checker" "$program" "$shots" &
check=$!
status=0
wait "$check" || status=$?
check=
exit "$status"
