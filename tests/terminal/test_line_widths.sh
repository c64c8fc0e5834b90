# Every line the subcommands print as text stays within 80 columns, under
# an ASCII locale (where "λ" becomes "lambda" and "ä" "ae") as under UTF-8,
# counted in characters. The cases reach the widest figures the ranges
# allow (a 999 m dish at its lowest frequency, three gores); the nec2c
# rows use nec2c where it is installed, else the stand-in that writes its
# layout for any deck.
# shellcheck disable=SC2016  # the stand-in's arguments are expanded when it runs
source "$(dirname "$0")/preamble.sh"
unset LANG LANGUAGE
# The shell's own locale, in which ${#line} counts characters, not bytes;
# each run of the program names its own.
export LC_ALL=C.UTF-8
if ! command -v nec2c >/dev/null; then
  mkdir fake
  printf '#!/bin/sh\nexec awk -v fault=none -f "%s/nec2c_from_deck.awk" "$2" >"$4"\n' "$FIXTURES" \
    >fake/nec2c
  chmod 755 fake/nec2c
  export PATH=$WORK/fake:$PATH
fi
export TMPDIR=$WORK

while read -r args; do
  [[ -z $args ]] && continue
  for locale in C C.UTF-8; do
    # shellcheck disable=SC2086
    LC_ALL=$locale "$BIN" $args >out 2>err || fail "$locale $args: status $?"
    while IFS= read -r line; do
      ((${#line} <= 80)) || fail "$locale $args: ${#line} columns: $line"
    done < <(cat out err)
  done
done <<'TABLE'
dish 3 0.3 1200 --gores 3
dish 1 0.4 10368 --gores 3 --hole-diameter 100
dish 999 99.9 0.60019 --gores 3 --feed-exponent 1000
dish 1 0.26 10368 --feed-exponent 1000 --feed-diameter 499 --surface-rms 7
dish 1 3 10368 --feed-exponent 0.001 --gores 72
yagi 145 6 --cut-list --boom-overhang 10000
yagi 1296 15 --tune --cut-list --boom-diameter 10 --boom-mount through-insulated --simulate
yagi 28.5 3 --tune --simulate --cut-list
TABLE
echo "ok"
