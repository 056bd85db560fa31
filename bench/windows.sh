#!/usr/bin/env bash
# The windows' responsiveness, measured as the longest time the GUI thread is busy in one go
# (a frame the user waits for; the aim is at most 50 ms):
#   - the folder overview filling a folder of 1,500 e-books (.epub, about 150 MB of text),
#   - the same with Cancel clicked after 1 s: the time from the click to the last row (aim: at
#     most 100 ms),
#   - the main window analysing one .docx of about 20 MB.
#
#   bash bench/windows.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build, configured with -DVORLANE_BUILD_BENCH=ON and the targets
# vorlane_overview_bench and vorlane_main_window_bench built. Each figure is the worst of three runs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
overview_bench=$build/bench/vorlane_overview_bench
main_bench=$build/bench/vorlane_main_window_bench
for b in "$overview_bench" "$main_bench"; do
  [[ -x $b ]] || { echo "no $b: configure with -DVORLANE_BUILD_BENCH=ON and build it" >&2; exit 2; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-windows-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Prose seed: the licences and copyright files on this machine.
{ cat /usr/share/common-licenses/* 2>/dev/null || true; cat /usr/share/doc/*/copyright 2>/dev/null || true; } > "$work/seed.txt"
[[ -s $work/seed.txt ]] || { echo "no prose found under /usr/share" >&2; exit 2; }

python3 bench/make_epub_folder.py "$work/seed.txt" "$work/epubs" 1500 150
# A .docx of about 20 MB: the seed repeated to 64 MB of text.
: > "$work/prose.txt"
while (($(stat -c %s "$work/prose.txt") < 64 * 1024 * 1024)); do cat "$work/seed.txt" >> "$work/prose.txt"; done
mkdir "$work/docx"
python3 bench/make_documents.py "$work/prose.txt" "$work/docx"
echo "$(find "$work/epubs" -name '*.epub' | wc -l) e-books, $(du -sm "$work/epubs" | cut -f1) MB;" \
     "document $(du -m "$work/docx/prose.docx" | cut -f1) MB .docx; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
cat "$work"/epubs/* "$work/docx/prose.docx" > /dev/null # into the page cache

for run in 1 2 3; do
  "$overview_bench" "$work/epubs" || true
  "$overview_bench" "$work/epubs" 1000 || true
  "$main_bench" "$work/docx/prose.docx" || true
done
