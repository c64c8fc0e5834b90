# The set-up step with every package missing: as root it runs apt-get, as a
# user with sudo it runs sudo apt-get, as a user without sudo it runs
# nothing, names the apt-get line to run as root and ends with status 1.
# The system's tools are stood in for on PATH, so nothing is installed.
source "$(dirname "$0")/preamble.sh"
SCRIPT=$(realpath "$HERE/../../tools/setup-packages.sh")

# A PATH that holds only what the script may use, and stand-ins that
# record how they were called.
make_path() { # uid with-sudo
  rm -rf "$WORK/bin" "$WORK/calls"
  mkdir "$WORK/bin"
  local tool
  for tool in grep locale; do ln -s "$(command -v "$tool")" "$WORK/bin/$tool"; done
  printf '#!/bin/sh\necho %s\n' "$1" >"$WORK/bin/id"
  printf '#!/bin/sh\nexit 1\n' >"$WORK/bin/dpkg-query"
  printf '#!/bin/sh\necho "apt-get $*" >>"%s/calls"\n' "$WORK" >"$WORK/bin/apt-get"
  if [[ $2 == yes ]]; then
    printf '#!/bin/sh\necho "sudo $*" >>"%s/calls"\n' "$WORK" >"$WORK/bin/sudo"
  fi
  chmod +x "$WORK"/bin/*
}

build="cmake g++ make pkg-config libncurses-dev libcairo2-dev"
# uid | sudo | locale | status | what was called | the message on stderr
cases=(
  "0|no|C.UTF-8|0|apt-get update -qq;apt-get install -y -qq --no-install-recommends $build|"
  "1000|yes|C.UTF-8|0|sudo apt-get update -qq;sudo apt-get install -y -qq --no-install-recommends $build|"
  "1000|no|C.UTF-8|1||antcalc: es fehlen Pakete, bitte als root ausführen: apt-get install $build"
  "1000|no|C|1||antcalc: es fehlen Pakete, bitte als root ausfuehren: apt-get install $build"
)
for case in "${cases[@]}"; do
  IFS='|' read -r uid sudo locale want_status want_calls want_message <<<"$case"
  make_path "$uid" "$sudo"
  message=$(PATH="$WORK/bin" LC_ALL=$locale /bin/sh "$SCRIPT" build 2>&1 >/dev/null)
  status=$?
  calls=$(paste -sd ';' "$WORK/calls" 2>/dev/null)
  where="uid $uid, sudo $sudo, $locale"
  [[ $status == "$want_status" ]] || fail "$where: status $status, not $want_status ($message)"
  [[ $calls == "$want_calls" ]] || fail "$where: ran \"$calls\", not \"$want_calls\""
  [[ $message == "$want_message" ]] || fail "$where: said \"$message\", not \"$want_message\""
done

# The Debian package's step asks for what make-deb.sh runs.
make_path 1000 no
message=$(PATH="$WORK/bin" LC_ALL=C /bin/sh "$SCRIPT" deb 2>&1 >/dev/null)
for package in git build-essential debhelper dpkg-dev lintian; do
  [[ " $message " == *" $package "* ]] || fail "the deb step does not ask for $package: $message"
done
echo "ok"
