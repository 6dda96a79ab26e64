#!/usr/bin/env bash
# Sets up, builds and starts the program, in a build folder of its own (build-run/), so that it
# never turns off the tests of scripts/test.sh's build/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "scripts/run.sh: no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set," \
       "and the program needs one for its windows" >&2
  exit 1
fi
scripts/setup.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DINTERFERENCE_BUILD_TESTS=OFF -DINTERFERENCE_BUILD_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target interference
exec build-run/app/interference "$@"
