#!/usr/bin/env bash
# vorlane-scan's speed and memory figures in one table. Each ratio comes from runs made side by
# side in this one run (the two commands alternate, RUNS times each), as the median of each
# command's wall-clock and processor (user + system) times:
#   html, text    `vorlane-scan --json` against `wc -w` on SIZE_MB of prose     aim: at most 0.5
#                 (HTML: 0.4 in processor time, so that a loaded machine keeps a margin)
#   sentences     `--json --sentences` against `--json` on SIZE_MB of prose     aim: at most 3,
#                 peak memory under 64 MB plus the working text
#   standard      `--json --standard` against `wc -w`, and with `--sentences` against without
#                 (the standard measures hold the working text whole: peak under 64 MB plus it)
#   jobs          `--csv --jobs 1` against `--jobs 2` on 1,000 documents of     aim: at least 1.7
#                 about 100 KB (a speed-up: the higher the better)                on two free cores
#   docx/odt/epub `--json` on a document with 20 MB of text against the same text as .txt
#                 (processor time; the ratio of 7.8 for .docx is where we started)
#   docx std, odt `--json --standard` on the same documents against the .txt    aim: at most 2
#   std, epub std (wall-clock time: the text is unpacked and parsed while the standard
#                 figures are made of it)
#
#   bash bench/speed_table.sh [SIZE_MB] [RUNS] [VORLANE_SCAN]
#
# SIZE_MB defaults to 100, RUNS to 5, VORLANE_SCAN to build/cli/vorlane-scan. Other work on the
# machine shows in the wall-clock times first: compare the processor times when it is busy, and
# run the jobs line on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb=${1:-100}
runs=${2:-5}
scan=${3:-build/cli/vorlane-scan}
[[ -x $scan ]] || { echo "no vorlane-scan at $scan: build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || bash scripts/setup.sh
command -v python3 > /dev/null || { echo "python3 is needed to write the documents" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-table-XXXXXX")
trap 'rm -rf "$work"' EXIT
source bench/whole_process.sh
bytes=$((size_mb * 1048576))

make_prose_seed "$work/seed.txt"
repeat "$work/seed.txt" "$work/prose.txt" "$bytes"
make_prose_html "$work/seed.txt" "$work/prose.html" "$bytes"
mkdir "$work/docs"
split -b $((bytes / 1000)) -d -a 4 --additional-suffix=.txt "$work/prose.txt" "$work/docs/doc"
# 20 MB of text, a paragraph a line, as .txt, .docx, .odt and .epub.
awk 'BEGIN { RS = "" } { gsub(/\n/, " "); print }' "$work/seed.txt" > "$work/paragraphs.txt"
repeat "$work/paragraphs.txt" "$work/cut.txt" $((20 * 1048576))
mkdir "$work/packaged"
python3 bench/make_documents.py "$work/cut.txt" "$work/packaged"
cat "$work/prose.txt" "$work/prose.html" "$work/docs"/* "$work/packaged"/* > /dev/null # into the page cache

# row NAME NOTE "COMMAND A" "COMMAND B": one line of the table, the ratios A / B.
row() {
  local figures
  figures=$(python3 bench/side_by_side.py "$runs" "$3" "$4")
  awk -v name="$1" -v note="$2" -v f="$figures" 'BEGIN {
    split(f, v, " ")
    printf "%-10s %8.2f %8.2f %7.2f   %8.3f %8.3f %7.2f   %9.1f   %s\n", name, v[1], v[4], (v[4] > 0 ? v[1] / v[4] : 0),
           v[2], v[5], (v[5] > 0 ? v[2] / v[5] : 0), v[3] / 1024, note
  }'
}

echo "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg); locale ${LC_ALL:-${LANG:-C}}; medians of $runs runs"
echo "prose ${size_mb} MB; 1,000 documents of $((bytes / 1000 / 1024)) KB; packaged documents: 20 MB of text"
printf '%-10s %8s %8s %7s   %8s %8s %7s   %9s   %s\n' "" "wall A" "wall B" "A/B" "cpu A" "cpu B" "A/B" "A peak MB" "A against B"
row html "--json / wc -w; aim <= 0.4 (cpu)" "$scan --json $work/prose.html" "wc -w $work/prose.html"
row text "--json / wc -w; aim <= 0.5" "$scan --json $work/prose.txt" "wc -w $work/prose.txt"
row sentences "--json --sentences / --json; aim <= 3, peak < 64 MB + text" \
  "$scan --json --sentences $work/prose.txt" "$scan --json $work/prose.txt"
row standard "--json --standard / wc -w" "$scan --json --standard $work/prose.txt" "wc -w $work/prose.txt"
row "std sent." "--json --standard --sentences / --json --standard; peak < 64 MB + text" \
  "$scan --json --standard --sentences $work/prose.txt" "$scan --json --standard $work/prose.txt"
row jobs "--csv --jobs 1 / --jobs 2; aim >= 1.7" \
  "$scan --csv --jobs 1 $work/docs" "$scan --csv --jobs 2 $work/docs"
for kind in docx odt epub; do
  row "$kind" "--json on .$kind / on .txt" "$scan --json $work/packaged/prose.$kind" "$scan --json $work/packaged/prose.txt"
done
# The standard figures of one file beside its reading (issue 36): the speed-up of `--json
# --standard` on 8 and on 14 cores against 1 (taskset; A/B is 1 core's time over theirs, aims
# 6.5 and 10), and the peak memory of `--csv --standard` on one file (aim 40 MB), on all cores
# and on 2 (a developer's machine: no slower than before).
row "std 8/1" "--json --standard, 1 core / 8 cores; aim >= 6.5" \
  "taskset -c 0 $scan --json --standard $work/prose.txt" "taskset -c 0-7 $scan --json --standard $work/prose.txt"
if (($(nproc) >= 14)); then
  row "std 14/1" "--json --standard, 1 core / 14 cores; aim >= 10" \
    "taskset -c 0 $scan --json --standard $work/prose.txt" "taskset -c 0-13 $scan --json --standard $work/prose.txt"
fi
row "csv std" "--csv --standard / wc -w; A peak aim <= 40 MB" "$scan --csv --standard $work/prose.txt" "wc -w $work/prose.txt"
row "csv std 2" "--csv --standard / --json --standard, on 2 cores" \
  "taskset -c 0-1 $scan --csv --standard $work/prose.txt" "taskset -c 0-1 $scan --json --standard $work/prose.txt"
for kind in docx odt epub; do
  row "$kind std" "--json --standard on .$kind / on .txt; aim <= 2 (wall)" \
    "$scan --json --standard $work/packaged/prose.$kind" "$scan --json --standard $work/packaged/prose.txt"
done
