#!/usr/bin/env bash
# Builds the Debian package dist/vorlane_<version>_<arch>.deb and checks it with lintian.
# Install it with: sudo apt-get install ./dist/vorlane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev gives CPack dpkg-shlibdeps, which finds the package's dependencies; lintian checks it.
bash scripts/setup.sh dpkg-dev lintian

# A build of its own, for /usr: the programs know the folder they are installed to.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DVORLANE_BUILD_BENCH=OFF
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)

mkdir -p dist
version=$(sed -n 's/^inline constexpr char VersionText\[\] = "\(.*\)";$/\1/p' build-package/generated/vorlane_version.h)
package=vorlane_${version}_$(dpkg --print-architecture).deb
mv "build-package/$package" "dist/$package"
echo "Built dist/$package"

# Errors fail the script; warnings are shown.
lintian --fail-on error "dist/$package"
