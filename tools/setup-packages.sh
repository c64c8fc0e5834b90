#!/bin/sh
# Installs the Debian packages that building and testing antcalc need, when
# they are missing. Uses sudo only when not already root.
set -eu
packages="cmake g++ make pkg-config libncurses-dev libsixel-dev libpng-dev googletest libgtest-dev tmux"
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
