# The ways out of the program in a real terminal: the exit status, what stays
# visible afterwards, and the terminal settings given back as they were.
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"

# keys to type | expected status | text visible after the end ("" for none)
cases=(
  "9 Enter J|0|"
  "0 Enter|1|"
  "C-c|255|^C"
  "signal TERM|143|"
  "signal HUP|129|"
  "signal QUIT|131|"
  "signal USR1|138|"
  "signal USR2|140|"
  "signal ALRM|142|"
  "signal XCPU|152|"
  "signal VTALRM|154|"
  "signal PROF|155|"
  "signal IO|157|"
  "signal PWR|158|"
  "signal STKFLT|144|"
  "signal RTMIN|$((128 + $(kill -l RTMIN)))|"
  "signal RTMAX|$((128 + $(kill -l RTMAX)))|"
  # A crash gives the terminal back too, then dies of its signal (under
  # AddressSanitizer, which reports SEGV, BUS and FPE itself, with its status 1).
  "signal SEGV|$([[ -n ${ANTCALC_SANITIZED:-} ]] && echo 1 || echo 139)|"
  "signal ABRT|134|"
  "signal SYS|159|"
  "signal TRAP|133|"
  "signal BUS|$([[ -n ${ANTCALC_SANITIZED:-} ]] && echo 1 || echo 135)|"
  "signal FPE|$([[ -n ${ANTCALC_SANITIZED:-} ]] && echo 1 || echo 136)|"
  "signal ILL|132|"
)

for case in "${cases[@]}"; do
  IFS='|' read -r keys status visible <<<"$case"
  start_antcalc 80 25
  wait_for_text "Gib bitte die Ziffer ein : "
  if [[ "$keys" == signal* ]]; then
    shell=$(t display -p '#{pane_pid}')
    pid=$(pgrep -P "$shell" -x antcalc) || fail "no antcalc process under the pane's shell"
    kill -s "${keys#signal }" "$pid"
  else
    # shellcheck disable=SC2086
    t send-keys $keys
  fi
  actual=$(wait_for_status)
  [[ "$actual" == "$status" ]] || fail "$keys: exit status $actual, expected $status"
  expect_settings_restored
  if [[ -n "$visible" ]]; then
    t capture-pane -p | grep -qxF -- "$visible" || fail "$keys: '$visible' not visible after the end"
  fi
  # The menu must be gone: the alternate screen was left.
  t capture-pane -p | grep -qF "Parabolspiegelberechnung" && fail "$keys: the menu is still on the screen"
done
echo "ok"
