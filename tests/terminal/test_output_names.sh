# The files a run writes, by their names: each suffix names its format, no
# two outputs name one file, a pipe without a reader is refused at once and
# one with a reader is written into, /dev/stdout is standard output, and the
# folder is synced after the rename. A refusal of a name comes before
# anything is written, with status 2 and one line.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8 # the reasons in English
have_nec2c=$(command -v nec2c)

# "$@" must be refused with status 2 and exactly `line` on standard error,
# printing and writing nothing.
expect_refusal() { # line command...
  local line=$1 status before after
  shift
  before=$(ls -A | sort)
  "$@" >out 2>err
  status=$?
  after=$(ls -A | grep -v '^out$\|^err$' | sort)
  [[ $status == 2 ]] || fail "$*: status $status, '$(cat err)'"
  [[ $(cat err) == "antcalc: $line" ]] || fail "$*: '$(cat err)'"
  [[ ! -s out ]] || fail "$*: printed: $(head -c 200 out)"
  [[ $after == $(grep -v '^out$\|^err$' <<<"$before") ]] || fail "$*: wrote $after"
}

# Names that are not their format, for every file output; "-" only for
# --plot's terminal.
while IFS='|' read -r line args; do
  eval "set -- $args"
  expect_refusal "$line" "$BIN" "$@"
done <<'CASES'
--template schreibt .pdf oder .svg, nicht „x.png“|dish 1 0.4 10368 --template x.png
--template schreibt .pdf oder .svg, nicht „-“|dish 1 0.4 10368 --template -
--png schreibt .png, nicht „a.pdf“|dish 1 0.4 10368 --png a.pdf
--svg schreibt .svg, nicht „d.svgz“|dish 1 0.4 10368 --svg d.svgz
--boom-template schreibt .pdf oder .svg, nicht „x.txt“|yagi 145 6 --boom-template x.txt
--plot schreibt .png, .svg oder .pdf, nicht „x.jpg“|yagi 145 6 --plot x.jpg
--nec schreibt .nec, nicht „f“|yagi 145 6 --nec f
--nec schreibt .nec, nicht „-“|yagi 145 6 --nec -
--sweep-csv schreibt .csv, nicht „sweep.txt“|yagi 145 6 --sweep-csv sweep.txt
--pattern-csv schreibt .csv, nicht „pattern“|yagi 145 6 --pattern-csv pattern
--png schreibt .png, nicht „-“|yagi 145 6 --png -
CASES

# The suffix in any case names its format.
"$BIN" dish 1 0.4 10368 --template RIB.SVG --png D.Png >/dev/null || fail "upper case: status $?"
[[ $(head -c 5 RIB.SVG) == "<?xml" && $(head -c 4 D.Png | tail -c 3) == PNG ]] ||
  fail "upper case: not an SVG and a PNG"
"$BIN" yagi 145 6 --nec Y.NEC --boom-template B.PDF >/dev/null || fail "upper case: status $?"
[[ $(head -c 2 Y.NEC) == CM && $(head -c 5 B.PDF) == "%PDF-" ]] || fail "upper case: no deck, no PDF"
rm -f RIB.SVG D.Png Y.NEC B.PDF

# Two outputs on one file, by its name, through "..", a linked folder, a
# hard link, and standard output.
mkdir d
ln -s d linked
printf 'earlier\n' >d/h.svg
ln d/h.svg hard.svg
while IFS='|' read -r line args; do
  eval "set -- $args"
  expect_refusal "$line" "$BIN" "$@"
done <<'CASES'
--svg und --template schreiben in dieselbe Datei „s.svg“|dish 1 0.4 10368 --svg s.svg --template s.svg
--svg und --template schreiben in dieselbe Datei „d/../s.svg“|dish 1 0.4 10368 --svg s.svg --template d/../s.svg
--svg und --template schreiben in dieselbe Datei „linked/s.svg“|dish 1 0.4 10368 --svg d/s.svg --template linked/s.svg
--svg und --template schreiben in dieselbe Datei „hard.svg“|dish 1 0.4 10368 --svg d/h.svg --template hard.svg
--png und --plot schreiben in dieselbe Datei „./y.png“|yagi 145 6 --png y.png --plot ./y.png
--svg und --boom-template schreiben in dieselbe Datei „b.svg“|yagi 145 6 --svg b.svg --boom-template b.svg
--sweep-csv und --pattern-csv schreiben in dieselbe Datei „c.csv“|yagi 145 6 --sweep-csv c.csv --pattern-csv c.csv
--png und --svg schreiben in dieselbe Datei „/dev/stdout“|yagi 145 6 --png /dev/stdout --svg /dev/stdout
--svg und --plot schreiben in dieselbe Datei „-“|yagi 145 6 --svg /dev/stdout --plot -
CASES
[[ $(cat d/h.svg) == earlier ]] || fail "the hard-linked file was changed"

# Where two outputs are wrong, the line is the first one's: the names are
# checked with the diagram's first, then the others; the paths with the
# template's or the deck's first, then the diagram's.
while IFS='|' read -r line args; do
  eval "set -- $args"
  expect_refusal "$line" "$BIN" "$@"
done <<'CASES'
--png schreibt .png, nicht „a.svg“|dish 1 0.4 10368 --template b.txt --png a.svg
--svg und --template schreiben in dieselbe Datei „s.svg“|dish 1 0.4 10368 --template s.svg --svg s.svg
--png schreibt .png, nicht „b.svg“|yagi 145 6 --nec a.png --png b.svg
--png und --nec schreiben in dieselbe Datei „/dev/null“|yagi 145 6 --nec /dev/null --png /dev/null
CASES
while IFS='|' read -r line args; do
  eval "set -- $args"
  "$BIN" "$@" >out 2>err
  status=$?
  [[ $status == 1 && $(cat err) == "antcalc: $line" ]] || fail "$*: status $status, '$(cat err)'"
done <<'CASES'
kann „/nonexistent/b.pdf“ nicht schreiben: No such file or directory|dish 1 0.4 10368 --png /nonexistent/a.png --template /nonexistent/b.pdf
kann „/nonexistent/n.nec“ nicht schreiben: No such file or directory|yagi 145 6 --png /nonexistent/p.png --nec /nonexistent/n.nec
CASES
# Files of their own: a symlink in a target's place is replaced itself, so
# it names a file of its own.
ln -s s.svg own.svg
"$BIN" dish 1 0.4 10368 --svg s.svg --template own.svg >/dev/null || fail "own files: status $?"
[[ ! -L own.svg && $(head -c 5 own.svg) == "<?xml" && -s s.svg ]] || fail "own files not both written"

# /dev/stdout is standard output as it stands: a file it is redirected to
# gets the deck and then the table, and /dev/stdout stays what it was (run
# as root, a file renamed over it once replaced it). In a /dev of the test's
# own where one can be mounted.
dev_stdout() {
  "$BIN" yagi 145 6 --nec /dev/stdout >both.txt || fail "/dev/stdout into a file: status $?"
  [[ $(head -c 2 both.txt) == CM ]] && grep -q "Boomlänge" both.txt || fail "/dev/stdout: $(head -3 both.txt)"
  [[ -L /dev/stdout ]] || fail "/dev/stdout was replaced"
  "$BIN" yagi 145 6 --nec /dev/stdout | head -c 2 | grep -q CM || fail "/dev/stdout into a pipe"
}
if unshare -rm true 2>/dev/null; then
  export -f dev_stdout fail
  export BIN
  unshare -rm bash -c 'mount -t tmpfs none /dev && ln -s /proc/self/fd/1 /dev/stdout &&
    touch /dev/null && dev_stdout' || exit 1
else
  dev_stdout
fi

# A pipe nobody reads from: the run says so at once instead of waiting for
# ever (timeout's 124), and writes nothing else.
while read -r option name needs; do
  [[ $needs == nec2c && -z $have_nec2c ]] && continue
  rm -f "$name"
  mkfifo "$name"
  timeout 10 "$BIN" yagi 145 6 "$option" "$name" >out 2>err
  status=$?
  [[ $status == 1 ]] || fail "$option into a pipe without a reader: status $status"
  [[ $(cat err) == "antcalc: kann „$name“ nicht schreiben: niemand liest aus der Pipe" ]] ||
    fail "$option into a pipe without a reader: '$(cat err)'"
  [[ ! -s out ]] || fail "$option into a pipe without a reader: printed the table"
  # With a reader the bytes arrive whole, as in a file, and the run ends
  # with status 0. The reader's end is open before the run starts (read and
  # write, so that the open does not wait), and it reads the file's length.
  "$BIN" yagi 145 6 "$option" "file.${name##*.}" >/dev/null || fail "$option into a file: status $?"
  exec 3<>"$name"
  timeout 10 head -c "$(wc -c <"file.${name##*.}")" <&3 >read.bytes &
  reader=$!
  timeout 10 "$BIN" yagi 145 6 "$option" "$name" >out 2>err || fail "$option into a read pipe: status $?"
  wait $reader || fail "$option: the reader ended with $?"
  exec 3<&-
  cmp -s read.bytes "file.${name##*.}" && [[ -p $name ]] || fail "$option: not the file's bytes through the pipe"
  rm -f "$name" "file.${name##*.}"
done <<'CASES'
--nec f.nec -
--png f.png -
--sweep-csv f.csv nec2c
CASES

# A reader that goes away after 10 bytes of a template of 240 kB, more than
# a pipe holds: a write error with its line, not an end by SIGPIPE (141).
mkfifo short.pdf
exec 3<>short.pdf
timeout 10 head -c 10 <&3 >/dev/null &
exec 3<&-
timeout 10 "$BIN" dish 3.7 1.1 1296 --template short.pdf >out 2>err
status=$?
[[ $status == 1 && $(cat err) == "antcalc: kann „short.pdf“ nicht schreiben: Broken pipe" ]] ||
  fail "a reader that went away: status $status, '$(cat err)'"
wait
rm -f short.pdf

# The folder is synced after the rename, so that the new name survives a
# power cut.
if command -v strace >/dev/null; then
  # (The leak checker of a sanitized build cannot run under ptrace.)
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -o trace.txt -e trace=openat,rename,fsync "$BIN" dish 1 0.4 10368 --png synced.png >/dev/null ||
    fail "strace: status $?"
  python3 - trace.txt <<'PY' || fail "the folder is not synced after the rename: $(grep -A3 rename trace.txt)"
import re, sys
lines = open(sys.argv[1]).read().splitlines()
at = next(i for i, l in enumerate(lines) if re.search(r'rename\(".*", "synced.png"\) += 0', l))
folder = next(re.search(r"= (\d+)$", l).group(1) for l in lines[at:] if "O_DIRECTORY" in l)
assert any(re.search(rf"fsync\({folder}\) += 0", l) for l in lines[at:])
PY
else
  fail "strace is missing (tools/setup-packages.sh installs it)"
fi
echo "ok"
