# A window smaller than 80 x 25 shows a notice instead of the screen; keys
# typed meanwhile are kept and take effect once the window is large enough.
source "$(dirname "$0")/tmux_lib.sh"

start_antcalc 60 20
wait_for_text "Bitte das Fenster vergrößern."
wait_for_text "(jetzt 60 × 20)"
wait_for_text "Strg-C beendet antcalc."
t send-keys 9 Enter
t resize-window -x 100 -y 30
wait_for_text " Programm beenden ? "
[[ "$(row 1)" == "╔$(printf '═%.0s' {1..77})╗"* ]] || fail "the screen is not drawn at the top left"
# Every cell of the screen is drawn over the notice, the blank ones too.
expected="║                  ║         Programm beenden ?            ║                  ║"
[[ "$(row 10)" == "$expected"* ]] || fail "the notice shows through the screen: $(row 10)"
t resize-window -x 79 -y 25
wait_for_text "Das Fenster ist zu klein"
t send-keys j
t resize-window -x 80 -y 25
status=$(wait_for_status)
[[ "$status" == 0 ]] || fail "exit status $status, expected 0"
expect_settings_restored
echo "ok"
