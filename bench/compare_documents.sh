#!/usr/bin/env bash
# Whole-process speed of the .docx, .odt, .epub and Markdown readers: `vorlane-scan --json` on
# documents holding the same prose as a plain-text file, against that plain-text file, and
# against `pandoc -t plain` on the same documents.
#
#   bash bench/compare_documents.sh [SIZE_MB] [PANDOC_MB] [VORLANE_SCAN]
#
# SIZE_MB (default 50): megabytes of prose in the documents timed against the plain-text path.
# Prints, per kind, the best of three processor times (user + system: the machines we measure on
# are shared, and their wall-clock times say more about the neighbours than about us), the speed in MB of extracted text per
# second, its ratio to the plain-text path's (at least 0.5 is the aim) and the peak resident
# memory against the extracted text.
# PANDOC_MB (default 2): pandoc reads some 50 KB of .docx or .epub per second, so it is timed
# on smaller documents made the same way in the same run (one run each), and vorlane-scan on
# those same files; the ratio is pandoc's time over vorlane-scan's.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb=${1:-50}
pandoc_mb=${2:-2}
scan=${3:-build/cli/vorlane-scan}
[[ -x $scan ]] || { echo "no vorlane-scan at $scan: build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || bash scripts/setup.sh
command -v python3 > /dev/null || { echo "python3 is needed to write the documents" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-documents-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Prose seed: every licence text and copyright file found on this machine, a paragraph a line.
{
  cat /usr/share/common-licenses/* 2>/dev/null || true
  cat /usr/share/doc/*/copyright 2>/dev/null || true
} | awk 'BEGIN { RS = "" } { gsub(/\n/, " "); print }' > "$work/seed.txt"
[[ -s $work/seed.txt ]] || { echo "no prose found under /usr/share" >&2; exit 2; }

# documents MB FOLDER: the seed repeated to MB megabytes, written in every kind into FOLDER.
documents() {
  mkdir -p "$2"
  : > "$2/source.txt"
  while (($(stat -c %s "$2/source.txt") < $1 * 1048576)); do cat "$work/seed.txt" >> "$2/source.txt"; done
  head -c $(($1 * 1048576)) "$2/source.txt" > "$2/cut.txt"
  python3 bench/make_documents.py "$2/cut.txt" "$2"
}

# best_of RUNS COMMAND...: "seconds peak_kb" of the run with the least processor time.
best_of() {
  local runs=$1 best="" line
  shift
  for ((i = 0; i < runs; ++i)); do
    line=$(/usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.2f %s\n", $1 + $2, $3 }')
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

# The extracted text's size: the working file less its CR LF pairs and the space tail.
extracted_bytes() {
  "$scan" --json --text "$1" | python3 -c 'import json, sys; print(len(json.loads(sys.stdin.read())["text"].encode("latin-1")))'
}

echo "locale: ${LC_ALL:-${LANG:-C}}; $(nproc) cores; $(pandoc --version | head -1)"
documents "$size_mb" "$work/big"
read -r txt_s txt_kb < <(best_of 3 "$scan" --json "$work/big/prose.txt")
txt_bytes=$(stat -c %s "$work/big/prose.txt")
printf '%-11s %9s %9s %9s %9s %11s %9s\n' file "file MB" "text MB" "cpu s" "MB/s" "vs .txt" "RSS/text"
for kind in txt docx odt epub md; do
  file="$work/big/prose.$kind"
  read -r s kb < <(best_of 3 "$scan" --json "$file")
  text=$([[ $kind == txt ]] && echo "$txt_bytes" || extracted_bytes "$file")
  awk -v name="prose.$kind" -v f="$(stat -c %s "$file")" -v t="$text" -v s="$s" -v k="$kb" \
      -v ts="$txt_s" -v tt="$txt_bytes" 'BEGIN {
    speed = (s > 0 ? t / s : 0) / 1048576; base = (ts > 0 ? tt / ts : 0) / 1048576
    printf "%-11s %9.1f %9.1f %9.2f %9.1f %11.2f %9.2f\n", name, f / 1048576, t / 1048576, s, speed, (base > 0 ? speed / base : 0), k * 1024 / t
  }'
done

echo
echo "against pandoc -t plain, ${pandoc_mb} MB of prose:"
documents "$pandoc_mb" "$work/small"
printf '%-11s %9s %12s %12s %9s\n' file "file MB" "vorlane cpu s" "pandoc cpu s" "ratio"
for kind in docx odt epub md; do
  file="$work/small/prose.$kind"
  read -r s _ < <(best_of 3 "$scan" --json "$file")
  read -r p _ < <(best_of 1 pandoc -t plain "$file")
  awk -v name="prose.$kind" -v f="$(stat -c %s "$file")" -v s="$s" -v p="$p" 'BEGIN {
    printf "%-11s %9.2f %12.2f %12.2f %9.0f\n", name, f / 1048576, s, p, (s > 0 ? p / s : 0)
  }'
done
