#!/usr/bin/env bash
# Usage: scripts/difftest.sh [--mutate] [N [FIRST]]   (default 1000 seeds from 0)
#
# Runs the differential test of the canonicalizer (test/Differential) over the
# seeds FIRST to FIRST+N-1 with the tools of ${BUILD_DIR:-build}: each seed's
# generated circuit is simulated before and after --canonicalize, its
# bottom-up form and --cse. Failing circuits, full and shrunk, are kept in
# ${KEEP_DIR:-difffail}; JOBS (default: the cores) sets the parallel runs and
# SIZE (default 12) the size of the circuits.
#
# With --mutate it measures the test instead: wrong rewrites of each class
# are injected into the canonicalized circuits and the rate at which the
# comparison catches them is printed per class.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=()
if [[ "${1:-}" == --mutate ]]; then
  mode=(--mutate)
  shift
fi
count="${1:-1000}"
first="${2:-0}"
build="${BUILD_DIR:-$root/build}"
for tool in orbek-opt orbek-sim; do
  if [[ ! -x "$build/bin/$tool" ]]; then
    echo "missing $build/bin/$tool; build it first (scripts/build.sh)" >&2
    exit 2
  fi
done
keep=(--keep "${KEEP_DIR:-$root/difffail}")
((${#mode[@]})) && keep=()
exec python3 "$root/test/Differential/difftest.py" \
  --opt "$build/bin/orbek-opt" --sim "$build/bin/orbek-sim" \
  --seeds "$first:$((first + count))" --jobs "${JOBS:-$(nproc)}" \
  --size "${SIZE:-12}" "${keep[@]}" "${mode[@]}"
