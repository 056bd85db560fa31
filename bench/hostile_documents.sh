#!/usr/bin/env bash
# Time and peak memory of vorlane-scan on documents made to stall or swamp their reader, with
# the aims beside them:
#   - a .docx holding one comment of COMMENT_MB megabytes (default 200): parsed or refused
#     within 2 s (expat scans an unfinished token again at every piece it is handed);
#   - a .docx whose _rels/.rels inflates to 900 MB: refused or read within 1 s and 400 MB;
#   - an .epub of a few kilobytes whose spine names one 1 MiB chapter 1,000 times: within 1 s
#     and 400 MB; one whose spine names a chapter of prose 250 times, with --repetition, within
#     the repetition lists' budget;
#   - PROSE_MB megabytes (default 200) of prose in one paragraph with --json --repetition:
#     within twice the text and 300 MB.
#
#   bash bench/hostile_documents.sh [COMMENT_MB] [PROSE_MB] [VORLANE_SCAN]
set -euo pipefail
cd "$(dirname "$0")/.."

comment_mb=${1:-200}
prose_mb=${2:-200}
scan=${3:-build/cli/vorlane-scan}
[[ -x $scan ]] || { echo "no vorlane-scan at $scan: build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || bash scripts/setup.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-hostile-XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 bench/make_hostile_documents.py "$work" "$comment_mb" "$prose_mb"
echo "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"

# run LABEL AIM FILE OPTIONS...: one line of the table.
run() {
  local label=$1 aim=$2 file=$3
  shift 3
  local figures
  figures=$(/usr/bin/time -f '%e %M' "$scan" "$@" "$work/$file" 2>&1 >/dev/null | tail -1 || true)
  local note
  note=$("$scan" "$@" "$work/$file" 2>&1 >/dev/null | head -1 || true)
  note=${note//"$work/"/}
  printf '%-44s %6.2f s %6d MB   aim: %-22s %s\n' "$label ($(du -k "$work/$file" | cut -f1) KB)" \
    "${figures% *}" $((${figures#* } / 1024)) "$aim" "${note:-read}"
}

run "comment of ${comment_mb} MB (.docx)" "2 s" comment.docx --json
run "_rels of 900 MB (.docx)" "1 s, 400 MB" rels.docx --json
run "spine 1,000 x 1 MiB (.epub)" "1 s, 400 MB" spine.epub --json
run "spine 250 x prose (.epub)" "the repetition budget" spine-text.epub --json --repetition
run "${prose_mb} MB in one paragraph (.txt)" "$((2 * prose_mb + 300)) MB" paragraph.txt --json --repetition
