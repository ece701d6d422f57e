#!/usr/bin/env bash
# Runs the test suite of a build folder inside a private session bus, so nothing touches the
# user's desktop bus, and ends with the ten slowest test programs, so that a slow one is seen.
# Usage: tools/run-tests.sh BUILD_DIR [ctest arguments...]. Exit status: ctest's.
set -uo pipefail
build=$1
shift
cd "$build" || exit 2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
dbus-run-session -- ctest --output-on-failure -j "${JOBS:-$(nproc)}" "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

echo
echo "The ten slowest test programs:"
sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .* \([0-9.][0-9.]*\) sec$/\2 \1/p' "$log" |
  sort -rn | head -n 10 | awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
# ctest's own closing line last again, for whoever reads only the end.
grep -E '^[0-9]+% tests passed' "$log" | tail -n 1
exit "$status"
