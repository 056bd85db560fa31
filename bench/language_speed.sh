#!/usr/bin/env bash
# The standard figures of 100 MB of German prose read as German (detection, German locale,
# hyphenation patterns) against the same text read as English, each mode three times in a
# process of its own; prints every run. The prose is the German documents gathered by
# bench/gather_language_documents.sh (fortunes and the installation guide), joined.
#
#   bash bench/language_speed.sh [BUILD] [CORPUS] [THREADS]
set -euo pipefail
build=${1:-build}
corpus=${2:-/work/corpus/languages}
threads=${3:-2}
prose=$(mktemp)
trap 'rm -f "$prose"' EXIT
cat "$corpus"/de/fortune-*.txt "$corpus"/de/guide-*.txt > "$prose"
echo "German prose: $(wc -c < "$prose") bytes, repeated to 100 MB"
for run in 1 2 3; do
  for mode in en auto; do
    "$build/bench/vorlane_language_speed" "$mode" "$prose" 100 "$threads"
  done
done
