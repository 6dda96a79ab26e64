#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize: the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

dir=build
# Tests are turned on whatever an earlier configuration of the folder said.
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_BUILD_TESTS=ON -DINTERFERENCE_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZE=ON -DINTERFERENCE_BUILD_TESTS=ON
           -DINTERFERENCE_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" "${options[@]}"
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)"
