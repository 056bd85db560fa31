#!/usr/bin/env bash
# A folder of 1,000 prose documents of varied sizes (about 100 MB in all, made from the licences,
# copyright notices, READMEs and man pages on this machine), then:
#   - `vorlane-scan --csv --jobs 2` against `wc -w` on the same files (at most 0.5 is the aim),
#   - `--jobs 1` against `--jobs 2` (at least 1.7 times as fast on two cores is the aim),
#   - the folder overview window filling the folder: its longest frame (at most 50 ms).
#
#   bash bench/scan_folder.sh [TOTAL_MB] [BUILD_DIR]
#
# TOTAL_MB defaults to 100, BUILD_DIR to build. Times are the best of five runs, wall clock.
# Other work on the machine slows the parallel runs most: run it when the machine is quiet.
set -euo pipefail
cd "$(dirname "$0")/.."

total_mb=${1:-100}
build=${2:-build}
scan=$build/cli/vorlane-scan
overview_bench=$build/bench/vorlane_overview_bench
[[ -x $scan ]] || { echo "no vorlane-scan at $scan: build first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-folder-XXXXXX")
trap 'rm -rf "$work"' EXIT
docs=$work/docs
mkdir "$docs"

# Prose seed: licences, copyright files, compressed READMEs and NEWS, and man pages as text.
{
  cat /usr/share/common-licenses/* 2>/dev/null || true
  cat /usr/share/doc/*/copyright 2>/dev/null || true
  for f in /usr/share/doc/*/README*.gz /usr/share/doc/*/NEWS*.gz; do
    [[ -e $f ]] && zcat "$f" 2>/dev/null || true
  done
  # A few hundred man pages, stripped of their requests and font changes, in one pass.
  find /usr/share/man/man1 -name '*.1.gz' 2>/dev/null | sort | head -400 | xargs -r zcat 2>/dev/null \
    | sed -e 's/^\.[A-Za-z]*//' -e 's/\\f[BIRP]//g' || true
} > "$work/seed.txt"
[[ -s $work/seed.txt ]] || { echo "no prose found under /usr/share" >&2; exit 2; }

# One long text to cut the documents from: the seed repeated past the total.
bytes=$((total_mb * 1024 * 1024))
: > "$work/all.txt"
while (($(stat -c %s "$work/all.txt") < bytes + 1048576)); do cat "$work/seed.txt" >> "$work/all.txt"; done

# 1,000 sizes spread evenly on a log scale from 1 to 100 (a few large documents, many small),
# scaled to the total; each document a different stretch of the text.
awk -v total="$bytes" 'BEGIN {
  srand(17); n = 1000
  for (i = 0; i < n; i++) { w[i] = exp(rand() * log(100)); sum += w[i] }
  offset = 0
  for (i = 0; i < n; i++) { size = int(w[i] / sum * total); printf "%d %d %d\n", i, offset, size; offset += size }
}' | while read -r i offset size; do
  dd if="$work/all.txt" of="$(printf '%s/doc%04d.txt' "$docs" "$i")" iflag=skip_bytes,count_bytes \
     skip="$offset" count="$size" status=none
done
rm "$work/all.txt"

# best_of_five COMMAND...: "wall cpu" seconds of the fastest of five runs (cpu: user + system).
# On a busy machine the CPU time shows what the wall clock cannot: how much work a run does.
best_of_five() {
  local best="" line
  for _ in 1 2 3 4 5; do
    line=$(/usr/bin/time -f '%e %U %S' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.2f %.2f", $1, $2 + $3 }')
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then best=$line; fi
  done
  echo "$best"
}

[[ -x /usr/bin/time ]] || bash scripts/setup.sh
echo "$(find "$docs" -type f | wc -l) documents, $(du -sm "$docs" | cut -f1) MB; $(nproc) cores;" \
     "load $(cut -d' ' -f1-3 /proc/loadavg); locale ${LC_ALL:-${LANG:-C}}"
cat "$docs"/* > /dev/null # into the page cache for every program alike
read -r wc_s wc_cpu < <(best_of_five wc -w "$docs"/*)
read -r jobs1_s jobs1_cpu < <(best_of_five "$scan" --csv --jobs 1 "$docs")
read -r jobs2_s jobs2_cpu < <(best_of_five "$scan" --csv --jobs 2 "$docs")
awk -v w="$wc_s" -v wc="$wc_cpu" -v j1="$jobs1_s" -v c1="$jobs1_cpu" -v j2="$jobs2_s" -v c2="$jobs2_cpu" 'BEGIN {
  printf "%-30s %8s %8s\n", "", "wall s", "CPU s"
  printf "%-30s %8.2f %8.2f\n", "wc -w", w, wc
  printf "%-30s %8.2f %8.2f\n", "vorlane-scan --csv --jobs 1", j1, c1
  printf "%-30s %8.2f %8.2f\n", "vorlane-scan --csv --jobs 2", j2, c2
  printf "jobs 2 / wc -w, wall: %.2f (aim: at most 0.5)\n", j2 / w
  printf "jobs 1 / jobs 2, wall: %.2f (aim: at least 1.7 on two free cores); CPU jobs 2 / jobs 1: %.2f\n", j1 / j2, c2 / c1
}'

if [[ -x $overview_bench ]]; then
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$overview_bench" "$docs"
else
  echo "no $overview_bench: configure with -DVORLANE_BUILD_BENCH=ON and build it for the window's figures"
fi
