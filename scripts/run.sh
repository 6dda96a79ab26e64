#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DINTERFERENCE_BUILD_TESTS=OFF -DINTERFERENCE_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)" --target interference
exec build/app/interference "$@"
