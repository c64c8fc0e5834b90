# The Yagi's NEC-2 curves as files: a live nec2c run writes the sheet in
# each format and both CSVs, the same bytes under a comma locale; a plot
# name of another ending is refused, and nec2c missing is found before any
# file is written.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8  # the messages in UTF-8, whatever LANG says

# Refusals need no nec2c.
out=$("$BIN" yagi 145 10 --plot sheet.gif 2>&1)
status=$?
[[ $status == 2 ]] || fail "--plot sheet.gif: status $status"
[[ $out == "antcalc: --plot schreibt .png, .svg oder .pdf, nicht „sheet.gif“" ]] || fail "gif: $out"
out=$("$BIN" dish 1.8 0.72 2320 --plot sheet.pdf 2>&1)
[[ $? == 2 && $out == *"gehört zu antcalc yagi"* ]] || fail "dish --plot: $out"

# nec2c missing: status 1 before anything is written, nothing on stdout.
mkdir nobin
out=$(PATH=$WORK/nobin "$BIN" yagi 145 10 --plot none.pdf --sweep-csv none.csv 2>err)
status=$?
[[ $status == 1 && -z $out ]] || fail "without nec2c: status $status, stdout '$out'"
grep -q "nec2c ist nicht installiert" err || fail "without nec2c: $(cat err)"
[[ ! -e none.pdf && ! -e none.csv ]] || fail "without nec2c a file was written"

if ! command -v nec2c >/dev/null; then
  echo "SKIP: nec2c is not installed; the live run is left out"
  exit 0
fi

run() { # folder, then the environment's settings
  local dir=$1
  shift
  mkdir -p "$dir"
  (cd "$dir" && env "$@" "$BIN" yagi 145 10 --plot sheet.pdf --sweep-csv sweep.csv \
    --pattern-csv pattern.csv >table.txt) || fail "$dir: status $?"
  (cd "$dir" && env "$@" "$BIN" yagi 145 10 --plot sheet.svg >/dev/null &&
    env "$@" "$BIN" yagi 145 10 --plot sheet.png >/dev/null) || fail "$dir: svg/png status $?"
}
run c LC_ALL=C.UTF-8
grep -q "Die Boomlänge beträgt" c/table.txt || fail "no table after the files"
[[ $(head -1 c/sweep.csv) == frequency_mhz,gain_dbi,front_to_back_db,front_to_rear_db,r_ohm,x_ohm,swr ]] ||
  fail "sweep header: $(head -1 c/sweep.csv)"
[[ $(wc -l <c/sweep.csv) == 32 && $(wc -l <c/pattern.csv) == 182 ]] || fail "CSV lengths"
grep -q '^145.0000,13.22,14.97,13.64,' c/sweep.csv || fail "centre: $(sed -n 17p c/sweep.csv)"
[[ $(head -c 5 c/sheet.pdf) == "%PDF-" && $(head -c 4 c/sheet.png | tail -c 3) == PNG ]] ||
  fail "sheet formats"
if command -v pdftotext >/dev/null; then
  pdftotext c/sheet.pdf c/sheet.txt
  for label in "Frequenz (MHz)" "Gewinn (dBi)" "SWR an 50 Ω" "Öffnungswinkel" "E-Ebene" "H-Ebene" \
    "F/R 13.64 dB"; do
    grep -qF "$label" c/sheet.txt || fail "the PDF lacks „$label“"
  done
fi
if command -v rsvg-convert >/dev/null; then
  rsvg-convert -f png c/sheet.svg >c/rendered.png || fail "rsvg-convert refused the SVG"
fi

mkdir -p loc
if localedef -i de_DE -f UTF-8 loc/de_DE.UTF-8 >/dev/null 2>&1; then
  run de LOCPATH=$WORK/loc LC_ALL=de_DE.UTF-8
  for file in sheet.pdf sheet.svg sheet.png sweep.csv pattern.csv; do
    cmp -s c/$file de/$file || fail "$file differs under de_DE.UTF-8"
  done
else
  echo "SKIP: no de_DE locale could be made; the comma-locale run is left out"
fi
exit 0
