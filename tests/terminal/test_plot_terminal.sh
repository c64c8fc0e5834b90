# `--plot -` and a --plot that ends the command without a value show the
# sheet on the terminal: where standard output is none (a pipe, a file),
# one line refuses it with status 2 before nec2c runs or anything is printed.
source "$(dirname "$0")/preamble.sh"

# A nec2c that only tells it was started.
mkdir "$WORK/bin"
printf '#!/bin/sh\ntouch "%s/nec2c-ran"\nexit 1\n' "$WORK" >"$WORK/bin/nec2c"
chmod +x "$WORK/bin/nec2c"
export PATH="$WORK/bin:$PATH"

for locale in C.UTF-8 C; do
  for args in "145 10 --plot -" "145 10 --plot=-" "--plot - 145 10" "145 10 --plot"; do
    # shellcheck disable=SC2086
    LC_ALL=$locale "$BIN" yagi $args >"$WORK/out" 2>"$WORK/err" </dev/null
    status=$?
    [[ $status == 2 ]] || fail "$args ($locale): status $status, expected 2"
    [[ ! -s "$WORK/out" ]] || fail "$args ($locale): printed $(head -c 200 "$WORK/out")"
    [[ ! -e "$WORK/nec2c-ran" ]] || fail "$args ($locale): nec2c ran"
    err=$(cat "$WORK/err")
    [[ $(wc -l <<<"$err") == 1 && ${#err} -le 80 ]] || fail "$args ($locale): '$err'"
    [[ $err == "antcalc: --plot - zeigt das Blatt im Terminal; die Ausgabe ist keins" ]] ||
      fail "$args ($locale): '$err'"
  done
done
# Through a pipe, too.
out=$("$BIN" yagi 145 10 --plot - 2>/dev/null | cat)
[[ $out == "" ]] || fail "a pipe: '$out' on the pipe"
"$BIN" yagi 145 10 --plot - 2>/dev/null | cat >/dev/null
[[ ${PIPESTATUS[0]} == 2 ]] || fail "a pipe: status ${PIPESTATUS[0]}"
# A file's name still names a file.
"$BIN" yagi 145 10 --plot "$WORK/sheet.txt" 2>"$WORK/err" >/dev/null
[[ $? == 2 && $(cat "$WORK/err") == *"--plot schreibt .png, .svg oder .pdf"* ]] ||
  fail "--plot sheet.txt: $(cat "$WORK/err")"

# In a real tmux pane at 8, 16 and 256 colours: the sheet's title and every
# figure of its header stay on the screen with the shell's two rows below
# it, and a 100 x 50 pane gets a taller sheet.
if command -v tmux >/dev/null && [[ -x /usr/bin/nec2c || -x /usr/local/bin/nec2c ]]; then
  export PATH="${PATH#"$WORK/bin:"}"
  # A server of its own for each pane: one just killed may still hold its socket.
  SOCKET=""
  t() { tmux -S "$SOCKET" -f /dev/null "$@"; }
  trap '[[ -n $SOCKET ]] && t kill-server 2>/dev/null; rm -rf "$WORK"' EXIT
  for case in "screen 80 24 18" "screen-256color 80 24 18" "tmux-256color 80 24 18" \
    "tmux-256color 100 50 44"; do
    read -r term width height least <<<"$case"
    [[ -n $SOCKET ]] && t kill-server 2>/dev/null
    SOCKET="$WORK/tmux-$term-$width"
    t new-session -d -x "$width" -y "$height" "TERM=$term LC_ALL=C.UTF-8 '$BIN' yagi 145 10 \
      --plot -; echo \"status \$?\"; printf 'PROMPT> '; exec sleep 600" || fail "tmux did not start"
    for ((i = 0; i < 300; i++)); do
      t capture-pane -p | grep -q "^PROMPT>" && break
      sleep 0.1
    done
    pane=$(t capture-pane -p)
    [[ $pane == *"status 0"* ]] || fail "$case: $pane"
    title=$(grep -n "^10-Element-Yagi" <<<"$pane" | cut -d: -f1)
    foot=$(grep -n "^0° vorwärts" <<<"$pane" | cut -d: -f1)
    [[ -n $title && -n $foot ]] || fail "$case: the sheet's title or foot is off the screen: $pane"
    ((foot - title >= least)) || fail "$case: the sheet has $((foot - title)) rows: $pane"
    header=$(sed -n "${title},$((title + 3))p" <<<"$pane" | tr '\n' ' ')
    for figure in "Gewinn [0-9.]* dBi" "Vor-Rück-Verhältnis [0-9.]* dB" "Z = [0-9.]* [-+] j" \
      "SWR [0-9]*[.][0-9][0-9]"; do
      grep -q "$figure" <<<"$header" || fail "$case: '$figure' not in the header: $header"
    done
  done
fi
echo "ok"
