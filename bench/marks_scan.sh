#!/usr/bin/env bash
# Whole-process cost of the marks: `vorlane-scan --json --marks` against
# `vorlane-scan --json --standard --repetition` on the same large file of real prose (the aim:
# at most 1.5 times as long, written as produced), with the peak memory of both.
#
#   bash bench/marks_scan.sh [SIZE_MB] [VORLANE_SCAN]
#
# SIZE_MB defaults to 100; VORLANE_SCAN to build/cli/vorlane-scan. Prints the best of three
# wall-clock times of each with its CPU time and peak resident memory, the ratio, and how many
# marks of each kind the file has.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/whole_process.sh
prose_benchmark_setup marks "$@"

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

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
read -r base_s base_cpu base_kb < <(best_cpu_of_three "$scan" --json --standard --repetition "$work/prose.txt")
read -r marks_s marks_cpu marks_kb < <(best_cpu_of_three "$scan" --json --marks "$work/prose.txt")
summary=$("$scan" --json --marks "$work/prose.txt" | tail -c 400 | grep -o '"marks_summary":{[^}]*}')
echo "file: $(stat -c %s "$work/prose.txt") bytes of prose; $(nproc) cores; load $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
echo "marks: $summary"
awk -v b="$base_s" -v bc="$base_cpu" -v bk="$base_kb" -v m="$marks_s" -v mc="$marks_cpu" -v mk="$marks_kb" 'BEGIN {
  printf "%-34s %8s %8s %8s %14s\n", "", "wall s", "CPU s", "ratio", "peak RSS MB"
  printf "%-34s %8.2f %8.2f %8s %14.1f\n", "--json --standard --repetition", b, bc, "1", bk / 1024
  printf "%-34s %8.2f %8.2f %8.2f %14.1f\n", "--json --marks", m, mc, (b > 0 ? m / b : 0), mk / 1024
  print "aim: ratio at most 1.5"
}'
