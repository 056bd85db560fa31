#!/usr/bin/env bash
# Whole-process cost of vorlane-scan --picture: each picture against --json --standard (the same
# analysis, the graphs' samples included) on the same document, and vorlane-scan's start-up
# (--version), which loads no Qt library: only --picture loads the drawing module and Qt with it,
# so its figure includes that (the aim: --picture adds under 50 ms to the analysis).
#
#   bash bench/picture_scan.sh [SIZE_MB] [VORLANE_SCAN]
#
# SIZE_MB (default 2) megabytes of real prose, and the shipped sample; VORLANE_SCAN defaults to
# build/cli/vorlane-scan. Prints the median of seven wall-clock times of each, in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/whole_process.sh
prose_benchmark_setup pictures "${1:-2}" "${2:-}"

# median_ms COMMAND...: the median wall-clock time of seven runs, in milliseconds.
median_ms() {
  local times=() start end
  for _ in 1 2 3 4 5 6 7; do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 4p | awk '{ printf "%.1f", $1 / 1000 }'
}

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-32s %9s\n' "start-up (--version)" "$(median_ms "$scan" --version) ms"
for document in samples/the-lighthouse-keeper.txt "$work/prose.txt"; do
  echo "$(basename "$document"): $(stat -c %s "$document") bytes"
  analysis=$(median_ms "$scan" --jobs 1 --json --standard "$document")
  printf '  %-30s %9s\n' "--json --standard" "$analysis ms"
  for picture in fry raygor sentences lengths; do
    for extension in png svg; do
      took=$(median_ms "$scan" --jobs 1 --picture "$picture" --output "$work/picture.$extension" "$document")
      printf '  %-30s %9s  (adds %s ms)\n' "--picture $picture .$extension" "$took ms" \
        "$(awk -v a="$took" -v b="$analysis" 'BEGIN { printf "%.1f", a - b }')"
    done
  done
done
