# Installing puts the program, its manual page and its documents in place
# under DESTDIR; the installed program answers and the page renders without
# warnings.
BIN=$(realpath "${1:?usage: $0 /path/to/antcalc}")
BUILD=$(dirname "$BIN")
set -u
DEST=$(mktemp -d)
# cmake --install records what it installed in the build folder, for make
# uninstall: keep the user's record.
MANIFEST="$BUILD/install_manifest.txt"
[[ -f $MANIFEST ]] && cp "$MANIFEST" "$DEST.manifest"
restore() {
  if [[ -f "$DEST.manifest" ]]; then mv "$DEST.manifest" "$MANIFEST"; else rm -f "$MANIFEST"; fi
  rm -rf "$DEST"
}
trap restore EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$DEST" cmake --install "$BUILD" --prefix /usr >/dev/null || fail "cmake --install failed"
for file in bin/antcalc share/man/man1/antcalc.1 share/doc/antcalc/README.md \
  share/doc/antcalc/NEWS.md share/doc/antcalc/LICENSE; do
  [[ -f "$DEST/usr/$file" ]] || fail "not installed: $file"
done
[[ $("$DEST/usr/bin/antcalc" --version) == "antcalc "* ]] || fail "the installed program does not answer"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$DEST/usr/share/man/man1/antcalc.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "the manual page has warnings: $warnings"
  MANWIDTH=80 man -l "$DEST/usr/share/man/man1/antcalc.1" 2>/dev/null | grep -q "EXIT-STATUS" ||
    fail "the manual page does not render"
fi
echo "ok"
