#!/usr/bin/env bash
# Builds Vorlane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
if [[ -x build/app/vorlane ]]; then
  exec build/app/vorlane "$@"
fi
# Until the desktop window exists, show the analysis of the sample document.
exec build/cli/vorlane-scan samples/the-lighthouse-keeper.txt
