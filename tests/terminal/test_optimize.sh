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
refused "--boom-length 1e6 m: zu lang für 10 Elemente (bis 11.16 m)" 145 10 --optimize --boom-length 1e6
refused "--band gilt nur mit --optimize" 145 10 --band 144-146
refused "--boom-length gilt nur mit --optimize" 145 10 --boom-length 3
refused "--tolerance gilt nur mit --optimize" 145 10 --tolerance 0.5
refused "--tolerance braucht Millimeter von 0 bis 20, nicht „21“" 145 10 --optimize --tolerance 21
refused "--tolerance braucht Millimeter von 0 bis 20, nicht „-1“" 145 10 --optimize --tolerance -1
refused "--tune und --optimize schließen einander aus" 145 10 --tune --optimise
refused "--optimize mit --csv braucht --cut-list: CSV hält die Zuschnittliste" 145 10 --optimize --csv
refused "--boom-diameter gilt nur mit --tune oder --optimize" 145 10 --boom-diameter 20
refused "--feed gilt nur mit --optimize" 145 10 --feed dk7zb
refused "--feed nimmt direct oder dk7zb, nicht „dk7“" 145 10 --optimize --feed dk7
refused "--velocity-factor gilt nur mit --feed dk7zb" 145 10 --optimize --velocity-factor 0.8
refused "--velocity-factor gilt nur mit --feed dk7zb" 145 10 --optimize --feed direct \
  --velocity-factor 0.8
refused "--velocity-factor braucht 0.5 bis 1 wie 0.66, nicht „0.49“" 145 10 --optimize \
  --feed dk7zb --velocity-factor 0.49
refused "--velocity-factor braucht 0.5 bis 1 wie 0.66, nicht „1.01“" 145 10 --optimize \
  --feed dk7zb --velocity-factor 1.01
# The boom template's pages counted for the boom asked for, before the search.
refused "die Schablone bräuchte über 100 Seiten; so viele druckt niemand" \
  28 15 --optimize --boom-length 89 --boom-template x.pdf

# Ctrl-C while the search runs: status 130, nothing on standard error (no
# terminal watches, so no progress line), no deck written, nothing left in
# TMPDIR. env resets the signals a background job starts with ignored.
if command -v nec2c >/dev/null; then
  mkdir tmp
  TMPDIR=$WORK/tmp env --default-signal "$BIN" yagi 145 10 --optimize --nec deck.nec \
    >out 2>err &
  antcalc=$!
  sleep 1.5
  kill -INT "$antcalc"
  wait "$antcalc" 2>/dev/null
  status=$?
  [[ $status == 130 && ! -s err ]] || fail "SIGINT: status $status, '$(cat err)'"
  [[ ! -e deck.nec ]] || fail "SIGINT: the deck was written"
  [[ -z $(ls -A tmp) ]] || fail "SIGINT: left in TMPDIR: $(ls -A tmp)"
fi

# Both spellings are one option, and --help names it.
"$BIN" yagi --help | grep -q -- "--optimize" || fail "--help does not name --optimize"
exit 0
