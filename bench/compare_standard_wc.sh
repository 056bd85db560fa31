#!/usr/bin/env bash
# Whole-process comparison: `vorlane-scan --json --standard` (the standard figures on top of
# the analysis) against `wc -w` on the same large file of real prose found on this machine.
#
#   bash bench/compare_standard_wc.sh [SIZE_MB] [VORLANE_SCAN]
#
# SIZE_MB defaults to 100; VORLANE_SCAN to build/cli/vorlane-scan. Prints the best of three
# wall-clock times of `wc -w`, `vorlane-scan --json` and `vorlane-scan --json --standard`, the
# ratio of the last to wc (at most 4 is the aim) and the peak resident memory of the last
# against the file size.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/whole_process.sh
prose_benchmark_setup standard "$@"
file=$work/prose.txt

echo "locale: ${LC_ALL:-${LANG:-C}}; $(nproc) cores; $(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }') MB"
read -r wc_s _ < <(best_of_three wc -w "$file")
read -r json_s json_kb < <(best_of_three "$scan" --json "$file")
read -r std_s std_kb < <(best_of_three "$scan" --json --standard "$file")
awk -v w="$wc_s" -v j="$json_s" -v s="$std_s" -v jk="$json_kb" -v k="$std_kb" -v b="$bytes" 'BEGIN {
  printf "wc -w                          %7.2f s\n", w
  printf "vorlane-scan --json            %7.2f s  peak %7.1f MB\n", j, jk / 1024
  printf "vorlane-scan --json --standard %7.2f s  peak %7.1f MB  (%.2f x wc -w; RSS/size %.2f)\n", s, k / 1024, (w > 0 ? s / w : 0), k * 1024 / b
}'
