# Every figure the text of `antcalc dish` and `antcalc yagi` prints is in
# the JSON of the same command: for a table of option combinations, each
# number of the text (without the fixed numbers of its wording, such as
# "λ/16" or "an 50 Ohm") is a value of the JSON, in the same or another
# decimal unit (cm for m, percent for a share), a loss with either sign,
# within the rounding of each. The runs with --tune need the real nec2c.
source "$(dirname "$0")/preamble.sh"
export LC_ALL=C.UTF-8
unset LANG LANGUAGE

cases=(
  "dish 1 0.4 10368"
  "dish 1.8 0.72 2320 --feed-diameter 150 --surface-rms 2"
  "dish 0.6 0.6 10368 --feed-exponent 12.5"
  "dish 1 0.2 2320"
  "dish 0.6 0.06 10368 --feed-exponent 0.1"
  "dish 1 0.4 10368 --gores 8 --hole-diameter 60"
  "dish 3.7 1.5 1296 --template t.pdf"
  "dish 3.7 1.5 1296 --template t.pdf --paper letter --gores 24"
  "dish 1 0.4 10368 --template t.svg --gores 12"
  "yagi 145 6"
  "yagi 145 10 --cut-list --boom-overhang 25"
  "yagi 432 12 --cut-list --element-diameter 4 --nec d.nec --boom-template b.pdf --svg y.svg"
)
tuned=(
  "yagi 145 6 --tune"
  "yagi 145 6 --tune --cut-list --boom-overhang 50"
  "yagi 432 10 --tune --element-diameter 4 --boom-diameter 15 --boom-mount through-bonded --cut-list"
  "yagi 145 4 --tune --element-diameter 2 --boom-diameter 20 --boom-mount through-insulated"
  "yagi 50 5 --tune --element-diameter 25"
  "yagi 145 15 --tune"
)
if command -v nec2c >/dev/null; then
  cases+=("${tuned[@]}")
else
  echo "SKIP: nec2c is not installed; the runs with --tune are left out"
fi

failed=""
for case in "${cases[@]}"; do
  # shellcheck disable=SC2086  # the case is words
  "$BIN" $case >text 2>err || fail "$case: status $?, $(cat err)"
  # shellcheck disable=SC2086
  "$BIN" $case --json >json 2>err || fail "$case --json: status $?, $(cat err)"
  python3 - "$case" text json <<'PY' || failed+=" [$case]"
import json, re, sys
case, text, doc = sys.argv[1], open(sys.argv[2]).read(), json.load(open(sys.argv[3]))

# The fixed numbers of the wording, not figures of this antenna.
wording = [r"cos\^n", r"λ/1[06]", r"für 0\.5 dB Verlust", r"für 1 dB", r"an 50 Ohm",
           r"≥ 50 Ohm", r"SWR [12]\.[05] (unten|über)", r"[±+-]3 %", r"[±+-]0\.5 %",
           r"Rohr \+ 0\.5 mm", r"NEC-2", r"Direktor +\d+", r"\b\d+ Element-Yagi",
           r"auf 0\.5 mm", r"ab 6 Elementen"]
for pattern in wording:
    text = re.sub(pattern, " ", text)
# Each figure with the unit after it, if any; the reactance after its "j".
figures = re.findall(r"(?<![\w.])j?(-?\d+(?:\.\d+)?)(?: (mm|cm|m|MHz|dBi|dB|Grad|%|Ohm|pF)(?!\w))?",
                     text)

# Every number of the JSON with its key (the key of the list it is in);
# numbers inside strings (the missed targets) under no key.
values = []
def collect(node, key):
    if isinstance(node, dict):
        for name, item in node.items(): collect(item, name)
    elif isinstance(node, list):
        for item in node: collect(item, key)
    elif isinstance(node, bool) or node is None:
        pass
    elif isinstance(node, (int, float)):
        values.append((key, float(node)))
    elif isinstance(node, str):
        values.extend(("", float(n)) for n in re.findall(r"-?\d+(?:\.\d+)?", node))
collect(doc, "")

# The keys a unit of the text may stand under, each with its factor.
units = {
    "mm": [("_mm", 1), ("_cm", 10), ("_m", 1000)],
    "cm": [("_cm", 1), ("_mm", 0.1), ("_m", 100)],
    "m": [("_m", 1), ("_cm", 0.01), ("_mm", 0.001)],
    "MHz": [("_mhz", 1)], "dB": [("_db", 1), ("_dbi", 1)], "dBi": [("_dbi", 1), ("_db", 1)],
    "Grad": [("_deg", 1)], "%": [("_efficiency", 100)], "Ohm": [("_ohm", 1)], "pF": [("_pf", 1)],
    "": [("", 1)],
}

def found(figure, unit):
    want = abs(float(figure))
    decimals = len(figure.split(".")[1]) if "." in figure else 0
    slack = 0.5 * 10 ** -decimals + 1e-9
    for key, value in values:
        for suffix, factor in units[unit] + [("", 1)] * (key == ""):
            # A string's number, or a key in the unit ("rms_mm_for_1_db"
            # is in mm); the JSON's own rounding, at most a thousandth of
            # its unit.
            if (key == "" or key.endswith(suffix) or suffix + "_" in key) and \
                    abs(abs(value) * factor - want) <= slack + 0.0005 * factor:
                return True
    return False

missing = [f + (' ' + u if u else '') for f, u in figures if not found(f, u)]
if missing:
    print(f"{case}: not in the JSON: {', '.join(missing)}")
    sys.exit(1)
PY
done
[[ -z $failed ]] || fail "figures of the text missing in the JSON:$failed"
echo "ok"
