# antcalc yagi … --simulate with fake nec2c programs first on PATH: one that
# hangs, one that ignores signals, ones that fail, one that answers with the
# committed output, one whose figures are not numbers; signals to antcalc while it waits; TMPDIR missing,
# read-only or full; nec2c missing; the real nec2c under a comma locale.
# shellcheck disable=SC2016  # the fakes' variables are expanded when they run
source "$(dirname "$0")/preamble.sh"
PIDS=$WORK/pids
cleanup() {
  for file in "$PIDS"/*; do [[ -f $file ]] && kill -KILL "$(cat "$file")" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT
export LC_ALL=C.UTF-8  # messages in UTF-8, the system's reasons in English
unset LANG LANGUAGE

# Each fake records its pid, and its pid, process group, standard input and
# folder together, and the pid of what it starts, in $FAKE_PIDS.
FAKES=$WORK/fakes
fake() {
  mkdir -p "$FAKES/$1"
  printf '#!/bin/sh\n%s\n%s\n' \
    'echo $$ >"$FAKE_PIDS/nec2c"; echo "$$ $(cut -d" " -f5 /proc/$$/stat) $(readlink /proc/$$/fd/0) $PWD" >"$FAKE_PIDS/info"' \
    "$2" >"$FAKES/$1/nec2c"
  chmod +x "$FAKES/$1/nec2c"
}
fake hang 'sleep 1000 & echo $! >"$FAKE_PIDS/sleep"; wait'
fake stubborn "trap '' INT TERM HUP QUIT"'
sleep 1000 & echo $! >"$FAKE_PIDS/sleep"; wait; wait; wait'
fake status3 'exit 3'
fake crash 'kill -SEGV $$'
fake garbage 'echo "NO FREQUENCY HERE" >"$4"'
# The sweep and the cuts at the centre, each with its committed output.
committed='for run in yagi_145_10:nec2c_yagi_145_10 yagi_145_10_cuts:nec2c_yagi_145_10_cuts; do
  cmp -s "$2" "'"$FIXTURES"'/${run%:*}.nec" && exec gzip -dc "'"$FIXTURES"'/${run#*:}.out.gz" >"$4"
done; exit 9'
fake fixture "$committed"

TMP=$WORK/tmp
mkdir -p "$TMP" "$PIDS" "$WORK/empty"
# A process still running two seconds after it was killed: a SIGKILL to a
# grandchild takes effect when it is next scheduled, not when antcalc ends.
# An empty pid (a fake killed before it wrote it) names none.
alive() {
  [[ -n $1 ]] || return 1
  for _ in $(seq 100); do
    [[ -r /proc/$1/stat && $(cut -d' ' -f3 "/proc/$1/stat") != Z ]] || return 1
    sleep 0.02
  done
}
# No process the fake started is left, and antcalc's folder is gone.
expect_clean() {
  for file in "$PIDS"/nec2c "$PIDS"/sleep; do
    [[ -f $file ]] && alive "$(cat "$file")" && fail "$1: $(basename "$file") still runs"
  done
  [[ -z $(ls -A "$TMP") ]] || fail "$1: left in TMPDIR: $(ls -A "$TMP")"
  rm -f "$PIDS"/*
}
# Runs antcalc with the fake $1 first on PATH, in the locale in_locale
# names; $status, out, err.
LOCALE_ENV=()
simulate() {
  local which=$1
  shift
  env "${LOCALE_ENV[@]}" FAKE_PIDS="$PIDS" TMPDIR="$TMP" PATH="$FAKES/$which:$PATH" \
    "$BIN" yagi 145 10 --simulate "$@" >"$WORK/out" 2>"$WORK/err"
  status=$?
}
in_locale() {
  LOCALE_ENV=(LOCPATH="$LOCALES" LC_ALL="$1")
  shift
  "$@"
  LOCALE_ENV=()
}
wait_for() {
  for _ in $(seq 500); do [[ -s $1 ]] && return 0; sleep 0.02; done
  fail "no $1 after 10 s"
}

# A hung nec2c is stopped after the time allowed, with what it started.
for which in hang stubborn; do
  simulate "$which" --nec-timeout 1
  [[ $status == 1 ]] || fail "$which: status $status"
  [[ $(cat "$WORK/err") == "antcalc: nec2c rechnete länger als 1 s und wurde abgebrochen (--nec-timeout)" ]] ||
    fail "$which: '$(cat "$WORK/err")'"
  grep -q "Boomlänge" "$WORK/out" || fail "$which: the table is missing"
  expect_clean "$which"
done

# A signal while nec2c runs: the child killed, the folder removed, antcalc
# ends as the signal would and says nothing wrong. env resets the signals a
# background job starts with ignored.
for signal in INT:130 TERM:143 HUP:129 QUIT:131; do
  FAKE_PIDS=$PIDS TMPDIR=$TMP PATH="$FAKES/stubborn:$PATH" \
    env --default-signal "$BIN" yagi 145 10 --simulate >"$WORK/out" 2>"$WORK/err" &
  antcalc=$!
  wait_for "$PIDS/sleep"
  kill -"${signal%:*}" "$antcalc"
  wait "$antcalc" 2>/dev/null
  status=$?
  [[ $status == "${signal#*:}" ]] || fail "SIG${signal%:*}: status $status"
  [[ ! -s $WORK/err ]] || fail "SIG${signal%:*}: '$(cat "$WORK/err")'"
  grep -q "Boomlänge" "$WORK/out" || fail "SIG${signal%:*}: the table printed before is lost"
  expect_clean "SIG${signal%:*}"
done

# --tune starts its decks side by side: a signal stops every child, and a
# time limit counts for each.
fake many 'echo $$ >"$FAKE_PIDS/nec2c.$$"; trap "" INT TERM HUP QUIT
sleep 1000 & echo $! >"$FAKE_PIDS/sleep.$$"; wait; wait; wait'
side_by_side=$(($(nproc) > 1 ? 2 : 1))
FAKE_PIDS=$PIDS TMPDIR=$TMP PATH="$FAKES/many:$PATH" \
  env --default-signal "$BIN" yagi 145 10 --tune >"$WORK/out" 2>"$WORK/err" &
antcalc=$!
for _ in $(seq 500); do
  (($(find "$PIDS" -name 'sleep.*' | wc -l) >= side_by_side)) && break
  sleep 0.02
done
(($(find "$PIDS" -name 'sleep.*' | wc -l) >= side_by_side)) || fail "--tune: fewer than $side_by_side children at once"
kill -INT "$antcalc"
wait "$antcalc" 2>/dev/null
status=$?
[[ $status == 130 && ! -s $WORK/err ]] || fail "--tune, SIGINT: status $status, '$(cat "$WORK/err")'"
for file in "$PIDS"/*; do alive "$(cat "$file")" && fail "--tune, SIGINT: $(basename "$file") still runs"; done
[[ -z $(ls -A "$TMP") ]] || fail "--tune, SIGINT: left in TMPDIR: $(ls -A "$TMP")"
rm -f "$PIDS"/*
FAKE_PIDS=$PIDS TMPDIR=$TMP PATH="$FAKES/many:$PATH" "$BIN" yagi 145 10 --tune --nec-timeout 1 \
  >"$WORK/out" 2>"$WORK/err"
status=$?
[[ $status == 1 && $(cat "$WORK/err") == "antcalc: nec2c rechnete länger als 1 s und wurde abgebrochen (--nec-timeout)" ]] ||
  fail "--tune, time limit: status $status, '$(cat "$WORK/err")'"
for file in "$PIDS"/*; do alive "$(cat "$file")" && fail "--tune, time limit: $(basename "$file") still runs"; done
[[ -z $(ls -A "$TMP") ]] || fail "--tune, time limit: left in TMPDIR: $(ls -A "$TMP")"
rm -f "$PIDS"/*

# What would keep nec2c from running is found before anything is written.
TMPDIR=$WORK/missing PATH="$FAKES/hang:$PATH" "$BIN" yagi 145 10 --simulate --svg "$WORK/early.svg" \
  >"$WORK/out" 2>"$WORK/err"
[[ $? == 1 && ! -e $WORK/early.svg && ! -s $WORK/out ]] || fail "a missing TMPDIR is found too late"
"$BIN" yagi 145 3 --element-diameter 1e-300 --simulate >"$WORK/out" 2>"$WORK/err"
[[ $? == 2 && $(cat "$WORK/err") == "antcalc: NEC-2 braucht hier mindestens "*" mm: --element-diameter 1e-300" ]] ||
  fail "a wire too thin: '$(cat "$WORK/err")'"

# nec2c that fails or gives no figures.
for case in "status3:(Status 3)" "crash:(Signal 11)" "garbage:(Ausgabe unvollständig)"; do
  simulate "${case%%:*}"
  [[ $status == 1 && $(cat "$WORK/err") == "antcalc: nec2c hat das Modell nicht berechnet ${case#*:}" ]] ||
    fail "${case%%:*}: status $status, '$(cat "$WORK/err")'"
  expect_clean "${case%%:*}"
done

# Figures nec2c gives that are not numbers or cannot be, or leaves out: every run of it
# is read by one rule, so --tune, --simulate and --plot each refuse with one
# line, status 1, and write no file and no JSON: no file is written before
# every run of nec2c has given its figures. The stand-in writes
# nec2c's layout for whatever deck it gets; unspoilt it is read.
fake from_deck 'awk -v fault="$FAKE_FAULT" -f "'"$FIXTURES"'/nec2c_from_deck.awk" "$2" >"$4"'
FAKE_FAULT=none simulate from_deck
[[ $status == 0 ]] || fail "the stand-in for nec2c is not read: '$(cat "$WORK/err")'"
expect_clean from_deck
for case in impedance:"Werte nicht endlich" gain:"Werte nicht endlich" infinite:"Werte nicht endlich" \
  frequency:"Werte nicht endlich" all:"Werte nicht endlich" negative:"Werte unmöglich" huge-gain:"Werte unmöglich" \
  no-feed:"Ausgabe unvollständig" \
  no-pattern:"Ausgabe unvollständig"; do
  fault=${case%%:*}
  for run in "--tune --nec $WORK/tuned.nec:Modell" "--tune --json --nec $WORK/tuned.nec:Modell" \
    "--simulate:Modell" "--plot $WORK/sheet.svg --sweep-csv $WORK/sweep.csv:Kurven" \
    "--nec $WORK/tuned.nec --svg $WORK/diagram.svg --plot $WORK/sheet.png --sweep-csv $WORK/sweep.csv:Kurven" \
    "--simulate --nec $WORK/tuned.nec --svg $WORK/diagram.svg --boom-template $WORK/boom.pdf:Modell"; do
    words=${run##*:}
    read -ra options <<<"${run%:*}"
    FAKE_FAULT=$fault FAKE_PIDS=$PIDS TMPDIR=$TMP PATH="$FAKES/from_deck:$PATH" \
      "$BIN" yagi 145 6 "${options[@]}" >"$WORK/out" 2>"$WORK/err"
    status=$?
    [[ $status == 1 && $(cat "$WORK/err") == "antcalc: nec2c hat die $words nicht berechnet (${case#*:})" ||
      $status == 1 && $(cat "$WORK/err") == "antcalc: nec2c hat das $words nicht berechnet (${case#*:})" ]] ||
      fail "$fault, ${options[*]}: status $status, '$(cat "$WORK/err")'"
    [[ ${options[0]} == --simulate || ! -s $WORK/out ]] || fail "$fault, ${options[*]}: printed $(cat "$WORK/out")"
    for file in tuned.nec sheet.svg sheet.png sweep.csv diagram.svg boom.pdf; do
      [[ -e $WORK/$file ]] && fail "$fault, ${options[*]}: $file was written"
    done
    expect_clean "$fault, ${options[*]}"
  done
done

# What nec2c leaves in its folder is removed however deep, and a link in it
# is removed as a name, never followed: what it points to stays.
mkdir -p "$WORK/outside/folder"
echo kept >"$WORK/outside/folder/file"
fake nested 'mkdir -p deep/er/still && echo x >deep/er/still/file && mkdir locked && touch locked/file &&
chmod 500 locked && ln -s "'"$WORK"'/outside/folder" deep/folder-link &&
ln -s "'"$WORK"'/outside/folder/file" deep/er/file-link
'"$committed"
simulate nested
[[ $status == 0 ]] || fail "nested folders: status $status, '$(cat "$WORK/err")'"
expect_clean "nested folders"
[[ $(cat "$WORK/outside/folder/file" 2>&1) == kept ]] || fail "nested folders: a link was followed"

# An output far beyond any deck's is refused, not read into memory.
fake huge 'truncate -s 65M "$4"'
simulate huge
[[ $status == 1 && $(cat "$WORK/err") == "antcalc: nec2c hat das Modell nicht berechnet (Ausgabe über 64 MB)" ]] ||
  fail "huge output: status $status, '$(cat "$WORK/err")'"
expect_clean "huge output"

# Under a process limit --tune runs as many children at once as can start,
# down to one, and fails only where not even one can. The limit counts a
# user's processes (not root's): the run is made as nobody, whose processes
# are few; the stand-in execs awk, one process for each child.
mkdir -p "$FAKES/exec_from_deck"
printf '#!/bin/sh\nexec awk -v fault=none -f "%s/nec2c_from_deck.awk" "$2" >"$4"\n' "$FIXTURES" \
  >"$FAKES/exec_from_deck/nec2c"
chmod 755 "$FAKES/exec_from_deck/nec2c"
nobody_run() {
  # A sanitizer build's leak check needs a process of its own at the end.
  setpriv --reuid=nobody --regid=nogroup --clear-groups env TMPDIR="$WORK/shared" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    PATH="$FAKES/exec_from_deck:$PATH" bash -c "ulimit -u $1 && exec \"\$0\" yagi 145 6 --tune" "$BIN" \
    >"$WORK/out" 2>"$WORK/err"
  status=$?
}
mkdir -p "$WORK/shared"
chmod 1777 "$WORK/shared"
chmod 755 "$WORK" "$FAKES" "$FAKES/exec_from_deck"
if [[ $(id -u) != 0 ]] || ! command -v setpriv >/dev/null ||
  ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$BIN" -a -r "$FIXTURES/nec2c_from_deck.awk" ||
  (($(ps -u nobody --no-headers | wc -l) > 0)); then
  echo "SKIP: no user of its own for the run under a process limit; left out"
else
  nobody_run 3
  { [[ $status == 0 ]] && grep -q "Alle Ziele erreicht\|Ziel verfehlt" "$WORK/out"; } ||
    fail "--tune under ulimit -u 3: status $status, '$(cat "$WORK/err")'"
  nobody_run 1
  [[ $status == 1 && $(cat "$WORK/err") == "antcalc: kann nec2c nicht starten: Resource temporarily unavailable" ]] ||
    fail "--tune under ulimit -u 1: status $status, '$(cat "$WORK/err")'"
  [[ -z $(ls -A "$WORK/shared") ]] || fail "--tune under a process limit: left $(ls -A "$WORK/shared")"
fi

# nec2c missing from PATH.
FAKE_PIDS=$PIDS TMPDIR=$TMP PATH=$WORK/empty "$BIN" yagi 145 10 --simulate >/dev/null 2>"$WORK/err"
status=$?
[[ $status == 1 && $(cat "$WORK/err") == "antcalc: nec2c ist nicht installiert (Debian: apt install nec2c)" ]] ||
  fail "missing nec2c: status $status, '$(cat "$WORK/err")'"

# The fake with the committed output: the deck it gets is the committed one;
# it runs in a group of its own, reads /dev/null, works in antcalc's folder.
simulate fixture
[[ $status == 0 ]] || fail "fixture: status $status, '$(cat "$WORK/err")'"
read -r pid group input folder <"$PIDS/info"
[[ $group == "$pid" ]] || fail "nec2c is not in a group of its own"
[[ $input == /dev/null ]] || fail "nec2c reads $input"
[[ $folder == "$TMP"/antcalc-nec-?????? ]] || fail "nec2c runs in $folder"
expect_clean fixture
grep -qxF "bei 145.000 MHz Gewinn vorwärts 13.22 dBi, Vor-Rück-Verhältnis 14.97 dB" "$WORK/out" ||
  fail "fixture: $(cat "$WORK/out")"
# The worst lobe of the rear half is in the H-plane, above the backward one.
grep -qxF "F/R 13.64 dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen Keule)" "$WORK/out" ||
  fail "fixture: $(cat "$WORK/out")"
grep -qxF "142.100 MHz: Z = 35.5 + j1.9 Ohm, SWR 1.41 an 50 Ohm" "$WORK/out" ||
  fail "fixture: $(cat "$WORK/out")"
cp "$WORK/out" "$WORK/out.fixture"

# A comma locale: from the build or made here.
LOCALES=${ANTCALC_TEST_LOCPATH:+$ANTCALC_TEST_LOCPATH:}$WORK/locales
mkdir -p "$WORK/locales"
comma_locale() { [[ $(LOCPATH=$LOCALES LC_ALL=$1 locale decimal_point 2>/dev/null) == "," ]]; }
comma=1
for name in de_DE.UTF-8:UTF-8 de_DE.ISO-8859-1:ISO-8859-1; do
  comma_locale "${name%:*}" ||
    localedef -i de_DE -f "${name#*:}" "$WORK/locales/${name%:*}" >/dev/null 2>&1
  comma_locale "${name%:*}" || comma=""
done
[[ -n $comma ]] || echo "SKIP: no de_DE locale could be made; the comma-locale runs are left out"

if [[ -n $comma ]]; then
  in_locale de_DE.UTF-8 simulate fixture
  cmp -s "$WORK/out" "$WORK/out.fixture" || fail "de_DE.UTF-8 figures differ: $(diff "$WORK/out" "$WORK/out.fixture")"
fi

# TMPDIR missing, read-only or full: the folder is named with the reason,
# in the user's language and character set.
TMP=$WORK/missing simulate fixture
[[ $status == 1 && $(cat "$WORK/err") == "antcalc: TMPDIR „"*"missing“: No such file or directory" ]] ||
  fail "missing TMPDIR: status $status, '$(cat "$WORK/err")'"
if [[ -n $comma ]]; then
  TMP=$WORK/missing in_locale de_DE.UTF-8 simulate fixture
  [[ $(cat "$WORK/err") == "antcalc: TMPDIR „"*"missing“: Datei oder Verzeichnis nicht gefunden" ]] ||
    fail "missing TMPDIR, de_DE.UTF-8: '$(cat "$WORK/err")'"
fi
# A read-only and a full tmpfs in a mount namespace of their own where that
# is allowed; a folder without write permission for an ordinary user.
mkdir -p "$WORK/ro" "$WORK/full" "$WORK/small"
if unshare -m true 2>/dev/null; then
  export BIN WORK FIXTURES PIDS FAKES
  unshare -m bash -c '
    mount -t tmpfs -o ro,size=64k none "$WORK/ro" &&
    mount -t tmpfs -o size=4k none "$WORK/full" &&
    mount -t tmpfs -o size=64k none "$WORK/small" &&
    { dd if=/dev/zero of="$WORK/full/fill" bs=4k count=4 2>/dev/null; true; } &&
    run() { env "${@:3}" FAKE_PIDS="$PIDS" TMPDIR="$1" PATH="$FAKES/fixture:$PATH" "$BIN" yagi 145 10 --simulate >/dev/null 2>"$WORK/err.$2"; echo $? >"$WORK/status.$2"; ls -A "$1" >"$WORK/left.$2"; } &&
    run "$WORK/ro" ro && run "$WORK/full" full && run "$WORK/small" small &&
    if [[ -n "'"$comma"'" ]]; then
      run "$WORK/full" full.latin1 LOCPATH="'"$LOCALES"'" LC_ALL=de_DE.ISO-8859-1
    fi'
  [[ $(cat "$WORK/status.ro") == 1 &&
    $(cat "$WORK/err.ro") == "antcalc: TMPDIR „"*"ro“: Read-only file system" ]] ||
    fail "read-only TMPDIR: '$(cat "$WORK/err.ro")'"
  [[ $(cat "$WORK/status.full") == 1 &&
    $(cat "$WORK/err.full") == "antcalc: TMPDIR „"*"full“: No space left on device" ]] ||
    fail "full TMPDIR: '$(cat "$WORK/err.full")'"
  [[ $(cat "$WORK/left.full") == fill ]] || fail "full TMPDIR: left $(cat "$WORK/left.full")"
  # Room for the deck, not for nec2c's output.
  [[ $(cat "$WORK/status.small") == 1 &&
    $(cat "$WORK/err.small") == "antcalc: TMPDIR „"*"small“: No space left on device" ]] ||
    fail "TMPDIR filled by nec2c: '$(cat "$WORK/err.small")'"
  [[ -z $(cat "$WORK/left.small") ]] || fail "TMPDIR filled by nec2c: left $(cat "$WORK/left.small")"
  if [[ -n $comma ]]; then
    # Latin-1's own umlauts; the quotes it lacks as ASCII.
    [[ $(cat "$WORK/err.full.latin1") == "antcalc: TMPDIR \""*"\": Auf dem Ger"$'\xe4'"t ist kein Speicherplatz mehr verf"$'\xfc'"gbar" ]] ||
      fail "full TMPDIR, de_DE.ISO-8859-1: '$(cat "$WORK/err.full.latin1")'"
  fi
elif [[ $(id -u) != 0 ]]; then
  chmod 555 "$WORK/ro"
  TMP=$WORK/ro simulate fixture
  [[ $status == 1 && $(cat "$WORK/err") == "antcalc: TMPDIR „"*"ro“: Permission denied" ]] ||
    fail "read-only TMPDIR: status $status, '$(cat "$WORK/err")'"
else
  echo "SKIP: no mount namespace and running as root; read-only and full TMPDIR left out"
fi

# The real nec2c gives the same figures under a comma locale as under C.
if ! command -v nec2c >/dev/null; then
  echo "SKIP: nec2c is not installed; the live run is left out"
else
  TMPDIR=$TMP LC_ALL=C "$BIN" yagi 145 10 --simulate >"$WORK/live.c" 2>&1 || fail "live: status $?"
  grep -q "Gewinn vorw" "$WORK/live.c" || fail "live: $(cat "$WORK/live.c")"
  TMPDIR=$TMP LC_ALL=C.UTF-8 "$BIN" yagi 145 10 --simulate >"$WORK/live.utf8" 2>&1
  cmp -s "$WORK/live.utf8" "$WORK/out.fixture" || fail "live figures differ from the fixture's"
  if [[ -n $comma ]]; then
    env TMPDIR="$TMP" LOCPATH="$LOCALES" LC_ALL=de_DE.UTF-8 "$BIN" yagi 145 10 --simulate >"$WORK/live.de" 2>&1
    cmp -s "$WORK/live.de" "$WORK/live.utf8" || fail "live, de_DE.UTF-8: $(diff "$WORK/live.de" "$WORK/live.utf8")"
  fi
  # The tuned report under C spells its signs out (±3 %, SWR ≤ 1.5).
  TMPDIR=$TMP LC_ALL=C "$BIN" yagi 145 10 --tune >"$WORK/tune.c" 2>&1 || fail "live --tune: status $?"
  grep -q "in +/-3 %" "$WORK/tune.c" || fail "live --tune under C: $(grep -i "gewinn in" "$WORK/tune.c")"
  grep -qF "?" "$WORK/tune.c" && fail "live --tune under C: $(grep -F "?" "$WORK/tune.c")"
  [[ -z $(ls -A "$TMP") ]] || fail "live: left in TMPDIR: $(ls -A "$TMP")"
fi
echo "ok"
