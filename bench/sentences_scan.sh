#!/usr/bin/env bash
# Whole-process cost of the sentence spans: `vorlane-scan --json --sentences` against
# `vorlane-scan --json` on the same large file of real prose (the aim: at most 3 times).
#
#   bash bench/sentences_scan.sh [SIZE_MB] [VORLANE_SCAN]
#
# SIZE_MB defaults to 100; VORLANE_SCAN to build/cli/vorlane-scan. Prints the best of three
# wall-clock times of each, their ratio, the peak resident memory and the spans written.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/whole_process.sh
prose_benchmark_setup sentences "$@"


read -r plain_s plain_kb < <(best_of_three "$scan" --json "$work/prose.txt")
read -r spans_s spans_kb < <(best_of_three "$scan" --json --sentences "$work/prose.txt")
spans=$("$scan" --json --sentences "$work/prose.txt" | grep -o '"start":' | wc -l)
echo "file: $(stat -c %s "$work/prose.txt") bytes of prose; $(nproc) cores; $spans sentence spans"
awk -v p="$plain_s" -v s="$spans_s" -v pk="$plain_kb" -v sk="$spans_kb" 'BEGIN {
  printf "--json             %6.2f s  peak RSS %7.1f MB\n", p, pk / 1024
  printf "--json --sentences %6.2f s  peak RSS %7.1f MB\n", s, sk / 1024
  printf "ratio              %6.2f (aim: at most 3)\n", (p > 0 ? s / p : 0)
}'
