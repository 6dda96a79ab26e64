#!/usr/bin/env bash
# Runs a command under a fresh Xvfb of its own (1280x1024x24, no window manager) and always takes
# the server down again; the command's status is the script's. Messages start with NAME
# (run_on_xvfb unless given).
#   run_on_xvfb.sh [--name NAME] COMMAND [ARGUMENT]...
set -euo pipefail
name=run_on_xvfb
if [ "${1:-}" = --name ] && [ $# -ge 2 ]; then name=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: run_on_xvfb.sh [--name NAME] COMMAND [ARGUMENT]..."; exit 2; }

work=$(mktemp -d)
xvfb=
command=
cleanup() {
  if [ -n "$command" ]; then kill "$command" 2>/dev/null || true; wait "$command" 2>/dev/null || true; fi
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
    echo "$name: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.05
done
number=$(tr -dc 0-9 <"$work/display")
if [ -z "$number" ]; then
  echo "$name: Xvfb gave no display number within 5 s:"; cat "$work/xvfb.log"; exit 1
fi

export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY
echo "$name: Xvfb on $DISPLAY${LANG:+, LANG=$LANG}"
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=
exit "$status"
