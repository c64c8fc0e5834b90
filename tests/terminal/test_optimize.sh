# antcalc yagi --optimize: its options refused as the others are, each with
# one line and status 2, before nec2c runs.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8

refused() {  # expected line, then the arguments
  local expected=$1
  shift
  err=$("$BIN" yagi "$@" </dev/null 2>&1 >/dev/null)
  status=$?
  [[ $status == 2 ]] || fail "$*: status $status, expected 2"
  [[ $err == "antcalc: $expected" ]] || fail "$*: '$err', expected 'antcalc: $expected'"
}
refused "--band braucht MHz von bis wie 144-146, nicht „146-144“" 145 10 --optimize --band 146-144
refused "--band braucht MHz von bis wie 144-146, nicht „144“" 145 10 --optimize --band 144
refused "--band braucht MHz von bis wie 144-146, nicht „a-b“" 145 10 --optimize --band a-b
refused "--band 146-148: 145 MHz liegt nicht im Band" 145 10 --optimize --band 146-148
refused "--band 100-200: breiter als 20 % der Frequenz" 145 10 --optimize --band 100-200
refused "--boom-length braucht Meter wie 2.5, nicht „0“" 145 10 --optimize --boom-length 0
refused "--boom-length 0.5 m: zu kurz für 10 Elemente (ab 1.49 m)" 145 10 --optimize --boom-length 0.5
refused "--band gilt nur mit --optimize" 145 10 --band 144-146
refused "--boom-length gilt nur mit --optimize" 145 10 --boom-length 3
refused "--tune und --optimize schließen einander aus" 145 10 --tune --optimise
refused "--optimize mit --csv braucht --cut-list: CSV hält die Zuschnittliste" 145 10 --optimize --csv
refused "--boom-diameter gilt nur mit --tune oder --optimize" 145 10 --boom-diameter 20

# Both spellings are one option, and --help names it.
"$BIN" yagi --help | grep -q -- "--optimize" || fail "--help does not name --optimize"
exit 0
