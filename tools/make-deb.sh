#!/bin/sh
# Builds the Debian package from the files git tracks, in build-deb/, and
# checks it with lintian.
set -eu
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(antcalc VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=build-deb/antcalc-$version
rm -rf build-deb
mkdir -p "$work"
git ls-files -z | xargs -0 cp --parents -t "$work"
(cd "$work" && dpkg-buildpackage -b -us -uc >../build.log 2>&1) ||
  { tail -40 build-deb/build.log; exit 1; }
deb=$(ls build-deb/antcalc_"$version"_*.deb)
lintian --fail-on error,warning "$deb"
echo "$deb"
