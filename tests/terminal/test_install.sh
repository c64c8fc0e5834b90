# Installing puts the program, its manual page, its documents, its menu
# entry with its icon and its bash completion in place under DESTDIR; the
# installed program answers, the page renders without warnings, the menu
# entry is valid, the icon renders and the completion completes; uninstalling
# leaves the tree as it was before, the folders that were there kept.
source "$(dirname "$0")/preamble.sh"
BUILD=$(dirname "$BIN")
INSTALL=$(realpath "$HERE/../../tools/install.sh")
export LC_ALL=C.UTF-8  # man and the messages in UTF-8, whatever LANG says
DEST=$(mktemp -d)
# The install records its files and the folders it made in the build
# folder, for make uninstall: keep the user's records, and start without
# them.
RECORDS=("$BUILD/install_manifest.txt" "$BUILD/install_folders.txt")
KEPT=$(mktemp -d)
for record in "${RECORDS[@]}"; do [[ -f $record ]] && mv "$record" "$KEPT/"; done
restore() {
  for record in "${RECORDS[@]}"; do
    rm -f "$record"
    [[ -f $KEPT/${record##*/} ]] && mv "$KEPT/${record##*/}" "$record"
  done
  rm -rf "$DEST" "$KEPT" "$WORK"
}
trap restore EXIT

# Folders a system has before: an empty bin, a man1 with another page.
mkdir -p "$DEST/usr/bin" "$DEST/usr/share/man/man1"
touch "$DEST/usr/share/man/man1/other.1"
before=$(cd "$DEST" && find . | sort)
DESTDIR="$DEST" sh "$INSTALL" install "$BUILD" /usr >/dev/null || fail "the install failed"
for file in bin/antcalc share/man/man1/antcalc.1 share/doc/antcalc/README.md \
  share/doc/antcalc/NEWS.md share/doc/antcalc/LICENSE share/doc/antcalc/examples/print-reports.sh \
  share/applications/antcalc.desktop \
  share/bash-completion/completions/antcalc share/icons/hicolor/scalable/apps/antcalc.svg; do
  [[ -f "$DEST/usr/$file" ]] || fail "not installed: $file"
done
[[ $("$DEST/usr/bin/antcalc" --version) == "antcalc "* ]] || fail "the installed program does not answer"
[[ -x "$DEST/usr/share/doc/antcalc/examples/print-reports.sh" ]] || fail "the print reader is not executable"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$DEST/usr/share/man/man1/antcalc.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "the manual page has warnings: $warnings"
  MANWIDTH=80 man -l "$DEST/usr/share/man/man1/antcalc.1" 2>/dev/null | grep -q "EXIT-STATUS" ||
    fail "the manual page does not render"
  # Every option the completion offers is documented, in a paragraph of its
  # own: its tag at the start of a line, not run into the paragraph before.
  page=$(MANWIDTH=80 man -l "$DEST/usr/share/man/man1/antcalc.1" 2>/dev/null)
  options=$(sed -n 's/^ *\(dish\|yagi\)) echo "\(.*\)" ;;$/\2/p' \
    "$DEST/usr/share/bash-completion/completions/antcalc")
  [[ -n $options ]] || fail "no options found in the completion"
  for option in $options; do
    grep -qE -- "^       $option( |,|\$)" <<<"$page" || fail "the manual page has no paragraph for $option"
  done
fi
if command -v desktop-file-validate >/dev/null; then
  # Hints are advice, not faults; errors and warnings are.
  report=$(desktop-file-validate --no-hints "$DEST/usr/share/applications/antcalc.desktop" 2>&1) ||
    fail "the menu entry is refused: $report"
  [[ -z $report ]] || fail "the menu entry has warnings: $report"
fi
grep -qx "Terminal=true" "$DEST/usr/share/applications/antcalc.desktop" ||
  fail "the menu entry does not open a terminal"
if command -v rsvg-convert >/dev/null; then
  rsvg-convert -w 48 -h 48 "$DEST/usr/share/icons/hicolor/scalable/apps/antcalc.svg" >/dev/null ||
    fail "the menu icon does not render"
fi
if [[ -f /usr/share/bash-completion/bash_completion ]]; then
  # Found as bash-completion finds it, by the command's name in the data
  # folders, and then completing.
  words=$(XDG_DATA_DIRS="$DEST/usr/share" bash -c 'source /usr/share/bash-completion/bash_completion
    __load_completion antcalc || exit 1
    COMP_WORDS=(antcalc d); COMP_CWORD=1; COMP_LINE="antcalc d"; COMP_POINT=9
    _antcalc antcalc d antcalc; echo "${COMPREPLY[*]}"' 2>&1) ||
    fail "bash-completion does not find the installed completion"
  [[ $words == dish ]] || fail "the installed completion gives \"$words\" for \"antcalc d\""
fi
# A second install before the uninstall forgets no folder of the first.
DESTDIR="$DEST" sh "$INSTALL" install "$BUILD" /usr >/dev/null || fail "the second install failed"
DESTDIR="$DEST" sh "$INSTALL" uninstall "$BUILD" >/dev/null || fail "the uninstall failed"
after=$(cd "$DEST" && find . | sort)
[[ $after == "$before" ]] || fail "the uninstall leaves $(comm -13 <(echo "$before") <(echo "$after") |
  paste -sd ' ') and takes $(comm -23 <(echo "$before") <(echo "$after") | paste -sd ' ')"
echo "ok"
