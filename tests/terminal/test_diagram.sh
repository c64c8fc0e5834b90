# Diagrams in tmux, which shows no pixels: drawn in the text cells with
# braille dots for the lines and the diagram's texts readable at their
# places; a key closes a diagram and the text screen comes back whole.
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"

# Rows holding braille dots: U+2800..U+28FF is E2 A0..A3 xx in UTF-8.
braille_rows() { t capture-pane -p | LC_ALL=C grep -c $'\xe2[\xa0-\xa3]'; }

start_antcalc 80 25
wait_for_text "Gib bitte die Ziffer ein : "
title=$(t display -p '#{pane_title}')

# Menu choice 1 opens the dish calculator with its diagram.
t send-keys 1 Enter
wait_for_text "Beliebige Taste zum Fortfahren ..."
wait_for_text "Entwurf eines Parabol-Reflektors"
(($(braille_rows) >= 20)) || fail "the dish diagram has no braille lines"

t send-keys x
wait_for_text "Durchmesser des Reflektors in Meter (max. 2.5 m):"
(($(braille_rows) == 0)) || fail "braille dots left on the text screen"
[[ $(row 1) == "╔═"* ]] || fail "the text screen's frame is not back: $(row 1)"
# The cursor is shown again at the question, and asking the terminal what it
# can do left no trace in the pane title.
[[ $(t display -p '#{cursor_flag}') == 1 ]] || fail "the cursor stays hidden after the diagram"
[[ $(t display -p '#{pane_title}') == "$title" ]] ||
  fail "the pane title changed to '$(t display -p '#{pane_title}')'"

# The Yagi diagram of a computed result: 10 elements for 145 MHz.
start_antcalc 80 25
wait_for_text "Gib bitte die Ziffer ein : "
t send-keys 2 Enter
wait_for_text "Konstruktions-Voraussetzungen"
t send-keys x
wait_for_text "Welche Mitten-Frequenz (MHz):"
t send-keys 145 Enter
wait_for_text "Wieviel Elemente ( 3 - 15 ) :"
t send-keys 10 Enter
wait_for_text " Grafische Darstellung ? "
t send-keys j
# The size-2 title "UKW-YAGI" (spaced as on the rules screen): each letter
# is two cells wide, its right half blank, so it reads spread out.
wait_for_text "U   K   W   -   Y   A   G   I"
wait_for_text "Längen (cm)"
(($(braille_rows) >= 10)) || fail "the Yagi diagram has no braille lines"
echo "ok"
