#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the lit
# suite over test/ and the GoogleTest binary, in one lit run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
log="$(mktemp)"
status=0
/usr/lib/llvm-22/bin/lit -sv "$build/test" "$build/unittests" 2>&1 | tee "$log" \
  || status=$?
passed=$(sed -n 's/^ *Passed *: *\([0-9]*\).*/\1/p' "$log" | tail -1)
failed=$(sed -n 's/^ *Failed *: *\([0-9]*\).*/\1/p' "$log" | tail -1)
rm -f "$log"
# Another project builds on the installed package.
"$root/scripts/downstream.sh" || status=1
echo "${passed:-0} passed, ${failed:-0} failed"
if [[ -z "${passed:-}" || "${passed}" == 0 ]]; then
  echo "no test ran" >&2
  exit 1
fi
exit "$status"
