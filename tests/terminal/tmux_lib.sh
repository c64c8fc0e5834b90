# Shared by the terminal tests: runs the built antcalc in a private tmux
# server (a real pty, real ncurses), types with send-keys and reads the pane.
# Usage: source this file after preamble.sh.
SOCKET=""
RUNS=0
trap 'stop_server; rm -rf "$WORK"' EXIT

t() { tmux -S "$SOCKET" -f /dev/null "$@"; }

stop_server() { [[ -n "$SOCKET" ]] && t kill-server >/dev/null 2>&1; }

fail() {
  echo "FAIL: $*"
  echo "--- pane ---"
  t capture-pane -p 2>/dev/null
  exit 1
}

# Starts antcalc in a fresh window of the given size. Around the run the
# pane's shell keeps the terminal settings before and after, and the exit
# status; the pane then stays open so the screen can still be read. Each run
# has a server of its own.
start_antcalc() { # width height
  stop_server
  RUNS=$((RUNS + 1))
  SOCKET="$WORK/tmux-$RUNS"
  rm -f "$WORK/before" "$WORK/after" "$WORK/status"
  t new-session -d -x "$1" -y "$2" \
    "stty -g >'$WORK/before'; '$BIN'; s=\$?; stty -g >'$WORK/after'; echo \$s >'$WORK/status'; exec sleep 600" ||
    fail "tmux did not start"
}

# Waits until the pane shows the text (fixed string), at most 10 s.
wait_for_text() {
  local i
  for ((i = 0; i < 200; i++)); do
    t capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "the pane never showed: $1"
}

# Waits for the end of the run and prints its exit status.
wait_for_status() {
  local i
  for ((i = 0; i < 200; i++)); do
    if [[ -s "$WORK/status" ]]; then
      cat "$WORK/status"
      return 0
    fi
    sleep 0.05
  done
  fail "antcalc did not end"
}

# One screen row (1-based) as the pane shows it.
row() { t capture-pane -p | sed -n "${1}p"; }

expect_settings_restored() {
  cmp -s "$WORK/before" "$WORK/after" ||
    fail "terminal settings changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
}
