#!/bin/sh
# Installs the Debian packages a step needs, when they are missing: "build"
# for the program alone, "test" for the tests and the benchmark too, "deb"
# for the Debian package, "plot" for the benchmark's plot, "fresh" for the
# fresh-machine test. As root it runs
# apt-get, otherwise sudo apt-get; with neither it names the packages and
# the command and ends with status 1.
set -eu
build="cmake g++ make pkg-config libncurses-dev libcairo2-dev"
# locales: localedef and its de_DE sources for the comma-locale tests;
# man-db, desktop-file-utils and bash-completion check the installed files;
# ncurses-term holds the terminal descriptions the colour tests start under;
# strace shows that a written file's folder is synced.
test="$build zlib1g-dev libsixel-dev libpng-dev libvterm-dev googletest libgtest-dev tmux python3 bsdutils
  ncurses-term nec2c poppler-utils locales librsvg2-bin desktop-file-utils bash-completion man-db
  strace"
# make-deb.sh copies what git tracks and builds with dpkg-buildpackage.
deb="$build git build-essential debhelper dpkg-dev fakeroot lintian man-db"
# fresh-machine-test.sh makes its chroot with debootstrap and clones with git.
fresh="debootstrap git"
case "${1:-test}" in
  build) packages="$build" ;;
  test) packages="$test" ;;
  deb) packages="$deb" ;;
  plot) packages="$test gnuplot-nox" ;;
  fresh) packages="$fresh" ;;
  *) echo "usage: $0 [build|test|deb|plot|fresh]" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  # Outside a UTF-8 locale the line stays ASCII.
  case "$(locale charmap 2>/dev/null)" in
    UTF-8) run="ausführen" ;;
    *) run="ausfuehren" ;;
  esac
  echo "antcalc: es fehlen Pakete, bitte als root $run: apt-get install$missing" >&2
  exit 1
fi
echo "antcalc: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing </dev/null
