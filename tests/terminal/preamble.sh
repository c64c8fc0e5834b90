# Sourced first by every shell test: the antcalc under test ($1) as BIN, the
# test's folder as HERE and the fixtures as FIXTURES, unset variables as
# faults, a folder of the test's own as WORK, removed at the end and made
# the working folder, and fail. A test that has more to end sets a trap of
# its own that removes WORK as well; one that shows more on a failure
# defines its own fail. Each test sets the locale it means itself.
# shellcheck shell=bash disable=SC2034  # the variables are the tests'
BIN=$(realpath "${1:?usage: $0 /path/to/antcalc}")
HERE=$(realpath "$(dirname "$0")")
FIXTURES=$(realpath "$HERE/../fixtures")
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$WORK" || exit 1
