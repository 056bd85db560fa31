#!/usr/bin/env bash
# Whole-process cost of the repetition lists: `vorlane-scan --repetition` (the headed lists)
# and `vorlane-scan --json --repetition` (with every echo) against `wc -w` on the same large
# file of real prose (the aim: at most 5 times `wc -w`, memory within the lists' budget: twice
# the text and 300 MB, past which the lists stop short and say so on standard error).
#
#   bash bench/repetition_scan.sh [SIZE_MB] [VORLANE_SCAN]
#
# SIZE_MB defaults to 100; VORLANE_SCAN to build/cli/vorlane-scan. Prints the best of three
# wall-clock times of each with its CPU time, the ratios to `wc -w`, the peak resident memory,
# and the sizes of the lists.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/whole_process.sh
prose_benchmark_setup repetition "$@"

# best_cpu_of_three COMMAND...: "seconds cpu_seconds peak_kb" of the fastest of three runs.
best_cpu_of_three() {
  local best="" line
  for _ in 1 2 3; do
    line=$(/usr/bin/time -f '%e %U %S %M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ print $1, $2 + $3, $4 }')
    if [[ -z $best ]] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

read -r wc_s wc_cpu wc_kb < <(best_cpu_of_three wc -w "$work/prose.txt")
read -r lists_s lists_cpu lists_kb < <(best_cpu_of_three "$scan" --repetition "$work/prose.txt")
read -r json_s json_cpu json_kb < <(best_cpu_of_three "$scan" --json --repetition "$work/prose.txt")
"$scan" --repetition "$work/prose.txt" > "$work/lists.txt"
"$scan" --json --repetition "$work/prose.txt" > "$work/lists.json"
words=$(awk '/^Repeated words$/ { on = 1; next } /^$/ { on = 0 } on' "$work/lists.txt" | wc -l)
phrases=$(awk '/^Repeated phrases$/ { on = 1; next } /^$/ { on = 0 } on' "$work/lists.txt" | wc -l)
echoes=$(grep -o '"second":' "$work/lists.json" | wc -l)
echo "file: $(stat -c %s "$work/prose.txt") bytes of prose; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "lists: $words repeated words, $phrases repeated phrases, $echoes echoes; JSON $(stat -c %s "$work/lists.json") bytes"
awk -v w="$wc_s" -v wc="$wc_cpu" -v l="$lists_s" -v lc="$lists_cpu" -v lk="$lists_kb" -v j="$json_s" -v jc="$json_cpu" -v jk="$json_kb" 'BEGIN {
  printf "%-26s %8s %8s %8s %14s\n", "", "wall s", "CPU s", "ratio", "peak RSS MB"
  printf "%-26s %8.2f %8.2f %8s %14s\n", "wc -w", w, wc, "1", ""
  printf "%-26s %8.2f %8.2f %8.2f %14.1f\n", "--repetition", l, lc, (w > 0 ? l / w : 0), lk / 1024
  printf "%-26s %8.2f %8.2f %8.2f %14.1f\n", "--json --repetition", j, jc, (w > 0 ? j / w : 0), jk / 1024
  print "aim: ratio at most 5"
}'
