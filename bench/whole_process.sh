# Sourced by the whole-process benchmarks: large files of real prose found on this machine
# (licences, copyright notices and documentation under /usr/share), and timing.

# make_prose_seed FILE: every licence text, copyright file and compressed README/NEWS text.
make_prose_seed() {
  {
    cat /usr/share/common-licenses/* 2>/dev/null || true
    cat /usr/share/doc/*/copyright 2>/dev/null || true
    for f in /usr/share/doc/*/README*.gz /usr/share/doc/*/NEWS*.gz; do
      [[ -e $f ]] && zcat "$f" 2>/dev/null || true
    done
  } > "$1"
  [[ -s $1 ]] || { echo "no prose found under /usr/share" >&2; exit 2; }
}

# repeat SOURCE TARGET LIMIT: SOURCE repeated and cut to LIMIT bytes.
repeat() {
  : > "$2"
  while (($(stat -c %s "$2") < $3)); do cat "$1" >> "$2"; done
  truncate -s "$3" "$2"
}

# prose_benchmark_setup NAME [SIZE_MB] [VORLANE_SCAN]: the start of a whole-process benchmark.
# Checks vorlane-scan (default build/cli/vorlane-scan), makes a work folder removed at exit and
# in it prose.txt, SIZE_MB (default 100) megabytes of real prose from seed.txt. Sets size_mb,
# bytes, scan and work.
prose_benchmark_setup() {
  size_mb=${2:-100}
  scan=${3:-build/cli/vorlane-scan}
  [[ -x $scan ]] || { echo "no vorlane-scan at $scan: build first" >&2; exit 2; }
  [[ -x /usr/bin/time ]] || bash scripts/setup.sh
  work=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-$1-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  bytes=$((size_mb * 1024 * 1024))
  make_prose_seed "$work/seed.txt"
  repeat "$work/seed.txt" "$work/prose.txt" "$bytes"
}

# make_prose_html SEED TARGET BYTES: an HTML page of about BYTES bytes: each paragraph of SEED
# (lines up to a blank line) escaped and put in a <p> element, all of them in one <body>.
make_prose_html() {
  local paragraphs head tail
  paragraphs=$(mktemp "${TMPDIR:-/tmp}/vorlane-paragraphs-XXXXXX")
  awk 'BEGIN { RS = "" } {
         gsub(/&/, "\\&amp;"); gsub(/</, "\\&lt;"); gsub(/>/, "\\&gt;")
         print "<p>" $0 "</p>"
       }' "$1" > "$paragraphs"
  head='<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Prose</title></head>
<body>'
  tail='</body></html>'
  repeat "$paragraphs" "$2.body" $(($3 - ${#head} - ${#tail} - 2))
  { echo "$head"; cat "$2.body"; echo "$tail"; } > "$2"
  rm -f "$paragraphs" "$2.body"
}

# best_of_three COMMAND...: prints "seconds peak_kb" of the fastest of three runs.
best_of_three() {
  local best="" line
  for _ in 1 2 3; do
    line=$(/usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1)
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}
