# Output is written whole or not at all: on a full disk, beyond the file-size
# limit and to a standard output that fails, the run says why and ends with
# status 1, leaving an earlier file as it was and no temporary file behind.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8  # the reasons in English

# "$@" as a run that must fail with status 1 and the reason on one line,
# writing nothing to standard output.
expect_write_failure() { # reason command...
  local reason=$1 status
  shift
  "$@" >out 2>err
  status=$?
  [[ $status == 1 ]] || fail "$*: status $status, expected 1"
  [[ $(wc -l <err) == 1 && $(cat err) == "antcalc: "*"$reason"* ]] || fail "$*: '$(cat err)'"
  (($(wc -L <err) <= 80)) || fail "$*: a line of $(wc -L <err) columns"
  [[ ! -s out ]] || fail "$*: printed before failing: $(head -c 200 out)"
}
no_temporary_files() { # folder
  local left
  left=$(find "$1" -name '.antcalc-*')
  [[ -z $left ]] || fail "temporary files left: $left"
}

# A full disk: a 32 KiB file system of the test's own where one can be
# mounted (a private mount namespace), holding a good earlier template.
if unshare -rm true 2>/dev/null; then
  mkdir small
  unshare -rm bash -c '
    set -u
    mount -t tmpfs -o size=32k none small || exit 3
    printf "earlier\n" >small/rib.pdf
    "$0" dish 1.8 0.72 2320 --template small/rib.pdf >out 2>err
    status=$?
    [[ $status == 1 ]] || { echo "full disk: status $status: $(cat err)"; exit 1; }
    [[ $(cat err) == *"small/rib.pdf"*"nicht schreiben: No space left on device" ]] ||
      { echo "full disk: $(cat err)"; exit 1; }
    [[ $(cat small/rib.pdf) == earlier ]] || { echo "full disk: the earlier file was changed"; exit 1; }
    [[ -z $(ls -A small | grep -v "^rib.pdf$") ]] || { echo "full disk left: $(ls -A small)"; exit 1; }
    [[ ! -s out ]] || { echo "full disk: printed the table before failing"; exit 1; }
    # The German reason is long: the line still names the file.
    if [[ -n ${ANTCALC_TEST_LOCPATH:-} ]]; then
      LOCPATH=$ANTCALC_TEST_LOCPATH LC_ALL=de_DE.UTF-8 \
        "$0" dish 1.8 0.72 2320 --template small/rib.pdf >out 2>err
      [[ $(cat err) == "antcalc: small/rib.pdf: Auf dem Gerät ist kein Speicherplatz mehr verfügbar" ]] ||
        { echo "full disk, German: $(cat err)"; exit 1; }
    fi
    # Every output says a full disk in the same words, whatever the length
    # of its name (cut at its front where the line needs it): "pattern.csv"
    # in this folder once crossed the length at which the line changed its
    # form.
    mkdir a-full-disk1
    mount -t tmpfs -o size=16k none a-full-disk1 || exit 3
    head -c 65536 /dev/zero >a-full-disk1/filler 2>/dev/null
    while read -r option name; do
      [[ $option == --*-csv && -z $(command -v nec2c) ]] && continue
      "$0" yagi 145 6 "$option" "a-full-disk1/$name" >out 2>err
      status=$?
      [[ $status == 1 && $(cat err) == "antcalc: kann „"*"disk1/$name“ nicht schreiben: No space left on device" ]] ||
        { echo "full disk, $option: status $status, $(cat err)"; exit 1; }
    done <<CASES
--nec yagi.nec
--png yagi.png
--svg yagi.svg
--boom-template boom.pdf
--sweep-csv sweep.csv
--pattern-csv pattern.csv
CASES
    # A long name is cut at its front, in the same words.
    long=a-full-disk1/$(printf "%060d" 0).csv
    "$0" yagi 145 6 --sweep-csv "$long" >out 2>err
    [[ $(cat err) == "antcalc: kann „…"*"0.csv“ nicht schreiben: No space left on device" && $(wc -L <err) -le 80 ]] ||
      { echo "full disk, a long name: $(cat err)"; exit 1; }
  ' "$BIN" || fail "on a full disk"
else
  echo "SKIP: no private mount namespace here; the full disk is tried by the file-size limit alone"
fi

# The file-size limit: a write error (EFBIG), not the end by SIGXFSZ.
printf 'earlier\n' >rib.pdf
expect_write_failure "rib.pdf“ nicht schreiben: File too large" \
  bash -c 'ulimit -f 20; exec "$0" dish 1.8 0.72 2320 --template rib.pdf' "$BIN"
[[ $(cat rib.pdf) == earlier ]] || fail "the size limit changed the earlier file"
no_temporary_files .

# Standard output that fails, for every kind of answer.
for args in "dish 1.8 0.72 2320" "dish 1.8 0.72 2320 --csv" "yagi 145 10 --json" "--help" "--version" \
  "dish --help" "yagi --help"; do
  # shellcheck disable=SC2086
  "$BIN" $args >/dev/full 2>err
  status=$?
  [[ $status == 1 && $(cat err) == "antcalc: kann nicht auf die Standardausgabe schreiben: No space left on device" ]] ||
    fail "$args >/dev/full: status $status, '$(cat err)'"
done
"$BIN" dish 1.8 0.72 2320 --csv >&- 2>err
[[ $? == 1 && $(cat err) == *"Standardausgabe"*"Bad file descriptor" ]] || fail "closed stdout: '$(cat err)'"

# Paths are checked before anything is written or printed.
expect_write_failure "/nonexistent/x.pdf“ nicht schreiben: No such file or directory" \
  "$BIN" dish 1.8 0.72 2320 --template /nonexistent/x.pdf
expect_write_failure "/nonexistent/y.nec“ nicht schreiben: No such file or directory" \
  "$BIN" yagi 145 10 --nec /nonexistent/y.nec
mkdir folder.png
expect_write_failure "folder.png“ nicht schreiben: Is a directory" "$BIN" yagi 145 10 --png folder.png
[[ ! -e y.png ]] || fail "a file was written although another was refused"
expect_write_failure "nicht schreiben: Not a directory" "$BIN" dish 1 1 1296 --svg rib.pdf/x.svg

# An empty path is refused like a wrong value.
for args in 'dish 1 1 1296 --png ""' 'dish 1 1 1296 --svg ""' 'dish 1 1 1296 --template ""' \
  'dish 1 1 1296 --png=' 'yagi 145 10 --nec ""'; do
  eval "set -- $args"
  "$BIN" "$@" >out 2>err
  status=$?
  [[ $status == 2 && $(cat err) == *"braucht einen Dateinamen"* && ! -s out ]] ||
    fail "$args: status $status, '$(cat err)'"
done

# A symlink is replaced, not written through; a device is written into.
printf 'kept\n' >target.png
ln -s target.png link.png
"$BIN" dish 1 1 1296 --png link.png >/dev/null || fail "png over a link: status $?"
[[ ! -L link.png && $(head -c 4 link.png | od -An -c | tr -d ' ') == 211PNG ]] || fail "the link was not replaced"
[[ $(cat target.png) == kept ]] || fail "the link's target was written through"
"$BIN" yagi 145 10 --svg /dev/null >/dev/null || fail "svg to /dev/null: status $?"
[[ -c /dev/null ]] || fail "/dev/null is no longer a device"

# A new file's mode is what the umask leaves; a replaced file keeps its own.
(umask 027 && "$BIN" dish 1 1 1296 --png new.png >/dev/null)
[[ $(stat -c %a new.png) == 640 ]] || fail "a new file under umask 027 has mode $(stat -c %a new.png)"
chmod 604 new.png
"$BIN" dish 1 1 1296 --png new.png >/dev/null
[[ $(stat -c %a new.png) == 604 ]] || fail "the replaced file's mode became $(stat -c %a new.png)"
no_temporary_files .
echo "ok"
