# The include loop check on a tree of two small layers: silent about the
# tree as committed, and about a loop in tests/, which is no layer; then
# each include that closes a loop, one within a layer through a header
# without a .cpp and named beside its file, one across the two layers, is
# found and shown as its chain of files.
# Usage: sh include_loops_fixture.sh
here=$(cd "$(dirname "$0")" && pwd)
check="$here/include_loops.sh"
tree="$here/../fixtures/include_loops"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$(sh "$check" "$tree")
status=$?
[ $status = 0 ] || fail "the committed tree: status $status, $out"
[ "$out" = "no include loop between units in: base top" ] || fail "the committed tree: $out"

cp -R "$tree" "$work/tree"
printf '#include "table.h"\n' >>"$work/tree/base/units.cpp"
printf '#include "top/screen.h"\n' >>"$work/tree/base/units.h"
out=$(sh "$check" "$work/tree")
status=$?
[ $status = 1 ] || fail "the looped tree: status $status"
expected='include loop: base/table -> base/units -> base/table
  base/table.cpp includes base/record.h includes base/units.h
  base/units.cpp includes base/table.h
include loop: base/units -> top/screen -> base/units
  base/units.h includes top/screen.h
  top/screen.cpp includes base/record.h includes base/units.h'
[ "$out" = "$expected" ] || fail "the looped tree:
$out"
echo ok
