# A window smaller than 80 x 25 shows a notice instead of the screen; keys
# typed meanwhile are dropped (they would answer a question nobody saw), and
# the screen the notice gives way to waits for a new key.
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"

# Typed keys reach the program on tmux's and the kernel's next turn, the
# resize at once: they are given time to be read while the notice shows.
type_during_notice() {
  t send-keys "$@"
  sleep 0.3
}

start_antcalc 60 20
wait_for_text "Bitte das Fenster vergrößern."
wait_for_text "(jetzt 60 × 20)"
wait_for_text "Strg-C beendet antcalc."
type_during_notice 9 Enter
t resize-window -x 100 -y 30
wait_for_text "Gib bitte die Ziffer ein : "
[[ "$(row 1)" == "╔$(printf '═%.0s' {1..77})╗"* ]] || fail "the screen is not drawn at the top left"
t capture-pane -p | grep -qF "Programm beenden ?" && fail "a key typed during the notice was acted on"
# Every cell of the screen is drawn over the notice, the blank ones too.
expected="║                                                                             ║"
[[ "$(row 22)" == "$expected"* ]] || fail "the notice shows through the screen: $(row 22)"

# One row short, as in a default 80 x 24 window: "1 Enter" would open the
# dish calculator's diagram the moment the window grows. The menu comes
# instead, and answers the next key: 9 asks whether to end.
t resize-window -x 80 -y 24
wait_for_text "Das Fenster ist zu klein"
wait_for_text "(jetzt 80 × 24)"
type_during_notice 1 Enter
t resize-window -x 80 -y 25
wait_for_text "Gib bitte die Ziffer ein : "
t send-keys 9 Enter
wait_for_text " Programm beenden ? "

# A key under way while the notice shows (an Escape not yet known to be one)
# is dropped too; the question then takes the key typed after the notice.
t resize-window -x 79 -y 25
wait_for_text "Das Fenster ist zu klein"
type_during_notice n Escape
t resize-window -x 80 -y 25
wait_for_text " Programm beenden ? "
t send-keys j
status=$(wait_for_status)
[[ "$status" == 0 ]] || fail "exit status $status, expected 0"
expect_settings_restored

# Ctrl-C still ends the program while the notice shows.
start_antcalc 80 24
wait_for_text "Das Fenster ist zu klein"
t send-keys C-c
status=$(wait_for_status)
[[ "$status" == 255 ]] || fail "Ctrl-C during the notice: exit status $status, expected 255"
expect_settings_restored
echo "ok"
