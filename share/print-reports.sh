#!/bin/bash
# Prints every report antcalc writes to its printer, the named pipe LPT1, as
# a CUPS job of its own on the default printer, also when reports follow
# each other faster than lp runs (keys typed ahead). Start it in the folder
# where antcalc runs, in the background:
#
#   sh print-reports.sh >>druck.log 2>&1 </dev/null &     (or bash)
#
# An optional argument names another pipe. The pipe is made when missing.
#
# The script holds the pipe open for writing itself, so the program always
# finds a reader, even while lp runs. For the same reason the pipe never
# ends, and a report's end is its own last line instead: the depth table
# ends with a line holding one row alone or with an empty line. A heading
# also ends what came before it, should a report have been cut. A report
# lp does not take is kept as bericht-DATE-TIME-N.txt, and the log names it;
# one still being read when the script is stopped is kept the same way.
[ -n "$BASH_VERSION" ] || exec bash "$0" "$@"

# The reports are code page 437 bytes, compared as bytes.
export LC_ALL=C
pipe=${1:-LPT1}

if [ ! -p "$pipe" ]; then
  if [ -e "$pipe" ]; then
    echo "print-reports.sh: $pipe ist keine benannte Pipe" >&2
    exit 1
  fi
  mkfifo "$pipe" || exit 1
fi
exec 3<>"$pipe" || exit 1

heading=$'                  Ma\xE1e f\x81r einen Parabolreflektor'
table_heading='          Achsenabstand    Tiefe        Achsenabstand    Tiefe'
report=''
in_table=''
count=0

# Quietly, with margins in points: 36 on the left (added to the report's
# own indent of ten blanks), 54 at the top and bottom.
drucke() {
  lp -s -o page-left=36 -o page-top=54 -o page-bottom=54 "$@"
}

keep() { # file
  local kept
  kept=bericht-$(date +%Y%m%d-%H%M%S)-$count.txt
  mv "$1" "$kept" && echo "$(date '+%F %T') nicht gedruckt: $PWD/$kept"
}

# Prints the report read so far ("print") or keeps it ("keep").
finish_report() {
  [ -n "$report" ] || return 0
  count=$((count + 1))
  local file=bericht-$$.txt
  printf '%s' "$report" | iconv -f CP437 -t UTF-8 >"$file"
  report=''
  in_table=''
  if [ "$1" = print ] && drucke "$file" 3<&-; then
    rm -f "$file"
  else
    keep "$file"
  fi
}

trap 'finish_report keep; exit 0' HUP INT TERM

while IFS= read -r line <&3; do
  text=${line%$'\r'}
  [ "$text" = "$heading" ] && finish_report print
  report+=$line$'\n'
  if [ -n "$in_table" ]; then
    # A full table line holds two rows, four times " cm".
    rest=${text//' cm'/}
    ((${#text} - ${#rest} < 12)) && finish_report print
  elif [ "$text" = "$table_heading" ]; then
    in_table=yes
  fi
done
