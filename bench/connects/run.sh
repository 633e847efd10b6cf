#!/usr/bin/env bash
# Benchmark: the cost per op of parsing, verifying and printing a module of
# N wires, each connected from a port field or an earlier wire (gen.py),
# side by side with the primitive-op chain of bench/gen.py of the same
# number of ops, and how the connect module's cost grows from the smallest
# to the largest N.
#
# Usage: bench/connects/run.sh        (N = 200000 and 1000000 wires)
#   SIZES="20000 100000" bench/connects/run.sh
# Environment:
#   BUILD_DIR   build directory holding bin/orbek-opt (default: build)
#   ORBEK_OPT   the orbek-opt binary (overrides BUILD_DIR)
#   SIZES       wire counts, smallest first (default: "200000 1000000")
#   REPEAT      runs per measurement; the fastest one counts (default: 3)
#   KEEP        keep the generated files in this directory
#
# Times are CPU times (user + system) of one orbek-opt run reading the file
# and printing to /dev/null, net of a run on an empty module.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
orbek_opt="${ORBEK_OPT:-$build/bin/orbek-opt}"
sizes=(${SIZES:-200000 1000000})
repeat="${REPEAT:-3}"
timer=/usr/bin/time

for tool in "$orbek_opt" "$timer"; do
  [[ -x "$tool" ]] || { echo "missing executable: $tool" >&2; exit 1; }
done

work="${KEEP:-$(mktemp -d)}"
mkdir -p "$work"
[[ -n "${KEEP:-}" ]] || trap 'rm -rf "$work"' EXIT

# run <input>: the CPU seconds of the fastest of $repeat runs.
run() {
  local best="" line
  for ((i = 0; i < repeat; i++)); do
    line=$("$timer" -f "%U %S" "$orbek_opt" --allow-unregistered-dialect \
             "$1" -o /dev/null 2>&1 >/dev/null | tail -n 1)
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
declare -A ops secs
for n in "${sizes[@]}"; do
  echo "generating $n wires in $work" >&2
  ops[$n]=$(python3 "$here/gen.py" -n "$n" -o "$work/connects-$n.mlir" 2>&1)
  python3 "$root/bench/gen.py" --dialect firrtl -n "${ops[$n]}" \
    -o "$work/chain-$n.mlir"
done

echo "running the empty module" >&2
t0=$(run "$work/empty.mlir")
for n in "${sizes[@]}"; do
  echo "running $n wires" >&2
  # Alternate the two inputs so that both see the same machine load.
  secs[connects,$n]=$(run "$work/connects-$n.mlir")
  secs[chain,$n]=$(run "$work/chain-$n.mlir")
done

per_op_us() { awk -v t="$1" -v t0="$t0" -v n="$2" 'BEGIN { printf "%.3f", (t - t0) * 1e6 / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

echo
echo "orbek-opt: $orbek_opt"
echo "parse + verify + print, CPU time of the fastest of $repeat runs, net of an empty module ($t0 s)"
echo
printf '%9s %9s  %-9s %8s %9s\n' wires ops input "cpu s" "us/op"
for n in "${sizes[@]}"; do
  for input in connects chain; do
    printf '%9d %9d  %-9s %8.2f %9s\n' "$n" "${ops[$n]}" "$input" \
      "${secs[$input,$n]}" "$(per_op_us "${secs[$input,$n]}" "${ops[$n]}")"
  done
done

echo
echo "per-op cost of the connect module / the primitive-op chain (limit 1.5):"
for n in "${sizes[@]}"; do
  printf '  %9d wires: %s\n' "$n" \
    "$(ratio "$(per_op_us "${secs[connects,$n]}" "${ops[$n]}")" \
             "$(per_op_us "${secs[chain,$n]}" "${ops[$n]}")")"
done

if ((${#sizes[@]} > 1)); then
  small=${sizes[0]} large=${sizes[-1]}
  grow() {
    awk -v a="${secs[$1,$large]}" -v b="${secs[$1,$small]}" -v z="$t0" \
      'BEGIN { if (b - z > 0) printf "%.2f", (a - z) / (b - z); else print "n/a" }'
  }
  echo
  echo "total cost at $large / at $small wires ($(ratio "$large" "$small")x the wires; limit 5.5 for connects):"
  echo "  connects: $(grow connects)x"
  echo "  chain:    $(grow chain)x"
fi
