# The full-scale template of the dish's rib: pages, paper sizes, the true
# rim, the check bars at their true length on every page, the notes and the
# page map, the same bytes under every locale, refusals of templates nobody
# prints.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8  # the messages in UTF-8, whatever LANG says

pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }

"$BIN" dish 1.8 0.72 2320 --template rib.pdf >/dev/null || fail "template: status $?"
[[ $(head -c 5 rib.pdf) == "%PDF-" ]] || fail "the template is no PDF"
"$BIN" dish 0.3 0.12 10368 --template rib.svg >/dev/null || fail "svg template: status $?"

if command -v pdfinfo >/dev/null; then
  # The pages that hold part of the rib, its focal point or its title, and
  # those that join them side to side: here the axis down to F and the page
  # where the rib crosses a corner.
  [[ $(pages rib.pdf) == 9 ]] || fail "1.8 m: $(pages rib.pdf) pages"
  pdfinfo rib.pdf | grep -q 'Page size: *595.276 x 841.89 pts (A4)' || fail "not A4"
  "$BIN" dish 0.3 0.12 10368 --template small.pdf --paper letter >/dev/null
  [[ $(pages small.pdf) == 2 ]] || fail "0.3 m: $(pages small.pdf) pages"
  pdfinfo small.pdf | grep -q 'Page size: *612 x 792 pts (letter)' || fail "not letter"

  # The rim where it is, not at the table's last row: 62.5 cm and 17 cm are
  # no multiple of 5 cm.
  while read -r diameter focal radius depth; do
    dish="$diameter $focal"
    "$BIN" dish "$diameter" "$focal" 2320 --template rim.pdf >/dev/null
    pdftotext rim.pdf rim.txt
    if ! grep -q "Rand bei $radius cm" rim.txt || ! grep -q "Randtiefe $depth cm" rim.txt; then
      fail "$dish: no rim at $radius cm, $depth cm: $(grep Rand rim.txt)"
    fi
    "$BIN" dish "$diameter" "$focal" 2320 --template rim.svg >/dev/null
    python3 - rim.svg "$radius" "$depth" <<'PY' || fail "$dish: rim line or tick not at the rim"
import re, sys
svg, radius, depth = open(sys.argv[1]).read(), float(sys.argv[2]), float(sys.argv[3])
segments = [tuple(map(float, m)) for m in re.findall(
    r'd="M (-?[\d.]+) (-?[\d.]+) L (-?[\d.]+) (-?[\d.]+) "', svg)]
def drawn(x, y1, y2):
    return any(abs(a - x) < 0.01 and abs(c - x) < 0.01 and abs(b - y1) < 0.01 and abs(d - y2) < 0.01
               for a, b, c, d in segments)
assert drawn(radius, 0, depth), "rim line"
assert drawn(radius, depth - 0.4, depth + 0.4), "tick"
PY
  done <<'CASES'
1.25 0.5 62.5 19.53
0.34 0.12 17 6.02
CASES

  # Every page: the note to print at 100 %, a horizontal and a vertical 2 pt
  # bar of 10 cm (283.46 pt in the PDF's own coordinates), and something of
  # the drawing with text in its frame (in these dishes every printed page
  # holds a figure, the focal point or the title), but for a page that only
  # joins two printed pages side to side, as the axis down to F does.
  for pdf in rib.pdf small.pdf; do
    for ((page = 1; page <= $(pages $pdf); ++page)); do
      pdftotext -f $page -l $page $pdf - | grep -q '100 % drucken („tatsächliche Größe“' ||
        fail "$pdf page $page: no note to print at 100 %"
    done
    pdftocairo -svg $pdf pages.svg
    pdftotext -bbox $pdf words.html
    python3 - pages.svg words.html <<'PY' || fail "$pdf: check bars or drawing missing"
import re, sys
for number, page in enumerate(open(sys.argv[1]).read().split("<page>")[1:], 1):
    bars = [tuple(map(float, m)) for m in re.findall(
        r'stroke-width:2;[^"]*" d="M ([\d.]+) ([\d.]+) L ([\d.]+) ([\d.]+) "', page)]
    across = [b for b in bars if abs(b[1] - b[3]) < 0.01 and abs(abs(b[2] - b[0]) - 283.46) < 0.01]
    down = [b for b in bars if abs(b[0] - b[2]) < 0.01 and abs(abs(b[3] - b[1]) - 283.46) < 0.01]
    assert len(across) == 1 and len(down) == 1, (number, bars)
# The frame: 2.2 cm from the left, 1.9 cm from the top, 1.2 cm from the
# right and 2.2 cm from the bottom.
cm = 72 / 2.54
pages = open(sys.argv[2]).read().split("<page ")[1:]
place = [tuple(map(int, re.search(r"Reihe (\d+), Spalte (\d+)\)", " ".join(
    re.findall(r">([^<]*)</word>", page))).groups())) for page in pages]
for number, page in enumerate(pages, 1):
    row, column = place[number - 1]
    sides = {(row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)}
    width, height = map(float, re.match(r'width="([\d.]+)" height="([\d.]+)"', page).groups())
    inside = [w for w in re.findall(
        r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"', page)
        if float(w[0]) > 2.2 * cm and float(w[1]) > 1.9 * cm and
        float(w[2]) < width - 1.2 * cm and float(w[3]) < height - 2.2 * cm]
    assert inside or len(sides & set(place)) >= 2, f"page {number} holds no text of the drawing"
PY
  done

  # The page map on page 1: each page's number stands where its header says
  # the page goes.
  pdftotext -f 1 -l 1 rib.pdf - | grep -q Seitenplan || fail "no page map"
  pdftotext -bbox rib.pdf words.html
  python3 - words.html <<'PY' || fail "the page map does not match the pages"
import re, sys
pages = open(sys.argv[1]).read().split("<page ")[1:]
place = {}
for number, page in enumerate(pages, 1):
    text = " ".join(re.findall(r">([^<]*)</word>", page))
    row, column = re.search(r"Reihe (\d+), Spalte (\d+)\)", text).groups()
    place[number] = (int(row), int(column))
words = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)<',
                   pages[0])
top = next(float(y) for x, y, w in words if w == "Seitenplan:")
bottom = float(re.match(r'[^>]*height="([\d.]+)"', pages[0]).group(1)) - 2.2 * 72 / 2.54
cells = {int(w): (float(y), float(x)) for x, y, w in words
         if w.isdigit() and top < float(y) < bottom and float(x) > 2.2 * 72 / 2.54}
assert sorted(cells) == sorted(place), (cells, place)
sign = lambda v: (v > 0.5) - (v < -0.5)
for a in place:
    for b in place:
        for i in (0, 1):
            assert sign(cells[a][i] - cells[b][i]) == sign(place[a][i] - place[b][i]), (a, b)
PY
fi

# The SVG's single page: both bars, 10 cm each.
python3 - rib.svg <<'PY' || fail "the SVG's check bars are not 10 cm across and down"
import re, sys, xml.etree.ElementTree as ET
across, down = [], []
for path in ET.parse(sys.argv[1]).iter("{http://www.w3.org/2000/svg}path"):
    if "stroke-width:0.0705556" not in path.get("style", ""):  # 2 pt, the bars' alone
        continue
    x1, y1, x2, y2 = map(float, re.findall(r"-?[\d.]+", path.get("d")))
    scale = float(re.match(r"matrix\(([\d.]+)", path.get("transform")).group(1))
    (across if abs(y1 - y2) < 1e-6 else down).append(max(abs(x2 - x1), abs(y2 - y1)) * scale)
assert len(across) == 1 and len(down) == 1, (across, down)
assert all(abs(b - 283.46) < 0.01 for b in across + down), (across, down)
PY

# The same bytes on every run and under every locale: no clock in the file,
# no decimal comma from a German locale. ANTCALC_TEST_LOCPATH names a folder
# with the German locales; without it they are made here.
# shellcheck source=german_locales.sh
source "$HERE/german_locales.sh"
for locale in de_DE.UTF-8 de_DE.ISO-8859-1; do
  for file in rib.pdf rib.svg; do
    # shellcheck disable=SC2086
    args=$([[ $file == *.pdf ]] && echo "1.8 0.72 2320" || echo "0.3 0.12 10368")
    # shellcheck disable=SC2086
    LOCPATH=$LOCALES LC_ALL=$locale "$BIN" dish $args --template "$locale.$file" >/dev/null
    cmp -s "$file" "$locale.$file" || fail "$file differs under $locale"
  done
done
for today in "$(date -u +%Y%m%d)" "$(date +%Y%m%d)"; do
  ! grep -aq "D:$today" rib.pdf || fail "the PDF carries today's date"
done

# A template of hundreds of pages is refused before anything is written.
"$BIN" dish 100 40 40 --template huge.pdf >/dev/null 2>err
[[ $? == 2 && ! -e huge.pdf ]] || fail "a template of a 100 m dish was not refused"
grep -q "über 100 Seiten" err || fail "no reason given: $(cat err)"
# The page limit counts printed pages: an SVG is one drawing, whatever its
# PDF's count would be.
LC_ALL=C.UTF-8 "$BIN" dish 5 2.5 144 --gores 3 --template wide.pdf >/dev/null 2>err
[[ $? == 2 && ! -e wide.pdf && $(cat err) == *"über 100 Seiten"* ]] || fail "the wide PDF: $(cat err)"
LC_ALL=C.UTF-8 "$BIN" dish 5 2.5 144 --gores 3 --template wide.svg >/dev/null 2>err ||
  fail "the one-page SVG was refused: $(cat err)"
[[ $(head -c 5 wide.svg) == "<?xml" ]] || fail "the wide SVG is no SVG"

echo "ok"
