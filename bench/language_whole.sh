#!/usr/bin/env bash
# The issue's measure of the languages' cost: the whole `vorlane-scan --json --standard` on
# 100 MB of German prose, with the language detected (the default), chosen as German, and
# read as English, each three times in a process of its own; prints every run (seconds, peak
# memory). The prose is bench/language_speed.sh's German documents repeated to 100 MB, or FILE.
#
#   bash bench/language_whole.sh [BUILD] [FILE]
set -euo pipefail
build=${1:-build}
file=${2:-}
scan=$build/cli/vorlane-scan
[[ -x $scan ]] || { echo "no vorlane-scan at $scan: build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || bash scripts/setup.sh
if [[ -z $file ]]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-language-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cat /work/corpus/languages/de/fortune-*.txt /work/corpus/languages/de/guide-*.txt > "$work/seed.txt"
  file=$work/de.txt
  : > "$file"
  while (($(stat -c %s "$file") < 104857600)); do cat "$work/seed.txt" >> "$file"; done
  truncate -s 104857600 "$file"
fi
echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $(stat -c %s "$file") bytes"
for run in 1 2 3; do
  for language in auto de en; do
    /usr/bin/time -f "--language $language: %e s, %M KB peak" "$scan" --json --standard --language "$language" \
      "$file" > /dev/null
  done
done
