#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads there: the programs,
# vorlane-scan's drawing module, the desktop entry, the icons, the AppStream metadata and the
# manual pages; the PDF reader's helper in the package's library folder.
# Usage: installed_tree_test.sh BUILD_DIR VERSION LIBDIR
set -euo pipefail
build=$1
version=$2
libdir=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.Vorlane
expected="bin/vorlane
bin/vorlane-scan
$libdir/vorlane/vorlane-scan-pictures.so
libexec/vorlane/vorlane-pdf-text
share/applications/$id.desktop
share/doc/vorlane/changelog.gz
share/doc/vorlane/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/vorlane-scan.1.gz
share/man/man1/vorlane.1.gz
share/metainfo/$id.metainfo.xml"
expected=$(echo "$expected" | LC_ALL=C sort)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [[ "$actual" != "$expected" ]]; then
  echo "installed files differ:"; diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Exec=vorlane %f" "$prefix/share/applications/$id.desktop"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
for size in 48 128 256; do
  # A PNG's width and height stand big-endian at bytes 16 to 23.
  dimensions=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | tr -d ' \n')
  [[ "$dimensions" == "$(printf '%08x%08x' "$size" "$size")" ]] \
    || { echo "the ${size} px icon is not ${size} x ${size}"; exit 1; }
done
gzip -dc "$prefix/share/man/man1/vorlane.1.gz" | grep -q '^\.TH VORLANE 1'
gzip -dc "$prefix/share/man/man1/vorlane-scan.1.gz" | grep -q '^\.TH VORLANE-SCAN 1'
[[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vorlane" --version)" == "vorlane $version" ]]
[[ "$("$prefix/bin/vorlane-scan" --version)" == "vorlane-scan $version" ]]
# The installed vorlane-scan finds its drawing module in the package's library folder.
"$prefix/bin/vorlane-scan" --picture fry --output "$prefix/fry.svg" "$(dirname "$0")/../../samples/the-lighthouse-keeper.txt" \
  | grep -q "^Per 100 words"
grep -q "Fry graph" "$prefix/fry.svg"
echo "installed tree ok"
