# The Yagi's cut list and its boom drilling template: text, CSV and JSON
# agree; the template's pages, check bars, notes and page map; every hole's
# cross at its place from the boom's rear end, measured in the file; the
# same bytes under every locale; templates nobody prints refused.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8  # the messages in UTF-8, whatever LANG says

"$BIN" yagi 145 10 --cut-list --boom-overhang 25 >text || fail "text: status $?"
"$BIN" yagi 145 10 --cut-list --boom-overhang=25 --csv >csv || fail "csv: status $?"
"$BIN" yagi 145 10 --cut-list --boom-overhang 25 --json >json || fail "json: status $?"
"$BIN" yagi 145 10 --json >design.json || fail "design json: status $?"
[[ $(grep -A1 "^Zuschnittliste" text) == "Zuschnittliste, Entwurf nach den Regeln: Rohr 10.3 mm,"$'\n'"Boom 5299.5 mm lang (je 25.0 mm Überstand)" ]] ||
  fail "no head: $(grep Zuschnitt text)"
grep -q "^Element      Länge   Position auf dem Boom   Bohrung" text || fail "no column heads"
grep -q "Befestigung der Rohrdurchmesser" text || fail "the hole's reason is not said"
python3 - text csv json design.json <<'PY' || fail "text, CSV and JSON disagree"
import csv, json, re, sys
text, rows, doc, design = (open(f).read() for f in sys.argv[1:])
table = [(m[0], float(m[1]), float(m[2]), float(m[3])) for m in re.findall(
    r"^(R|S|D\d+) +([\d.]+) mm +([\d.]+) mm +([\d.]+) mm$", text, re.M)]
rows = [(r["element"], float(r["cut_length_mm"]), float(r["position_mm"]),
         float(r["hole_diameter_mm"])) for r in csv.DictReader(rows.splitlines())]
cut = json.loads(doc)["cut_list"]
items = [(e["name"], e["cut_length_mm"], e["position_mm"], e["hole_diameter_mm"])
         for e in cut["elements"]]
assert len(table) == 10 and table == rows == items, (table, rows, items)
assert cut["overhang_mm"] == 25 and cut["boom_length_mm"] == 5299.5, cut
# Against the design table: the places are the overhang and the positions
# of the design (cm), within the rounding of each.
for (name, length, position, hole), row in zip(items, json.loads(design)["table"]):
    assert name == row["element"]
    assert abs(length - row["length_cm"] * 10) <= 0.5 + 0.5, (name, length)
    assert abs(position - 25 - row["position_cm"] * 10) <= 0.5 + 0.5, (name, position)
    assert hole == 10.4
assert abs(items[-1][2] + 25 - cut["boom_length_mm"]) <= 0.5
PY

pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
"$BIN" yagi 145 10 --boom-template boom.pdf >/dev/null || fail "template: status $?"
"$BIN" yagi 432 3 --boom-template short.pdf --paper letter >/dev/null || fail "letter: status $?"
"$BIN" yagi 145 10 --boom-template boom.svg >/dev/null || fail "svg template: status $?"
[[ $(head -c 5 boom.pdf) == "%PDF-" ]] || fail "the template is no PDF"

# The SVG's one strip: each hole's cross (0.6 pt lines) at its place from the
# rear end (the first of the two 1.2 pt lines across the strip), the front
# end at the boom's length, and both 10 cm bars.
"$BIN" yagi 145 10 --cut-list --csv >places.csv
python3 - boom.svg places.csv <<'PY' || fail "the SVG's holes or bars are not where they belong"
import csv, re, sys, xml.etree.ElementTree as ET
lines = {}
for path in ET.parse(sys.argv[1]).iter("{http://www.w3.org/2000/svg}path"):
    width = re.search(r"stroke-width:([\d.]+)", path.get("style", ""))
    numbers = list(map(float, re.findall(r"-?[\d.]+", path.get("d"))))
    if not width or len(numbers) != 4 or "matrix" not in (path.get("transform") or ""):
        continue
    scale = float(re.match(r"matrix\(([\d.]+)", path.get("transform")).group(1))
    pt = round(float(width.group(1)) * 72 / 2.54, 2)
    lines.setdefault(pt, []).append([v * scale / (72 / 2.54) for v in numbers])  # cm
across = lambda pt: sorted(l[1] for l in lines.get(pt, []) if abs(l[1] - l[3]) < 1e-4)
ends, crosses = across(1.2), across(0.6)
rows = list(csv.DictReader(open(sys.argv[2])))
assert len(ends) == 2 and len(crosses) == len(rows), (ends, crosses)
boom = float(rows[0]["boom_length_mm"])
assert abs((ends[1] - ends[0]) * 10 - boom) < 0.01, (ends, boom)
for y, row in zip(crosses, rows):
    assert abs((y - ends[0]) * 10 - float(row["position_mm"])) < 0.01, (row, y - ends[0])
bars = [l for l in lines[2.0]]
assert len(bars) == 2 and all(abs(max(abs(l[2] - l[0]), abs(l[3] - l[1])) - 10) < 1e-4
                              for l in bars), bars
PY

if command -v pdfinfo >/dev/null; then
  # 5.3 m of boom in strips of 22.2 cm, three to a page.
  [[ $(pages boom.pdf) == 9 ]] || fail "145 MHz, 10 elements: $(pages boom.pdf) pages"
  pdfinfo boom.pdf | grep -q 'Page size: *595.276 x 841.89 pts (A4)' || fail "not A4"
  [[ $(pages short.pdf) == 1 ]] || fail "432 MHz, 3 elements: $(pages short.pdf) pages"
  pdfinfo short.pdf | grep -q 'Page size: *612 x 792 pts (letter)' || fail "not letter"
  for pdf in boom.pdf short.pdf; do
    for ((page = 1; page <= $(pages $pdf); ++page)); do
      pdftotext -f $page -l $page $pdf - | grep -q '100 % drucken („tatsächliche Größe“' ||
        fail "$pdf page $page: no note to print at 100 %"
    done
    pdftocairo -svg $pdf pages.svg
    python3 - pages.svg <<'PY' || fail "$pdf: check bars missing"
import re, sys
for number, page in enumerate(open(sys.argv[1]).read().split("<page>")[1:], 1):
    bars = [tuple(map(float, m)) for m in re.findall(
        r'stroke-width:2;[^"]*" d="M ([\d.]+) ([\d.]+) L ([\d.]+) ([\d.]+) "', page)]
    across = [b for b in bars if abs(b[1] - b[3]) < 0.01 and abs(abs(b[2] - b[0]) - 283.46) < 0.01]
    down = [b for b in bars if abs(b[0] - b[2]) < 0.01 and abs(abs(b[3] - b[1]) - 283.46) < 0.01]
    assert len(across) == 1 and len(down) == 1, (number, bars)
PY
  done
  # Every element's name and place on some page, the ends, and the page map
  # on page 1 with the pages' numbers in order.
  pdftotext -layout boom.pdf all.txt
  while IFS=, read -r name _ position _; do
    [[ $name == element ]] && continue
    grep -q "$name $position mm" all.txt || fail "no hole mark for $name at $position mm"
  done <places.csv
  grep -q "hinteres Boomende, 0 mm" all.txt && grep -q "vorderes Boomende, 5309.5 mm" all.txt ||
    fail "the ends are not marked"
  pdftotext -f 1 -l 1 -bbox boom.pdf words.html
  python3 - words.html <<'PY' || fail "no page map on page 1"
import re, sys
page = open(sys.argv[1]).read()
words = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)<', page)
top = next(float(y) for x, y, w in words if w == "Seitenplan:")
cells = sorted((float(x), int(w)) for x, y, w in words if w.isdigit() and top - 25 < float(y) < top)
assert [n for x, n in cells] == list(range(1, 10)), cells
PY
fi

# The same bytes on every run and under every locale.
# shellcheck source=german_locales.sh
source "$HERE/german_locales.sh"
for file in boom.pdf boom.svg; do
  LOCPATH=$LOCALES LC_ALL=de_DE.UTF-8 "$BIN" yagi 145 10 --boom-template "de.$file" >/dev/null
  cmp -s "$file" "de.$file" || fail "$file differs under de_DE.UTF-8"
done
LOCPATH=$LOCALES LC_ALL=de_DE.UTF-8 "$BIN" yagi 145 10 --cut-list --boom-overhang 25 --csv >de.csv
cmp -s csv de.csv || fail "the CSV differs under de_DE.UTF-8"

# A boom of hundreds of pages is refused before anything is written.
"$BIN" yagi 20 15 --boom-template huge.pdf >/dev/null 2>err
[[ $? == 2 && ! -e huge.pdf ]] || fail "a template of a 77 m boom was not refused"
grep -q "über 100 Seiten" err || fail "no reason given: $(cat err)"
# Elements insulated above the boom need a holder, no hole for the tube: no
# figure in any table, crosses without circles on the template.
if command -v nec2c >/dev/null; then
  above=(yagi 145 5 --tune --cut-list --boom-diameter 20 --boom-mount insulated-above)
  "$BIN" "${above[@]}" --boom-template above.svg >above.txt || fail "above the boom: status $?"
  [[ $(grep -c ' -$' above.txt) == 10 ]] || fail "above the boom, a hole in a table: $(cat above.txt)"
  "$BIN" "${above[@]}" --json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["cut_list"]["mount"] == "above_boom", d["cut_list"]["mount"]
assert all(e["hole_diameter_mm"] is None for e in d["cut_list"]["elements"] + d["tuned"]["elements"])
' || fail "above the boom, a hole in the JSON"
  # The cut list as CSV with --tune: the tuned lengths, as the JSON's.
  bonded=(yagi 145 6 --tune --cut-list --boom-diameter 25 --boom-mount through-bonded)
  "$BIN" "${bonded[@]}" --csv >tuned.csv || fail "--tune --csv --cut-list: status $?"
  "$BIN" "${bonded[@]}" --json >tuned.json || fail "--tune --json --cut-list: status $?"
  python3 - tuned.csv tuned.json <<'PY' || fail "--tune: the cut list's CSV is not the JSON's"
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1])))
doc = json.load(open(sys.argv[2]))
cut, tuned = doc["cut_list"], doc["tuned"]["elements"]
assert cut["antenna"] == "tuned", cut["antenna"]
assert len(rows) == len(tuned) == 6, rows
for row, e, t in zip(rows, cut["elements"], tuned):
    assert row["element"] == e["name"] == t["name"], (row, e, t)
    for key in ("cut_length_mm", "position_mm", "hole_diameter_mm"):
        assert float(row[key]) == e[key], (key, row, e)
    assert e["cut_length_mm"] == t["cut_length_mm"] and e["position_mm"] == t["position_mm"], (e, t)
    assert float(row["boom_length_mm"]) == cut["boom_length_mm"], row
PY
  # cairo draws a hole's circle as a stroked path of curves.
  holes=$(grep -o '<path [^>]*' above.svg | grep 'fill:none' | grep -c ' C ')
  [[ $holes == 0 ]] || fail "above the boom, the template draws $holes holes"
else
  echo "SKIP: nec2c is not installed; the mount above the boom is not tried"
fi

echo "ok"
