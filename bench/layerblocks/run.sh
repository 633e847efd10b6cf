#!/usr/bin/env bash
# Benchmark: parsing, verifying and printing a module of N layer blocks
# (gen.py: towers of nested blocks side by side, each block connecting to
# values inside and outside it), and how the cost grows with N. The
# layer-block checks visit each op once, so the cost per op stays flat.
#
# Usage: bench/layerblocks/run.sh      (N = 10000 and 100000 blocks)
#   SIZES="10000 50000" DEPTH=16 bench/layerblocks/run.sh
# Environment:
#   BUILD_DIR   build directory holding bin/orbek-opt (default: build)
#   ORBEK_OPT   the orbek-opt binary (overrides BUILD_DIR)
#   SIZES       block counts, smallest first (default: "10000 100000")
#   DEPTH       nesting depth of a tower (default: 8)
#   REPEAT      runs per measurement; the fastest one counts (default: 3)
#
# Times are CPU times (user + system) of one orbek-opt run reading the file
# and printing to /dev/null, net of a run on an empty module.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
orbek_opt="${ORBEK_OPT:-$build/bin/orbek-opt}"
sizes=(${SIZES:-10000 100000})
depth="${DEPTH:-8}"
repeat="${REPEAT:-3}"
timer=/usr/bin/time

for tool in "$orbek_opt" "$timer"; do
  [[ -x "$tool" ]] || { echo "missing executable: $tool" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  local best="" line
  for ((i = 0; i < repeat; i++)); do
    line=$("$timer" -f "%U %S" "$orbek_opt" "$1" -o /dev/null 2>&1 \
             >/dev/null | tail -n 1)
    [[ "$line" =~ ^[0-9.]+\ [0-9.]+$ ]] ||
      { echo "run failed: $1: $line" >&2; exit 1; }
    line=$(awk '{ printf "%.2f", $1 + $2 }' <<<"$line")
    if [[ -z "$best" ]] || awk -v a="$line" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best="$line"
    fi
  done
  echo "$best"
}

printf 'firrtl.circuit "Bench" {\n  firrtl.module @Bench() {\n  }\n}\n' >"$work/empty.mlir"
t0=$(run "$work/empty.mlir")
echo "orbek-opt: $orbek_opt; depth $depth; net of an empty module ($t0 s)"
printf '%9s %9s %8s %9s\n' blocks ops "cpu s" "us/op"
for n in "${sizes[@]}"; do
  ops=$(python3 "$here/gen.py" -n "$n" --depth "$depth" -o "$work/l-$n.mlir" 2>&1)
  t=$(run "$work/l-$n.mlir")
  printf '%9d %9d %8.2f %9s\n' "$n" "$ops" "$t" \
    "$(awk -v t="$t" -v t0="$t0" -v n="$ops" 'BEGIN { printf "%.3f", (t - t0) * 1e6 / n }')"
done
