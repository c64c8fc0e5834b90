# The dish's flat segments: their rows in the JSON against the rib's arc
# integrated here, the segment's pages after the rib's with the check bars
# at their true length, the SVG with both drawings, the same bytes under a
# German locale, and refusals before anything is written.
source "$(dirname "$0")/preamble.sh"

# The rows: every 5 cm of arc from the vertex, the rim last, the arc within
# 1 mm and the width within 0.5 mm of a plain integration of
# √(1 + (r / 2F)²) dr.
while read -r diameter focal frequency count; do
  "$BIN" dish "$diameter" "$focal" "$frequency" --gores "$count" --json >rows.json ||
    fail "$diameter m: status $?"
  python3 - rows.json "$diameter" "$focal" "$count" <<'PY' || fail "$diameter m, $count segments: rows"
import json, math, sys
gores = json.load(open(sys.argv[1]))["gores"]
radius, focal, count = 50 * float(sys.argv[2]), 100 * float(sys.argv[3]), int(sys.argv[4])
assert gores["count"] == count
steps = 20000
def arc(r):
    h = r / steps
    return sum(math.sqrt(1 + ((i + 0.5) * h / (2 * focal)) ** 2) for i in range(steps)) * h
def radius_at(s):
    low, high = 0.0, s
    for _ in range(50):
        mid = (low + high) / 2
        low, high = (mid, high) if arc(mid) < s else (low, mid)
    return (low + high) / 2
rows = gores["rows"]
rim = arc(radius)
assert abs(rows[-1]["arc_cm"] - rim) < 0.1, (rows[-1], rim)
assert abs(rows[-1]["half_width_cm"] - math.pi * radius / count) < 0.025, rows[-1]
assert [row["arc_cm"] for row in rows[:-1]] == [5.0 * i for i in range(math.ceil(rim / 5))]
for row in rows[1:-1:3]:
    width = 2 * math.pi * radius_at(row["arc_cm"]) / count
    assert abs(2 * row["half_width_cm"] - width) < 0.05, (row, width)
PY
done <<'CASES'
1.8 0.72 2320 12
0.3 0.12 10368 3
1.25 1.25 1296 72
CASES
"$BIN" dish 1.8 0.72 2320 --gores 18 --hole-diameter 60 --json >hole.json
python3 - hole.json <<'PY' || fail "the hole or the recommendation in the JSON"
import json, sys
doc = json.load(open(sys.argv[1]))
gores = doc["gores"]
assert list(doc)[-1] == "gores", list(doc)
assert gores["recommended_count"] == 18 and gores["hole_diameter_mm"] == 60, gores
assert abs(gores["hole_arc_cm"] - 3.0) < 0.01, gores  # the vertex is all but flat
assert gores["edge_error_mm"] <= gores["edge_error_max_mm"], gores
PY
"$BIN" dish 1.8 0.72 2320 --gores 12 >text.txt
"$BIN" dish 1.8 0.72 2320 >plain.txt
cmp -s plain.txt <(head -c "$(stat -c %s plain.txt)" text.txt) || fail "the dialogue's lines changed"
grep -q "95.56 cm      47.12 cm  (Rand)" text.txt || fail "no rim row: $(tail -2 text.txt)"
"$BIN" dish 1.8 0.72 2320 --gores 72 --hole-diameter 1799.987654321 >wide.txt || fail "a wide hole: status $?"
(($(wc -L <wide.txt) <= 80)) || fail "a line of $(wc -L <wide.txt) columns"

if command -v pdfinfo >/dev/null; then
  pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
  "$BIN" dish 1.8 0.72 2320 --template rib.pdf >/dev/null
  "$BIN" dish 1.8 0.72 2320 --gores 12 --hole-diameter 60 --template both.pdf >/dev/null ||
    fail "template with segments: status $?"
  rib=$(pages rib.pdf) all=$(pages both.pdf)
  ((all > rib)) || fail "no segment pages: $all of $rib"
  pdftotext -f $((rib + 1)) -l $((rib + 1)) both.pdf - | grep -q "Parabolspiegel-Segment" ||
    fail "the segment's title is not on page $((rib + 1))"
  pdftotext -f "$rib" -l "$rib" both.pdf - | grep -q "Seite $rib von $all (Rippe," ||
    fail "the rib's pages do not count the segment's"
  # Every page of the segment: the note, one bar across and one down of
  # 10 cm (283.46 pt), and its number in the segment's page map.
  pdftocairo -svg both.pdf pages.svg
  python3 - pages.svg "$rib" <<'PY' || fail "the segment's check bars"
import re, sys
pages = open(sys.argv[1]).read().split("<page>")[1:]
for number, page in enumerate(pages[int(sys.argv[2]):], int(sys.argv[2]) + 1):
    bars = [tuple(map(float, m)) for m in re.findall(
        r'stroke-width:2;[^"]*" d="M ([\d.]+) ([\d.]+) L ([\d.]+) ([\d.]+) "', page)]
    across = [b for b in bars if abs(b[1] - b[3]) < 0.01 and abs(abs(b[2] - b[0]) - 283.46) < 0.01]
    down = [b for b in bars if abs(b[0] - b[2]) < 0.01 and abs(abs(b[3] - b[1]) - 283.46) < 0.01]
    assert len(across) == 1 and len(down) == 1, (number, bars)
PY
  for ((page = rib + 1; page <= all; ++page)); do
    pdftotext -f $page -l $page both.pdf - | grep -q "Seite $page von $all (Segment, Reihe" ||
      fail "page $page: no header of the segment"
  done
  pdftotext -f $((rib + 1)) -l $((rib + 1)) both.pdf - | tr -s ' \n' ' ' |
    grep -q "$((rib + 1)).*$all" || fail "no page map of the segment's pages"
fi

# The SVG: the rib and the segment side by side on one page, its bars 10 cm.
"$BIN" dish 0.3 0.12 10368 --gores 15 --template both.svg >/dev/null || fail "svg: status $?"
"$BIN" dish 0.3 0.12 10368 --template rib.svg >/dev/null
python3 - rib.svg both.svg <<'PY' || fail "the SVG has no room for the segment beside the rib"
import math, re, sys
width = lambda path: float(re.search(r'<svg[^>]* width="([\d.]+)', open(path).read()).group(1))
segment = 2 * math.pi * 15 / 15 * 72 / 2.54  # its width at the rim, in pt
assert width(sys.argv[2]) > width(sys.argv[1]) + segment, (width(sys.argv[1]), width(sys.argv[2]))
PY
python3 - both.svg <<'PY' || fail "the SVG's check bars are not 10 cm"
import re, sys, xml.etree.ElementTree as ET
bars = []
for path in ET.parse(sys.argv[1]).iter("{http://www.w3.org/2000/svg}path"):
    if "stroke-width:0.0705556" not in path.get("style", ""):
        continue
    x1, y1, x2, y2 = map(float, re.findall(r"-?[\d.]+", path.get("d")))
    scale = float(re.match(r"matrix\(([\d.]+)", path.get("transform")).group(1))
    bars.append(max(abs(x2 - x1), abs(y2 - y1)) * scale)
assert len(bars) == 2 and all(abs(b - 283.46) < 0.01 for b in bars), bars
PY

# The same bytes under a German locale.
# shellcheck source=german_locales.sh
source "$HERE/german_locales.sh"
LOCPATH=$LOCALES LC_ALL=de_DE.UTF-8 "$BIN" dish 0.3 0.12 10368 --gores 15 --template de.svg \
  --json >de.json
cmp -s both.svg de.svg || fail "the SVG differs under de_DE.UTF-8"
grep -q '"arc_cm": 5.00' de.json || fail "a decimal comma in the JSON"

# Refused with one line and status 2 before anything is written.
while read -r args; do
  # shellcheck disable=SC2086
  "$BIN" dish 1.8 0.72 2320 $args --template refused.pdf >out 2>err
  status=$?
  [[ $status == 2 && ! -s out && ! -e refused.pdf ]] || fail "$args: status $status, $(cat out)"
  [[ $(wc -l <err) == 1 ]] || fail "$args: not one line: $(cat err)"
done <<'CASES'
--gores 2
--gores 73
--gores 12 --hole-diameter 1800
--gores 12 --hole-diameter -5
--hole-diameter 60
CASES
"$BIN" dish 1.8 0.72 2320 --gores 12 --csv >out 2>err
[[ $? == 2 && ! -s out ]] || fail "--gores with --csv alone was not refused"
echo "ok"
