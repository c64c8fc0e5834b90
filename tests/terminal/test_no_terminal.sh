# Started without a terminal, antcalc says so in one line and ends with 2.
source "$(dirname "$0")/preamble.sh"

"$BIN" </dev/null >"$WORK/out" 2>"$WORK/err"
status=$?
[[ $status == 2 ]] || { echo "FAIL: exit status $status, expected 2"; exit 1; }
[[ ! -s "$WORK/out" ]] || { echo "FAIL: wrote to standard output: $(cat "$WORK/out")"; exit 1; }
lines=$(wc -l <"$WORK/err")
[[ $lines == 1 ]] || { echo "FAIL: $lines lines on standard error:"; cat "$WORK/err"; exit 1; }
grep -q "^antcalc: .*Terminal" "$WORK/err" || { echo "FAIL: unclear message: $(cat "$WORK/err")"; exit 1; }
echo "ok"
