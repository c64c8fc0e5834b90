# `--plot -` and a --plot that ends the command without a value show the
# sheet on the terminal: where standard output is none (a pipe, a file),
# one line refuses it with status 2 before nec2c runs or anything is printed.
BIN=$(realpath "${1:?usage: $0 /path/to/antcalc}")
set -u
fail() { echo "FAIL: $*"; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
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
echo "ok"
