#!/usr/bin/env bash
# Checks the sources' layout, builds Vorlane and runs every test, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check_format.sh
# Warnings in the project's own code are errors here, as in CI.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORLANE_BUILD_BENCH=OFF -DVORLANE_WARNINGS_AS_ERRORS=ON
cmake --build build -j "$(nproc)"
# GUI tests need no display: they run on Qt's offscreen platform.
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

# The sanitizer build is lightly optimised (-O1), which keeps its compile time and its run time
# within CI's; -g1 gives reports their line numbers.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DVORLANE_SANITIZE=ON -DVORLANE_BUILD_BENCH=OFF -DVORLANE_WARNINGS_AS_ERRORS=ON
cmake --build build-asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
