#!/usr/bin/env bash
# Checks that the program's own sources follow .clang-format (Debian 12's clang-format 14).
# With no arguments every tracked source under the program's folders is checked; with file
# names, those alone. Prints the files that differ and exits 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'analysis/*.cpp' 'analysis/*.h' 'app/*.cpp' 'app/*.h' 'cli/*.cpp' \
    'cli/*.h' 'print/*.cpp' 'print/*.h' 'jobs/*.cpp' 'jobs/*.h' 'ui/*.cpp' 'ui/*.h' 'pictures/*.cpp' 'pictures/*.h')
fi

unformatted=()
for file in "${files[@]}"; do
  [[ -f $file ]] || continue
  clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done

if ((${#unformatted[@]})); then
  echo "These files do not follow .clang-format (run clang-format -i on them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
