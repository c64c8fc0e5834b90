# The main menu as a user sees it in a real terminal: frames and texts at
# their cells, the blue background, the cursor waiting at the prompt.
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"

start_antcalc 80 25
wait_for_text "Gib bitte die Ziffer ein : "

check_row() { # row, expected text from column 1
  local actual
  actual=$(row "$1")
  [[ "$actual" == "$2" ]] || fail "row $1 is '$actual', expected '$2'"
}
edge=$(printf '═%.0s' {1..77})
box=$(printf '═%.0s' {1..31})
inner="║$(printf '%22s' '')║%s║$(printf '%22s' '')║"
check_row 1 "╔${edge}╗"
check_row 4 "║$(printf '%22s' '')╔${box}╗$(printf '%22s' '')║"
check_row 6 "$(printf "$inner" ' 1   Parabolspiegelberechnung  ')"
check_row 8 "$(printf "$inner" ' 2   UKW-Yagi-Berechnung       ')"
check_row 10 "$(printf "$inner" ' 0   Programmende              ')"
check_row 12 "$(printf "$inner" ' Gib bitte die Ziffer ein :    ')"
check_row 14 "║$(printf '%22s' '')╚${box}╝$(printf '%22s' '')║"
check_row 25 "╚${edge}╝"

cursor=$(t display -p '#{cursor_x},#{cursor_y}')
[[ "$cursor" == "52,11" ]] || fail "cursor at $cursor, expected 52,11 (column 53, row 12)"

# PC blue behind the frame: the 256-colour entry nearest #0000AA (19), or
# ANSI blue (4) where the terminal has 16 colours.
t capture-pane -p -e -S 0 -E 0 | grep -qE $'\e\\[([0-9]*;)*(44|48;5;19)m' || fail "row 1 is not on blue"

# A typed digit echoes at the prompt.
t send-keys 7
wait_for_text "Gib bitte die Ziffer ein : 7"
echo "ok"
