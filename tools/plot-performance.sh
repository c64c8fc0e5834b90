#!/bin/sh
# Draws docs/performance.png from the output of make bench: the kitty and
# sixel diagram times and the program's peak memory against the picture's
# pixel area, and the depth table times against the dish diameter.
# Usage: ./build/bench/antcalc_bench > bench.txt; tools/plot-performance.sh bench.txt
# Needs gnuplot (Debian: gnuplot-nox).
set -eu
in=${1:?usage: $0 BENCH_OUTPUT}
out=${2:-docs/performance.png}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Diagram rows: diagram, way (two words), pixels, median, "ms", min, target,
# bytes, peak KB, the picture "W x H px", the verdict.
awk '$1 == "dish" && ($2 == "sixel" || $2 == "kitty") {
       print $(NF-4) * $(NF-2) / 1e6, $6, $(NF-5) / 1024 > "'"$data"'/" $2 ".dat" }' "$in"
awk '/ m +[0-9]+ +[0-9.]+ ms +[0-9.]+ ms/ { print $1, $4, $6 }' "$in" >"$data/tables.dat"
gnuplot <<GNUPLOT
set terminal pngcairo size 1200,450 font "DejaVu Sans,10"
set output "$out"
set multiplot layout 1,2
set title "Dish diagram, key to last byte"
set xlabel "image (megapixels)"
set ylabel "ms"
set y2label "peak memory (MB)"
set y2tics
set ytics nomirror
set key top left
plot "$data/kitty.dat" using 1:2 with linespoints title "kitty, ms", \
     "$data/sixel.dat" using 1:2 with linespoints title "sixel, ms", \
     "$data/kitty.dat" using 1:3 axes x1y2 with linespoints dashtype 2 title "kitty, MB", \
     "$data/sixel.dat" using 1:3 axes x1y2 with linespoints dashtype 2 title "sixel, MB"
unset y2tics
unset y2label
set title "Depth table, start to the first wait after it"
set xlabel "dish diameter (m)"
set ylabel "ms"
plot "$data/tables.dat" using 1:2 with linespoints title "screen", \
     "$data/tables.dat" using 1:3 with linespoints title "printer"
unset multiplot
GNUPLOT
echo "$out"
