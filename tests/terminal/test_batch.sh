# The subcommands: the same numbers as the screens, CSV and JSON that parse,
# a PNG, a NEC-2 deck that nec2c accepts, refusals as the dialogue refuses.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8  # the messages in UTF-8, whatever LANG says

# The depth table lines are those of the screen, frame cut off.
"$BIN" dish 0.5 0.5 1296 >text || fail "dish: status $?"
screen=$(sed -n '10,13p' "$FIXTURES/parabola_table_small.txt" | cut -c4- | sed 's/ *║$//')
batch=$(grep -A3 'Achsenabstand' text | sed 's/ *$//')
[[ $batch == "$(sed 's/ *$//' <<<"$screen")" ]] || fail "the table differs from the screen:
$batch
---
$screen"
grep -qF "Der Gewinn beträgt: 14.0 dB" text || fail "no gain line: $(cat text)"

# The Yagi's figures are those of its result screens, in the same order.
figures() { grep -oE '[0-9]+\.[0-9]+' | tr '\n' ' '; }
for yagi in "432 3 yagi_results_3" "145 10 yagi_results_10" "50 15 yagi_results_15" "14 5 yagi_results_14mhz"; do
  read -r mhz count fixture <<<"$yagi"
  batch=$("$BIN" yagi "$mhz" "$count" | figures)
  screen=$(figures <"$FIXTURES/$fixture.txt")
  [[ $batch == "$screen" ]] || fail "yagi $mhz $count: '$batch', the screen: '$screen'"
done

# CSV: one row a depth; JSON: parses and holds the same depths.
"$BIN" dish 2.5 1 2320 --csv >table.csv || fail "csv: status $?"
[[ $(($(wc -l <table.csv) - 1)) == 26 ]] || fail "csv has $(($(wc -l <table.csv) - 1)) rows, expected 26"
"$BIN" dish 2.5 1 2320 --json >table.json || fail "json: status $?"
python3 - table.csv table.json <<'PY' || fail "CSV and JSON do not agree"
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1])))
data = json.load(open(sys.argv[2]))
assert [float(r["depth_cm"]) for r in rows] == [d["depth_cm"] for d in data["depths"]]
assert float(rows[0]["gain_db"]) == data["gain_db"] and data["f_over_d"] == 0.4
PY
"$BIN" yagi 432 7 --json | python3 -c 'import json,sys; d=json.load(sys.stdin); assert len(d["table"]) == 7' ||
  fail "yagi json"

# Drawings and the NEC deck.
"$BIN" yagi 145 10 --png yagi.png --nec yagi.nec >/dev/null || fail "yagi files: status $?"
[[ $(head -c 8 yagi.png | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "not a PNG"
# The drawing is the diagram the README shows, made by the same code.
# The README's picture shows the screen, with the key prompt; the file has
# none, and the frame's bottom edge is whole where the prompt stood.
same_but_prompt() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
def pixels(path):  # the program's PNGs: 8 bits a channel or a palette
    data, pos, idat, palette = open(path, "rb").read(), 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body, pos = data[pos + 8:pos + 8 + n], pos + 12 + n
        if kind == b"IHDR": w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE": palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT": idat += body
    channels = {0: 1, 2: 3, 3: 1, 6: 4}[ctype]
    bpp, stride = max(1, channels * depth // 8), (w * channels * depth + 7) // 8
    raw, prev, rows = zlib.decompress(idat), bytearray(stride), []
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a, b, c = (line[i - bpp] if i >= bpp else 0), prev[i], (prev[i - bpp] if i >= bpp else 0)
            p = a + b - c
            paeth = a if abs(p - a) <= min(abs(p - b), abs(p - c)) else b if abs(p - b) <= abs(p - c) else c
            line[i] = (line[i] + [0, a, b, (a + b) // 2, paeth][kind]) & 255
        prev = line
        if ctype == 3:
            index = lambda x: (line[x * depth // 8] >> (8 - depth - x * depth % 8)) & ((1 << depth) - 1)
            rows.append([bytes(palette[index(x)]) for x in range(w)])
        else:
            rows.append([bytes(line[x * channels:x * channels + 3]) for x in range(w)])
    return rows
picture, screen = pixels(sys.argv[1]), pixels(sys.argv[2])
x1, y1, x2, y2 = map(int, sys.argv[3:7])  # the prompt's box, ends excluded
h, w = len(picture), len(picture[0])
assert (h, w) == (len(screen), len(screen[0])), "sizes differ"
inside = lambda x, y: x1 <= x < x2 and y1 <= y < y2
outside = [(x, y) for y in range(h) for x in range(w) if not inside(x, y) and picture[y][x] != screen[y][x]]
assert not outside, f"differs outside the prompt's box at {outside[:5]}"
assert any(picture[y][x] != screen[y][x] for y in range(y1, y2) for x in range(x1, x2)), "the prompt is still there"
ground = picture[h // 2][w // 2]
ink = [(x, y) for y in range(y1, min(y2, h - 2)) for x in range(x1, x2) if picture[y][x] != ground]
assert not ink, f"ink in the prompt's box at {ink[:5]}"
for y in (h - 2, h - 1):
    assert len(set(picture[y])) == 1, f"the frame's bottom edge is broken in row {y}"
PY
}
same_but_prompt yagi.png "$FIXTURES/../../docs/yagi_diagram.png" 150 460 470 480 ||
  fail "the PNG is not docs/yagi_diagram.png without the prompt"
"$BIN" dish 1 1 1296 --png dish.png >/dev/null
same_but_prompt dish.png "$FIXTURES/../../docs/parabola_diagram.png" 72 438 360 454 ||
  fail "the PNG is not docs/parabola_diagram.png without the prompt"
[[ $(grep -c '^GW ' yagi.nec) == 10 ]] || fail "the deck has not 10 wires"
if command -v nec2c >/dev/null; then
  nec2c -i yagi.nec -o yagi.out >/dev/null 2>&1 || fail "nec2c refused the deck"
  out=$("$BIN" yagi 145 10 --simulate) || fail "simulate: status $?"
  gain=$(sed -n 's/.*Gewinn vorwärts \([0-9.]*\) dBi.*/\1/p' <<<"$out")
  python3 -c "import sys; g=float('$gain'); sys.exit(0 if 10 < g < 16 else 1)" ||
    fail "a 10-element Yagi with $gain dBi: $out"
fi

"$BIN" dish 1 1 1296 --svg dish.svg >/dev/null || fail "svg: status $?"
python3 - dish.svg <<'PY' || fail "the SVG lacks a diagram text"
import sys, xml.etree.ElementTree as ET
texts = [t.text for t in ET.parse(sys.argv[1]).iter("{http://www.w3.org/2000/svg}text")]
for expected in ["Entwurf eines Parabol-Reflektors", "Der Maßstab ist übertrieben", "Brennpunkt", "2Y"]:
    assert expected in texts, (expected, texts)
PY

# Refusals: one line, the question's hint, status 2.
err=$("$BIN" dish 1.8 -1 2320 2>&1 >/dev/null)
[[ $? == 2 && $err == "antcalc: Der Wert muss größer als 0 sein: Brennweite -1" ]] || fail "refusal: '$err'"
err=$("$BIN" dish 1,8 1 2320 2>&1 >/dev/null)
[[ $err == "antcalc: Bitte eine Zahl mit Dezimalpunkt eingeben, z.B. 2.5: Durchmesser 1,8" ]] ||
  fail "refusal: '$err'"
"$BIN" yagi 145 16 >/dev/null 2>&1
[[ $? == 2 ]] || fail "16 elements accepted"
echo "ok"
