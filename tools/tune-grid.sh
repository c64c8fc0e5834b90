#!/bin/bash
# The design grid of --tune: 50/145/432/1296 MHz x 5/10/15 elements x tubes
# of lambda/400, lambda/200 and lambda/100, each tuned by the given antcalc
# (default build/antcalc), up to JOBS (default 8) at once. One line per
# design: seconds, nec2c runs, the match, the figures at F and what it
# missed (or "ok").
set -u
antcalc=$(realpath "${1:-build/antcalc}")
jobs=${JOBS:-8}
# nec2c behind a wrapper that counts its runs, one file per design.
wrapper=$(mktemp -d)
trap 'rm -rf "$wrapper"' EXIT
nec2c=$(command -v nec2c) || { echo "nec2c is not installed" >&2; exit 1; }
printf '#!/bin/sh\necho >> "$NEC_RUNS_FILE"\nexec %s "$@"\n' "$nec2c" > "$wrapper/nec2c"
chmod +x "$wrapper/nec2c"
export PATH="$wrapper:$PATH" wrapper
one() {
  local f=$1 n=$2 div=$3
  local d start end out
  d=$(awk -v f="$f" -v div="$div" 'BEGIN { printf "%.3f", 299792.458 / f / div }')
  export NEC_RUNS_FILE="$wrapper/runs.$f.$n.$div"
  : > "$NEC_RUNS_FILE"
  start=$(date +%s.%N)
  out=$("$antcalc" yagi "$f" "$n" --element-diameter "$d" --tune 2>&1)
  end=$(date +%s.%N)
  local runs
  runs=$(wc -l < "$NEC_RUNS_FILE")
  local missed
  missed=$(printf '%s\n' "$out" | sed -n 's/^Ziel verfehlt: //p' | paste -sd ';' -)
  local figures
  figures=$(printf '%s\n' "$out" | sed -n 's/^Z = \(.*\) Ohm, SWR \([0-9.]*\).*/Z=\1 SWR=\2/p')
  local match
  match=$(printf '%s\n' "$out" | sed -n 's/^Anpassung: \([^ ,(]*\).*/\1/p')
  printf '%5s %2s L/%-3s %5.1fs %4s %-10s %-28s %s\n' "$f" "$n" "$div" \
    "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$runs" "$match" "$figures" \
    "${missed:-ok}"
}
export -f one
export antcalc
for f in 50 145 432 1296; do
  for n in 5 10 15; do
    for div in 400 200 100; do echo "$f $n $div"; done
  done
done | xargs -P "$jobs" -n 3 bash -c 'one "$@"' _ | sort -k1,1n -k2,2n -k3,3
