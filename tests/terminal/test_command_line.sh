# The command line answers without touching the terminal: help and version
# on standard output with status 0, anything else one usage line on
# standard error with status 2.
BIN=$(realpath "${1:?usage: $0 /path/to/antcalc}")
set -u
fail() { echo "FAIL: $*"; exit 1; }

for option in --help -h; do
  out=$("$BIN" "$option" </dev/null 2>/dev/null) || fail "$option: status $?"
  [[ $out == "Aufruf: antcalc"* ]] || fail "$option: '$out'"
  [[ $out == *"Strg-C"* && $out == *"man antcalc"* ]] || fail "$option says too little"
done
for option in --version -V; do
  out=$("$BIN" "$option" </dev/null 2>/dev/null) || fail "$option: status $?"
  [[ $out =~ ^antcalc\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$option: '$out'"
done
for args in "--bogus" "x" "--help extra"; do
  # shellcheck disable=SC2086
  err=$("$BIN" $args </dev/null 2>&1 >/dev/null)
  status=$?
  [[ $status == 2 ]] || fail "$args: status $status, expected 2"
  [[ $(wc -l <<<"$err") == 1 && $err == "antcalc: unbekanntes Argument"* ]] || fail "$args: '$err'"
done
# Without a UTF-8 locale the help is plain ASCII.
LC_ALL=C "$BIN" --help | LC_ALL=C grep -q $'[\x80-\xff]' && fail "non-ASCII help under LC_ALL=C"
echo "ok"
