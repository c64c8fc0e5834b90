#!/bin/sh
# Runs `make test` as a fresh Debian machine would: a minbase chroot made by
# debootstrap from this machine's own apt source, with only make and git
# added, a clean clone of the committed HEAD of this checkout, no LANG, no
# TERM, two cores. Whatever the tests need must come from the set-up step,
# so a package installed here by hand cannot hide a missing one.
#
# The base system is cached in CACHE (default /var/cache/antcalc-fresh); each
# run unpacks a pristine copy of it into a scratch folder that is removed
# afterwards (KEEP=1 keeps it). Needs root, debootstrap and the network to
# the apt mirror. Ends with the status of `make test`.
set -eu

cache="${CACHE:-/var/cache/antcalc-fresh}"
started=$(date +%s)

say() { echo "fresh-machine-test: $*"; }
fail() {
  say "$*" >&2
  exit 2
}

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot and mount)"
command -v debootstrap >/dev/null 2>&1 || fail "needs debootstrap (make fresh-test installs it)"

here=$(cd "$(dirname "$0")" && pwd)
checkout=$(git -C "$here" rev-parse --show-toplevel)
head=$(git -C "$checkout" rev-parse HEAD)

# The machine's own Debian source: the first "deb" entry whose suites name
# this release's codename (another vendor's repository may come first),
# deb822 files before the one-line form. Prints "MIRROR SUITE KEYRING".
# shellcheck disable=SC1091  # the machine's own
. /etc/os-release
codename=${VERSION_CODENAME:?/etc/os-release names no VERSION_CODENAME}
read_deb822() { # file
  awk -v codename="$codename" '
    function flush() {
      if (types ~ / deb / && uri != "" && (" " suites " ") ~ (" " codename " ") && !done) {
        print uri, codename, key; done = 1
      }
      types = ""; uri = ""; suites = ""; key = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]*#/ { next }
    tolower($1) == "types:" { $1 = ""; types = $0 " " }
    tolower($1) == "uris:" { uri = $2 }
    tolower($1) == "suites:" { $1 = ""; suites = $0 }
    tolower($1) == "signed-by:" { key = $2 }
    END { flush() }
  ' "$1"
}
read_one_line() { # file
  awk -v codename="$codename" '
    $1 == "deb" && !done {
      key = ""; i = 2
      if ($2 ~ /^\[/) {
        while (i <= NF) {
          if ($i ~ /^\[?signed-by=/) { key = $i; sub(/^\[?signed-by=/, "", key); sub(/\]$/, "", key) }
          if ($i ~ /\]$/) { i++; break }
          i++
        }
      }
      if ($(i + 1) == codename) { print $i, codename, key; done = 1 }
    }
  ' "$1"
}
source_line=""
for source_file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$source_file" ] || continue
  case "$source_file" in
    *.sources) source_line=$(read_deb822 "$source_file") ;;
    *) source_line=$(read_one_line "$source_file") ;;
  esac
  [ -n "$source_line" ] && break
done
[ -n "$source_line" ] || fail "no deb entry for $codename in /etc/apt/sources.list{,.d}"
# shellcheck disable=SC2086
set -- $source_line
mirror=$1
suite=$2
keyring=${3:-/usr/share/keyrings/debian-archive-keyring.gpg}
[ -f "$keyring" ] || fail "keyring $keyring not found"
arch=$(dpkg --print-architecture)
say "base: Debian $suite $arch minbase from $mirror, HEAD $head"

# The base: minbase with make and git, made once per suite and architecture.
mkdir -p "$cache"
base="$cache/$suite-$arch-minbase-make-git.tar"
exec 9>"$cache/lock"
flock 9
if [ ! -s "$base" ]; then
  say "making the base once (cached in $base)"
  staging="$cache/staging.$$"
  rm -rf "$staging"
  if ! debootstrap --variant=minbase --include=make,git --keyring="$keyring" \
    "$suite" "$staging" "$mirror" >"$cache/debootstrap.log" 2>&1; then
    tail -n 20 "$cache/debootstrap.log" >&2
    rm -rf --one-file-system "$staging"
    fail "debootstrap failed (log: $cache/debootstrap.log)"
  fi
  rm -rf "$staging/var/cache/apt/archives"/*.deb
  tar -C "$staging" -cf "$base.new" .
  mv "$base.new" "$base"
  rm -rf --one-file-system "$staging"
fi
flock -u 9

root=$(mktemp -d /var/tmp/antcalc-fresh.XXXXXX)
mounted=""
# shellcheck disable=SC2317  # called by the trap
stop_chroot_processes() {
  for signal in TERM KILL; do
    found=""
    for process in /proc/[0-9]*; do
      if [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ]; then
        kill "-$signal" "${process#/proc/}" 2>/dev/null && found=yes
      fi
    done
    [ -z "$found" ] && return
    sleep 1
  done
}
# shellcheck disable=SC2317  # called by the trap
cleanup() {
  status=$?
  trap - EXIT INT TERM HUP
  # What still runs in the chroot (a test's tmux server, or the whole run
  # when interrupted) would hold its mounts.
  stop_chroot_processes
  # Deepest first; a lazy unmount only when a process still holds one.
  for m in $mounted; do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || say "could not unmount $m" >&2
  done
  if grep -q " $root/" /proc/self/mounts || grep -q " $root " /proc/self/mounts; then
    say "still mounted below $root; left in place" >&2
  elif [ "${KEEP:-0}" = 1 ]; then
    say "kept $root"
  else
    rm -rf --one-file-system "$root"
  fi
  elapsed=$(($(date +%s) - started))
  say "elapsed $((elapsed / 60)) min $((elapsed % 60)) s, status $status"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

tar -C "$root" -xf "$base"

# mount_in TARGET MOUNT-ARGUMENTS: the mounts are recorded newest first, so
# cleanup() unmounts the deepest first.
mount_in() {
  target=$1
  shift
  mount "$@" "$target"
  mounted="$target $mounted"
}
mount_in "$root/proc" -t proc proc
mount_in "$root/sys" -t sysfs sysfs
# A /dev of its own: the usual nodes, a private devpts for tmux and the pty
# tests, and a /dev/shm.
mount_in "$root/dev" -t tmpfs -o mode=755,nosuid dev
for node in "null c 1 3" "zero c 1 5" "full c 1 7" "random c 1 8" "urandom c 1 9" "tty c 5 0"; do
  # shellcheck disable=SC2086
  set -- $node
  mknod -m 666 "$root/dev/$1" "$2" "$3" "$4"
done
mkdir "$root/dev/pts" "$root/dev/shm"
ln -s pts/ptmx "$root/dev/ptmx"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mount_in "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts
mount_in "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm
mount_in "$root/tmp" -t tmpfs -o mode=1777,nosuid,nodev tmp

# The file of the machine's Debian source (with its updates and security
# entries), so the chroot installs what this machine would, and a resolver
# to reach them.
rm -f "$root/etc/apt/sources.list" "$root/etc/apt/sources.list.d"/*
case "$source_file" in
  /etc/apt/sources.list) cp "$source_file" "$root/etc/apt/sources.list" ;;
  *) cp "$source_file" "$root/etc/apt/sources.list.d/" ;;
esac
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mkdir -p "$root$(dirname "$keyring")"
cp -L "$keyring" "$root$keyring"

# A clean clone of the committed HEAD, never the working tree.
git clone -q --no-checkout "$checkout" "$root/root/antcalc"
git -C "$root/root/antcalc" fetch -q "$checkout" "$head"
git -C "$root/root/antcalc" -c advice.detachedHead=false checkout -q --detach "$head"

say "running make test in $root (2 cores, no LANG, no TERM)"
# In the background, so that a signal reaches the trap at once and not only
# when the run ends.
set +e
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root taskset -c 0,1 sh -c 'cd /root/antcalc && make test JOBS=2' </dev/null &
wait $!
status=$?
set -e
if [ "$status" -eq 0 ]; then
  say "make test passed"
else
  say "make test failed with status $status" >&2
fi
exit "$status"
