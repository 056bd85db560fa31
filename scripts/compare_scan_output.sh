#!/bin/bash
# Runs two vorlane-scan binaries over the same inputs with the same option sets and reports
# every difference in stdout, stderr or exit status. Usage, from the repository root:
#   scripts/compare_scan_output.sh BEFORE/vorlane-scan AFTER/vorlane-scan [EXTRA_FILE...]
# Inputs: every file under samples/, tests/data/ and fuzz/corpus/, the extra files named,
# a missing file and two folders; each with and without --no-linebreak-sentences.
set -u
before=$(realpath "$1")
after=$(realpath "$2")
shift 2

option_sets=(
    ""
    "--json --text --sentences --standard --repetition"
    "--words --by-frequency"
    "--occurrences the"
    "--json --occurrences the"
    "--csv --standard"
    "--csv"
    "--words --by-frequency --occurrences the --sentences --standard --repetition"
)

inputs=()
while IFS= read -r -d '' file; do
    inputs+=("$file")
done < <(find samples tests/data fuzz/corpus -type f -print0 2>/dev/null | sort -z)
inputs+=("$@" "no/such/file.txt" "samples" "tests/data")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=0
differing=0
for input in "${inputs[@]}"; do
    for sentences in "" "--no-linebreak-sentences"; do
        for set in "${option_sets[@]}"; do
            # shellcheck disable=SC2086 # the option sets are split into words on purpose
            for side in before after; do
                binary=$before
                [ "$side" = after ] && binary=$after
                "$binary" $sentences $set "$input" >"$work/$side.out" 2>"$work/$side.err"
                echo $? >"$work/$side.rc"
            done
            runs=$((runs + 1))
            if ! cmp -s "$work/before.out" "$work/after.out" || ! cmp -s "$work/before.err" "$work/after.err" \
                || ! cmp -s "$work/before.rc" "$work/after.rc"; then
                differing=$((differing + 1))
                echo "DIFFERS: $sentences $set $input"
            fi
        done
    done
done
echo "${#inputs[@]} inputs x $((2 * ${#option_sets[@]})) option sets: $runs runs, $differing differing"
[ "$differing" -eq 0 ]
