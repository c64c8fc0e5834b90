# Numbers never follow the locale: every file and every machine-readable
# output is the same byte for byte under C.UTF-8 and the German locales with
# their decimal comma, the text's numbers keep their point, nec2c runs, and
# the dialogue reads and writes numbers with a point as everywhere.
source "$(dirname "$0")/preamble.sh"
# The servers' sockets live in $WORK, so that none is left behind.
SOCKET="$WORK/tmux-none"
t() { tmux -S "$SOCKET" -f /dev/null "$@"; }
trap 't kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT

export LOCPATH=${ANTCALC_TEST_LOCPATH:-}
if [[ -z $LOCPATH || ! -d $LOCPATH/de_DE.UTF-8 ]]; then
  echo "FAIL: no test locales (the build makes them in test-locales; ANTCALC_TEST_LOCPATH unset)"
  exit 1
fi
[[ $(LC_ALL=de_DE.UTF-8 locale -k decimal_point) == 'decimal_point=","' ]] ||
  fail "de_DE.UTF-8 has no decimal comma here"

# Each run's outputs into a folder of the locale's name.
outputs() { # locale
  local dir="$WORK/$1"
  mkdir -p "$dir"
  (
    cd "$dir" || exit 1
    export LC_ALL=$1
    "$BIN" dish 1.8 0.72 2320 --csv >dish.csv &&
      "$BIN" dish 1.8 0.72 2320 --json >dish.json &&
      "$BIN" dish 1.25 0.5 1296 --png dish.png --svg dish.svg >/dev/null &&
      "$BIN" yagi 145 10 --csv >yagi.csv &&
      "$BIN" yagi 145 10 --json --nec yagi.nec --svg yagi.svg --png yagi.png >yagi.json &&
      "$BIN" dish 1.8 0.72 2320 | grep -oE '[0-9]+\.[0-9]+' >dish-text-numbers &&
      "$BIN" yagi 432 7 | grep -oE '[0-9]+\.[0-9]+' >yagi-text-numbers
  ) || fail "$1: status $?"
}
for locale in C.UTF-8 de_DE.UTF-8 de_DE.ISO-8859-1; do outputs "$locale"; done
for locale in de_DE.UTF-8 de_DE.ISO-8859-1; do
  for file in "$WORK/C.UTF-8"/*; do
    cmp -s "$file" "$WORK/$locale/${file##*/}" || fail "$locale: ${file##*/} differs from C.UTF-8's"
  done
done
grep -q '^GW 1 21 0 -0.515043 0 0 0.515043 0 ' "$WORK/de_DE.UTF-8/yagi.nec" ||
  fail "the deck under de_DE.UTF-8: $(grep -m1 '^GW' "$WORK/de_DE.UTF-8/yagi.nec")"

# nec2c computes the deck under each locale, to the same figures.
if command -v nec2c >/dev/null; then
  for locale in C.UTF-8 de_DE.UTF-8 de_DE.ISO-8859-1; do
    LC_ALL=$locale "$BIN" yagi 145 10 --simulate | grep -oE '[0-9]+\.[0-9]+' >"$WORK/$locale/simulated" ||
      fail "$locale: --simulate failed"
  done
  cmp -s "$WORK/C.UTF-8/simulated" "$WORK/de_DE.UTF-8/simulated" ||
    fail "--simulate differs under de_DE.UTF-8"
  cmp -s "$WORK/C.UTF-8/simulated" "$WORK/de_DE.ISO-8859-1/simulated" ||
    fail "--simulate differs under de_DE.ISO-8859-1"
else
  echo "SKIP: nec2c is not installed; --simulate under a comma locale not tried"
fi

# The dialogue under a comma locale: "2,5" is refused as everywhere, "0.5"
# taken, and the table on screen and on paper has points.
shows() {
  local i
  for ((i = 0; i < ${2:-100}; i++)); do
    t capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_for() { shows "$1" || { t capture-pane -p; fail "the pane never showed: $1"; }; }
for locale in de_DE.UTF-8 de_DE.ISO-8859-1; do
  # A server of its own for each locale: a new one under the old name could
  # meet the old one still shutting down ("server exited unexpectedly").
  t kill-server >/dev/null 2>&1
  SOCKET="$WORK/tmux-$locale"
  mkdir -p "$WORK/dialogue-$locale"
  t new-session -d -x 80 -y 25 -c "$WORK/dialogue-$locale" \
    "LOCPATH='$LOCPATH' LC_ALL=$locale '$BIN'; exec sleep 600" || fail "tmux did not start"
  wait_for "Gib bitte die Ziffer ein : "
  t send-keys 1 Enter
  for attempt in 1 2 3; do
    t send-keys Space
    shows "Durchmesser des Reflektors in Meter (max. 2.5 m): " 30 && break
    [[ $attempt == 3 ]] && fail "$locale: the diagram did not close"
  done
  t send-keys 0,5 Enter
  wait_for "Bitte eine Zahl mit Dezimalpunkt eingeben, z.B. 2.5"
  t send-keys 0.5 Enter
  wait_for "Brennweite des Reflektors  in Meter: "
  t send-keys 0.5 Enter
  wait_for "Welche Arbeits-Frequenz (MHz)? "
  t send-keys 1296 Enter
  wait_for "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? "
  t send-keys d Enter
  wait_for "Grafische Darstellung (J/N)?"
done
cmp -s "$WORK/dialogue-de_DE.UTF-8/LPT1" "$WORK/dialogue-de_DE.ISO-8859-1/LPT1" ||
  fail "the report differs between the German locales"
grep -qF '0.12 cm' "$WORK/dialogue-de_DE.UTF-8/LPT1" || fail "the report's depths have no point"
echo "ok"
