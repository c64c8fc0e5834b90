# One whole pass of the dish calculator in a real terminal: the values typed,
# the report to the printer, the diagram question, the closing box and the
# end; the report must stand in the file LPT1 of the working directory.
source "$(dirname "$0")/preamble.sh"
SOCKET="antcalc-parabola-$$"
t() { tmux -L "$SOCKET" -f /dev/null "$@"; }
trap 't kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*"
  echo "--- pane ---"
  t capture-pane -p 2>/dev/null
  exit 1
}

# Waits until the pane shows the text (fixed string), at most $2 tenths of a
# second (default 100); returns 1 on timeout.
shows() {
  local i
  for ((i = 0; i < ${2:-100}; i++)); do
    t capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_for() { shows "$1" || fail "the pane never showed: $1"; }

# The pane's shell keeps the exit status; the pane then stays open.
t new-session -d -x 80 -y 25 -c "$WORK" \
  "'$BIN'; echo \$? >'$WORK/status'; exec sleep 600" || fail "tmux did not start"
wait_for "Gib bitte die Ziffer ein : "
t send-keys 1 Enter

# The opening diagram closes with one key. It may not have taken the
# terminal yet when the key arrives, so a key it never saw is sent again.
for attempt in 1 2 3; do
  t send-keys Space
  shows "Durchmesser des Reflektors in Meter (max. 2.5 m): " 30 && break
  [[ $attempt == 3 ]] && fail "the diagram did not close"
done

t send-keys 0.5 Enter
wait_for "Brennweite des Reflektors  in Meter: "
t send-keys 0.5 Enter
wait_for "Welche Arbeits-Frequenz (MHz)? "
t send-keys 1296 Enter
wait_for "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? "
t send-keys d Enter
wait_for "Grafische Darstellung (J/N)?"
[[ "$(t capture-pane -p | sed -n 8p)" == *"Drucker (D)? d"* ]] || fail "the answer d is not shown"
[[ "$(t capture-pane -p | sed -n 25p)" == "╚═════════════════      Grafische Darstellung (J/N)?        ══════════════════╝" ]] ||
  fail "the diagram question is not on row 25"

expected=$(printf '%s\r\n' \
  "                  Maße für einen Parabolreflektor" \
  "                  ===============================" \
  "" \
  "          Reflektor-Durchmesser = 0.5 Meter     Brennweite = 0.5 Meter" \
  "          Frequenz =  1296 MHz                  Gewinn = 14.0 dB" \
  "          Der Öffnungswinkel beträgt: 32.9 Grad" \
  "" \
  "          Achsenabstand    Tiefe        Achsenabstand    Tiefe" \
  "              0 cm        0.00 cm           5 cm        0.12 cm" \
  "             10 cm        0.50 cm          15 cm        1.12 cm" \
  "             20 cm        2.00 cm          25 cm        3.12 cm" \
  "" | iconv -f UTF-8 -t CP437 | od -An -tx1)
[[ -f "$WORK/LPT1" ]] || fail "no file LPT1 in the working directory"
actual=$(od -An -tx1 <"$WORK/LPT1")
if [[ "$actual" != "$expected" ]]; then
  echo "--- LPT1 ---"
  iconv -f CP437 -t UTF-8 "$WORK/LPT1" | cat -A
  fail "the report differs"
fi

t send-keys n
wait_for "  Noch eine Berechnung (J/N)?  "
t send-keys n
wait_for " Programm beenden ? "
t send-keys j
for ((i = 0; i < 100; i++)); do
  [[ -s "$WORK/status" ]] && break
  sleep 0.1
done
[[ "$(cat "$WORK/status" 2>/dev/null)" == 0 ]] || fail "exit status '$(cat "$WORK/status" 2>/dev/null)', expected 0"
echo "ok"
