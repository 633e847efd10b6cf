#!/usr/bin/env bash
# Usage: scripts/compare-builds.sh OLD_BUILD NEW_BUILD [options]
#
# Runs the orbek-opt of both builds over every chunk of the lit inputs and
# 1000 generated circuits (default print, generic print, --canonicalize in
# both orders, each also with --mlir-print-debuginfo) and reports every input
# whose outputs differ; exits 1 when any does. Options (see
# scripts/compare-builds.py --help): --seeds N, --first S, --size K,
# --disable-patterns A,B (also canonicalize with those disabled), --jobs J
# (default: JOBS, else the cores), --ignore-stderr, --keep DIR, --verbose.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ $# -lt 2 ]]; then
  sed -n '2,10s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
old="$1"
new="$2"
shift 2
exec python3 "$root/scripts/compare-builds.py" "$old" "$new" \
  --jobs "${JOBS:-$(nproc)}" "$@"
