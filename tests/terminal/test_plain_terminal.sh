# On a terminal without an alternate screen (a VT100) the last screen stays
# as it was drawn: after 0 at the menu nothing scrolls, and after Ctrl-C the
# "^C" stands where the cursor was. Messages before the screen are plain.
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"

start_plain() { # the command line, in a shell of the pane
  stop_server
  RUNS=$((RUNS + 1))
  SOCKET="$WORK/tmux-$RUNS"
  rm -f "$WORK/status"
  t new-session -d -x 80 -y 25 "$1; echo \$? >'$WORK/status'; exec sleep 600" || fail "tmux did not start"
}

start_plain "TERM=vt100 '$BIN'"
wait_for_text "Gib bitte die Ziffer ein : "
t send-keys 0 Enter
[[ $(wait_for_status) == 1 ]] || fail "menu 0 did not end with status 1"
[[ $(row 1) == "╔═"* ]] || fail "the screen scrolled after 0: row 1 is '$(row 1)'"
[[ $(row 25) == "╚═"* ]] || fail "the bottom frame is gone after 0: '$(row 25)'"

start_plain "TERM=vt100 '$BIN'"
wait_for_text "Gib bitte die Ziffer ein : "
t send-keys 7
wait_for_text "Gib bitte die Ziffer ein : 7"
t send-keys C-c
[[ $(wait_for_status) == 255 ]] || fail "Ctrl-C did not end with status 255"
[[ $(row 1) == "╔═"* ]] || fail "the screen scrolled after Ctrl-C: row 1 is '$(row 1)'"
[[ $(row 12) == *"Gib bitte die Ziffer ein : 7^C"* ]] || fail "no ^C at the cursor: '$(row 12)'"

# Before the screen: an unset TERM is named, an unknown one in the locale's
# characters; nothing else is printed first, and each line is whole within
# 80 columns.
out=$(script -qc "env -u TERM LC_ALL=C.UTF-8 '$BIN'" /dev/null </dev/null | tr -d '\r')
[[ $out == "antcalc: TERM ist nicht gesetzt (Terminaltyp angeben, z.B. TERM=xterm-256color)." ]] ||
  fail "unset TERM: '$out'"
out=$(script -qc "env TERM=dumb LC_ALL=C.UTF-8 '$BIN'" /dev/null </dev/null | tr -d '\r')
[[ $out == "antcalc: dieses Terminal kann den Cursor nicht setzen (TERM prüfen)." ]] ||
  fail "TERM=dumb: '$out'"
out=$(script -qc "env LC_ALL=C TERM=nonesuch '$BIN'" /dev/null </dev/null | tr -d '\r')
[[ $out == 'antcalc: das Terminal "nonesuch" ist unbekannt (TERM pruefen).' ]] ||
  fail "ASCII locale: '$out'"
echo "ok"
