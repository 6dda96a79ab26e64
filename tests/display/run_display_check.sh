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
mkdir -p "$shots"
exec "$(dirname "$0")/run_on_xvfb.sh" --name run_display_check "$checker" "$program" "$shots"
