#!/bin/sh
# Installs the Debian packages a step needs, when they are missing: "build"
# for the program alone, "test" for the tests and the benchmark too, "deb"
# for the Debian package, "plot" for the benchmark's plot. Uses sudo only
# when not already root.
set -eu
build="cmake g++ make pkg-config libncurses-dev libcairo2-dev"
test="$build zlib1g-dev libsixel-dev libpng-dev googletest libgtest-dev tmux python3 bsdutils nec2c poppler-utils"
case "${1:-test}" in
  build) packages="$build" ;;
  test) packages="$test" ;;
  deb) packages="$build debhelper dpkg-dev fakeroot lintian man-db" ;;
  plot) packages="$test gnuplot-nox" ;;
  *) echo "usage: $0 [build|test|deb|plot]" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "antcalc: installing$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing </dev/null
