# A diagram drawn in the text cells (tmux shows no pixels) is in the PC
# colours of the text screens around it: yellow lines and texts on the blue
# ground over the whole 80 x 25 area, in the terminal's own colour numbers
# (8, 256 or direct colours); a monochrome terminal keeps its plain look.
# The pane is read back with its SGR sequences (capture-pane -e).
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"

# Each cell of the captured pane as "row column character fg bg bold", the
# colours as the SGR parameters that set them ("-" for the default).
cells_of_pane() {
  t capture-pane -e -p >"$WORK/pane"
  python3 - "$WORK/pane" <<'PY'
import re, sys
fg, bg, bold = "-", "-", 0
for row, line in enumerate(open(sys.argv[1], encoding="utf-8").read().split("\n")[:25], 1):
    column = 0
    for token in re.findall(r"\x1b\[[0-9;]*m|.", line):
        if not token.startswith("\x1b"):
            column += 1
            print(row, column, "sp" if token == " " else token, fg, bg, bold)
            continue
        params = (token[2:-1] or "0").split(";")
        while params:
            p = params.pop(0)
            if p in ("38", "48"):
                n = 2 if params[0] == "5" else 4
                value = ";".join([p] + params[:n])
                params = params[n:]
                if p == "38": fg = value
                else: bg = value
            elif p == "0": fg, bg, bold = "-", "-", 0
            elif p == "1": bold = 1
            elif p == "22": bold = 0
            elif p == "39": fg = "-"
            elif p == "49": bg = "-"
            elif re.fullmatch(r"3[0-7]|9[0-7]", p): fg = p
            elif re.fullmatch(r"4[0-7]|10[0-7]", p): bg = p
PY
}

# Opens the dish diagram under the given TERM.
open_dish_diagram() {
  stop_server
  RUNS=$((RUNS + 1))
  SOCKET="$WORK/tmux-$RUNS"
  t new-session -d -x 80 -y 25 "env TERM=$1 '$BIN'; exec sleep 600" || fail "tmux did not start"
  wait_for_text "Gib bitte die Ziffer ein : "
  cells_of_pane >"$WORK/menu"
  t send-keys 1 Enter
  wait_for_text "Beliebige Taste zum Fortfahren ..."
  wait_for_text "Entwurf eines Parabol-Reflektors"
  cells_of_pane >"$WORK/diagram"
}

# The terminal type, the ground's and the yellow's SGR, the yellow's bold.
while read -r term ground yellow bold; do
  open_dish_diagram "$term"
  # The ground is the text screens' blue, behind all 25 rows of 80 cells.
  grep -q " $ground [01]\$" "$WORK/menu" || fail "$term: the menu is not on $ground"
  [[ $(wc -l <"$WORK/diagram") == 2000 ]] || fail "$term: the diagram does not fill 80 x 25 cells"
  off=$(awk -v g="$ground" '$5 != g' "$WORK/diagram" | head -3)
  [[ -z $off ]] || fail "$term: cells off the ground $ground: $off"
  # Every braille dot and every letter of the texts is yellow.
  dots=$(LC_ALL=C grep -c $'^[0-9]* [0-9]* \xe2[\xa0-\xa3]' "$WORK/diagram")
  ((dots > 250)) || fail "$term: only $dots braille cells"
  off=$(grep -v -e ' sp ' "$WORK/diagram" | awk -v y="$yellow" -v b="$bold" '$4 != y || $6 != b' | head -3)
  [[ -z $off ]] || fail "$term: cells not in yellow $yellow: $off"
done <<'EOF'
xterm-256color 48;5;19 38;5;227 0
xterm-direct 48;2;0;0;170 38;2;255;255;85 0
xterm-16color 44 93 0
xterm 44 33 1
EOF

# Monochrome: no colour at all, the lines in bold on the terminal's ground,
# nothing in reverse video.
open_dish_diagram vt100
coloured=$(awk '$4 != "-" || $5 != "-"' "$WORK/diagram" | head -3)
[[ -z $coloured ]] || fail "vt100: cells in colour: $coloured"
dots=$(LC_ALL=C grep $'^[0-9]* [0-9]* \xe2[\xa0-\xa3]' "$WORK/diagram" | awk '$6 == 1' | wc -l)
((dots > 250)) || fail "vt100: only $dots bold braille cells"
grep -q $'\x1b\\[7m' "$WORK/pane" && fail "vt100: reverse video in the diagram"
echo "ok"
