#!/usr/bin/env bash
# Whole-process comparison: `vorlane-scan --json` against `wc -w` on the same large files, a
# plain-text one and an HTML page, both made of real prose found on this machine (licences,
# copyright notices and documentation under /usr/share).
#
#   bash bench/compare_wc.sh [SIZE_MB] [VORLANE_SCAN]
#
# SIZE_MB defaults to 100; VORLANE_SCAN to build/cli/vorlane-scan. Prints, per file, the best
# of three wall-clock times of each program, their ratio (vorlane-scan / wc; at most 1 is the
# aim) and the peak resident memory of vorlane-scan against the file size (under 3 is the aim).
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/whole_process.sh
prose_benchmark_setup compare "$@"

make_prose_html "$work/seed.txt" "$work/prose.html" "$bytes"

echo "locale: ${LC_ALL:-${LANG:-C}}; $(nproc) cores"
printf '%-11s %9s %9s %12s %7s %12s %8s\n' file MB "wc -w s" "vorlane s" ratio "peak RSS MB" "RSS/size"
for file in "$work/prose.txt" "$work/prose.html"; do
  read -r wc_s _ < <(best_of_three wc -w "$file")
  read -r scan_s scan_kb < <(best_of_three "$scan" --json "$file")
  awk -v name="$(basename "$file")" -v b="$(stat -c %s "$file")" -v w="$wc_s" -v s="$scan_s" -v k="$scan_kb" 'BEGIN {
    printf "%-11s %9.1f %9.2f %12.2f %7.2f %12.1f %8.2f\n", name, b / 1048576, w, s, (w > 0 ? s / w : 0), k / 1024, k * 1024 / b
  }'
done
