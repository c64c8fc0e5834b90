# Sourced by the tests that compare output under German locales: sets
# LOCALES to a folder holding de_DE.UTF-8 and de_DE.ISO-8859-1, the build's
# (ANTCALC_TEST_LOCPATH) or, without it, made here under $WORK; fails the
# test where they cannot be had.
LOCALES=${ANTCALC_TEST_LOCPATH:-$WORK/loc}
if [[ -z ${ANTCALC_TEST_LOCPATH:-} ]]; then
  mkdir -p "$LOCALES"
  localedef -i de_DE -f UTF-8 "$LOCALES/de_DE.UTF-8" 2>/dev/null
  localedef -i de_DE -f ISO-8859-1 "$LOCALES/de_DE.ISO-8859-1" 2>/dev/null
fi
for locale in de_DE.UTF-8 de_DE.ISO-8859-1; do
  [[ -e $LOCALES/$locale ]] || fail "no locale $locale in $LOCALES"
done
