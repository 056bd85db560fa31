#!/usr/bin/env bash
# Builds the Vorlane program (and nothing else) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target vorlane
exec build/app/vorlane "$@"
