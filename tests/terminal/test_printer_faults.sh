# A printer that stops taking bytes never holds the program: Ctrl-C and
# SIGTERM end it at once with the terminal given back. A file-size limit is
# a write fault on row 24, and the program goes on.
source "$(dirname "$0")/preamble.sh"
# The servers' sockets live in $WORK, so that none is left behind.
SOCKET="$WORK/tmux-0"
RUNS=0
t() { tmux -S "$SOCKET" -f /dev/null "$@"; }
READER=""
trap '[[ -n $READER ]] && kill $READER 2>/dev/null; t kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*"
  echo "--- pane ---"
  t capture-pane -p 2>/dev/null
  exit 1
}

shows() { # text, tenths of a second
  local i
  for ((i = 0; i < ${2:-100}; i++)); do
    t capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_for() { shows "$1" || fail "the pane never showed: $1"; }

# Starts antcalc in $WORK/run after `prefix` (e.g. a ulimit), keeping the
# terminal settings before and after and the exit status.
start() { # prefix
  # A server of its own for each run: a new one under the old name could
  # meet the old one still shutting down ("server exited unexpectedly").
  t kill-server >/dev/null 2>&1
  RUNS=$((RUNS + 1))
  SOCKET="$WORK/tmux-$RUNS"
  rm -f "$WORK/before" "$WORK/after" "$WORK/status"
  t new-session -d -x 80 -y 25 -c "$WORK/run" \
    "$1; stty -g >'$WORK/before'; sh -c 'echo \$\$ >\"$WORK/pid\"; exec \"$BIN\"'; s=\$?; stty -g >'$WORK/after'; echo \$s >'$WORK/status'; exec sleep 600" ||
    fail "tmux did not start"
}

# The dish calculator up to the printer: diameter, focal length, frequency, D.
print_report() { # diameter focal frequency
  wait_for "Gib bitte die Ziffer ein : "
  t send-keys 1 Enter
  for attempt in 1 2 3; do
    t send-keys Space
    shows "Durchmesser des Reflektors in Meter (max. 2.5 m): " 30 && break
    [[ $attempt == 3 ]] && fail "the diagram did not close"
  done
  t send-keys "$1" Enter
  wait_for "Brennweite des Reflektors  in Meter: "
  t send-keys "$2" Enter
  wait_for "Welche Arbeits-Frequenz (MHz)? "
  t send-keys "$3" Enter
  wait_for "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? "
  t send-keys d Enter
}

wait_status() { # at most 10 s: the machine may be busy with other tests
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$WORK/status" ]] && { cat "$WORK/status"; return; }
    sleep 0.05
  done
  fail "antcalc did not end"
}

# A named pipe whose reader holds it open and reads nothing: the report of
# 5001 rows fills the pipe and waits.
stalled_printer() {
  rm -rf "$WORK/run"
  mkdir -p "$WORK/run"
  mkfifo "$WORK/run/LPT1"
  python3 -c "import os,time; os.open('$WORK/run/LPT1', os.O_RDONLY|os.O_NONBLOCK); time.sleep(600)" &
  READER=$!
  sleep 0.3
}

for ending in C-c TERM; do
  stalled_printer
  start true
  print_report 500 100 2320
  sleep 1  # the report is waiting for the pipe now
  [[ -s "$WORK/status" ]] && fail "the report did not wait for the stalled printer"
  if [[ $ending == C-c ]]; then t send-keys C-c; else kill -TERM "$(cat "$WORK/pid")"; fi
  status=$(wait_status)
  expected=$([[ $ending == C-c ]] && echo 255 || echo 143)
  [[ $status == "$expected" ]] || fail "$ending during the stall: status $status, expected $expected"
  cmp -s "$WORK/before" "$WORK/after" || fail "$ending during the stall left the terminal changed"
  kill $READER 2>/dev/null
  READER=""
done

# A file-size limit of one block: the report is cut with a write fault, what
# was in LPT1 before stays, and the dialogue goes on.
rm -rf "$WORK/run"
mkdir -p "$WORK/run"
printf 'earlier page\r\n' >"$WORK/run/LPT1"
start "ulimit -f 1"
print_report 2.5 1 2320
wait_for "Druckfehler 160 - der Bericht ist unvollständig"
wait_for "Grafische Darstellung (J/N)?"
head -c 14 "$WORK/run/LPT1" | grep -q "earlier page" || fail "the earlier page is lost"
t send-keys n
wait_for "  Noch eine Berechnung (J/N)?  "
t send-keys n
wait_for " Programm beenden ? "
t send-keys j
[[ $(wait_status) == 0 ]] || fail "the run after the write fault did not end normally"
echo "ok"
