# The print recipe's reader (share/print-reports.sh) on the named pipe LPT1,
# with lp replaced by a fake that records each job: reports whose keys are
# typed ahead, in one burst and 0.01 s apart, each come out as one job of
# their own, whole, none lost and none merged, and the program never finds
# the pipe without a reader.
source "$(dirname "$0")/preamble.sh"
source "$HERE/tmux_lib.sh"
READER_SCRIPT=$(realpath "$HERE/../../share/print-reports.sh")
export LC_ALL=C.UTF-8
READER=""
trap '[[ -n $READER ]] && kill $READER 2>/dev/null; stop_server; rm -rf "$WORK"' EXIT

# The fake lp: copies the file it is given (the last argument) to jobs/,
# taking about as long as a real lp that talks to cupsd.
mkdir -p "$WORK/bin" "$WORK/jobs"
cat >"$WORK/bin/lp" <<EOF
#!/bin/sh
sleep 0.1
for file; do :; done
n=\$(ls "$WORK/jobs" | wc -l)
cp -- "\$file" "$WORK/jobs/job-\$(printf %03d \$((n + 1))).txt"
EOF
chmod +x "$WORK/bin/lp"

# Seven reports with an odd and an even number of table rows, so that both
# ways a report ends are met; then the program ends.
DIAMETERS=(0.4 0.5 0.6 0.7 0.8 0.9 1.0)
report_keys() { printf '%s\r0.5\r1296\rd\rn' "$1"; }

# Runs the dialogue in a folder of its own up to the first input, sends the
# reports' keys with the given pause between reports (none: one burst) and
# ends the program.
run_reports() { # folder pause
  cd "$1" || fail "no folder $1"
  start_antcalc 80 25
  wait_for_text "Gib bitte die Ziffer ein : "
  t send-keys 1 Enter
  local keys=""
  for _ in 1 2 3; do
    t send-keys Space
    t capture-pane -p | grep -qF "Durchmesser des Reflektors" && break
    sleep 0.3
  done
  wait_for_text "Durchmesser des Reflektors in Meter (max. 2.5 m): "
  local i
  for ((i = 0; i < ${#DIAMETERS[@]}; i++)); do
    keys+=$(report_keys "${DIAMETERS[i]}")
    ((i + 1 < ${#DIAMETERS[@]})) && keys+=j || keys+=n
    if [[ $2 != none ]]; then
      t send-keys -l "$keys"
      keys=""
      sleep "$2"
    fi
  done
  [[ -n $keys ]] && t send-keys -l "$keys"
  wait_for_text " Programm beenden ? "
  t capture-pane -p | grep -qF "Druckfehler" && fail "a printer fault was shown"
  t send-keys j
  [[ $(wait_for_status) == 0 ]] || fail "the run did not end normally"
}

# What the reports are: the same keys with LPT1 a plain file.
mkdir -p "$WORK/plain"
run_reports "$WORK/plain" none
expected=$(iconv -f CP437 -t UTF-8 "$WORK/plain/LPT1")
[[ $(grep -c "Maße für einen Parabolreflektor" <<<"$expected") == "${#DIAMETERS[@]}" ]] ||
  fail "the plain file does not hold ${#DIAMETERS[@]} reports"

for pause in none 0.01; do
  rm -rf "$WORK/run" "$WORK/jobs"/*
  mkdir -p "$WORK/run"
  (cd "$WORK/run" && PATH="$WORK/bin:$PATH" exec bash "$READER_SCRIPT" \
    >>"$WORK/druck.log" 2>&1 </dev/null) &
  READER=$!
  for ((i = 0; i < 100; i++)); do [[ -p $WORK/run/LPT1 ]] && break; sleep 0.05; done
  run_reports "$WORK/run" "$pause"
  for ((i = 0; i < 100; i++)); do
    [[ $(ls "$WORK/jobs" | wc -l) -ge ${#DIAMETERS[@]} ]] && break
    sleep 0.1
  done
  sleep 0.3  # a job too many would show now
  jobs=$(ls "$WORK/jobs" | wc -l)
  [[ $jobs == "${#DIAMETERS[@]}" ]] ||
    fail "pause $pause: $jobs jobs for ${#DIAMETERS[@]} reports"
  for job in "$WORK/jobs"/*; do
    [[ $(grep -c "Maße für einen Parabolreflektor" "$job") == 1 ]] ||
      fail "pause $pause: $(basename "$job") does not hold one report"
  done
  [[ $(cat "$WORK/jobs"/*) == "$expected" ]] ||
    fail "pause $pause: the jobs are not the reports, in order"
  ls "$WORK/run" | grep -q '^bericht-' && fail "pause $pause: a report was kept, not printed"
  kill $READER
  wait $READER 2>/dev/null
  READER=""
done
echo "ok"
