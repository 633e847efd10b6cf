#!/usr/bin/env bash
# Benchmark: the cost per op of parsing, verifying and printing a large
# module of firrtl primitive ops with orbek-opt, against mlir-opt on an arith
# program of the same number of ops, and the same for --canonicalize; and
# --cse and --canonicalize over the same programs in which every op is
# followed by an unused copy of it (modes "cse" and "dead": half the ops are
# duplicates, and dead).
#
# Usage: bench/run.sh            (sizes 200000 and 1000000)
#   SIZES="20000 100000" bench/run.sh
# Environment:
#   BUILD_DIR   build directory holding bin/orbek-opt (default: build)
#   ORBEK_OPT   the orbek-opt binary (overrides BUILD_DIR)
#   MLIR_OPT    the mlir-opt binary (default: /usr/lib/llvm-22/bin/mlir-opt)
#   SIZES       op counts, smallest first (default: "200000 1000000")
#   REPEAT      runs per measurement; the fastest one counts (default: 3)
#   MODES       the modes to run (default: "print canonicalize cse dead")
#   KEEP        keep the generated files in this directory
#
# Per-op figures leave out what a run on an empty input costs (start-up,
# dialect loading, the binary's own memory). Each run reads the input from a
# file and writes the output to /dev/null; threading is left as the tools
# default it. Times are CPU times (user + system).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
orbek_opt="${ORBEK_OPT:-$build/bin/orbek-opt}"
mlir_opt="${MLIR_OPT:-/usr/lib/llvm-22/bin/mlir-opt}"
sizes=(${SIZES:-200000 1000000})
repeat="${REPEAT:-3}"
source "$root/bench/timing.sh"

echo "generating inputs in $work" >&2
printf 'firrtl.circuit "Bench" {\n  firrtl.module @Bench() {\n  }\n}\n' \
  >"$work/firrtl-0.mlir"
printf 'func.func @bench() {\n  return\n}\n' >"$work/arith-0.mlir"
for n in "${sizes[@]}"; do
  python3 "$root/bench/gen.py" --dialect firrtl -n "$n" -o "$work/firrtl-$n.mlir"
  python3 "$root/bench/gen.py" --dialect arith -n "$n" -o "$work/arith-$n.mlir"
  python3 "$root/bench/gen.py" --dialect firrtl -n "$n" --copies \
    -o "$work/firrtl-copies-$n.mlir"
  python3 "$root/bench/gen.py" --dialect arith -n "$n" --copies \
    -o "$work/arith-copies-$n.mlir"
done
cp "$work/firrtl-0.mlir" "$work/firrtl-copies-0.mlir"
cp "$work/arith-0.mlir" "$work/arith-copies-0.mlir"

declare -A secs rss
modes=(${MODES:-print canonicalize cse dead})
flags_print=()
flags_canonicalize=(--canonicalize)
flags_cse=(--cse)
flags_dead=(--canonicalize)
input_print="" input_canonicalize="" input_cse="-copies" input_dead="-copies"
for mode in "${modes[@]}"; do
  declare -n flags="flags_$mode"
  declare -n input="input_$mode"
  for n in 0 "${sizes[@]}"; do
    echo "running $mode, $n ops" >&2
    result=$(run "$orbek_opt" "$work/firrtl$input-$n.mlir" "${flags[@]}")
    read -r secs[orbek,$mode,$n] rss[orbek,$mode,$n] <<<"$result"
    result=$(run "$mlir_opt" "$work/arith$input-$n.mlir" "${flags[@]}")
    read -r secs[mlir,$mode,$n] rss[mlir,$mode,$n] <<<"$result"
  done
  unset -n flags input
done

# Per-op time in microseconds and memory in bytes, net of the empty run.

echo
echo "orbek-opt: $orbek_opt"
echo "mlir-opt:  $mlir_opt"
echo "CPU time (user + system) and peak RSS of the fastest of $repeat runs;"
echo "per-op figures net of a run on an empty input"
echo
printf '%-13s %9s  %-6s %8s %10s %9s %10s\n' \
  mode ops tool "cpu s" "us/op" "RSS MB" "bytes/op"
for mode in "${modes[@]}"; do
  for n in "${sizes[@]}"; do
    for tool in orbek mlir; do
      t=${secs[$tool,$mode,$n]} t0=${secs[$tool,$mode,0]}
      m=${rss[$tool,$mode,$n]} m0=${rss[$tool,$mode,0]}
      printf '%-13s %9d  %-6s %8.2f %10s %9.1f %10s\n' "$mode" "$n" "$tool" \
        "$t" "$(per_op_us "$t" "$t0" "$n")" "$(awk -v m="$m" 'BEGIN { print m / 1024 }')" \
        "$(per_op_b "$m" "$m0" "$n")"
    done
  done
done

echo
echo "ratios orbek-opt / mlir-opt (per op):"
printf '%-13s %9s %8s %8s\n' mode ops time memory
for mode in "${modes[@]}"; do
  for n in "${sizes[@]}"; do
    to=$(per_op_us "${secs[orbek,$mode,$n]}" "${secs[orbek,$mode,0]}" "$n")
    tm=$(per_op_us "${secs[mlir,$mode,$n]}" "${secs[mlir,$mode,0]}" "$n")
    mo=$(per_op_b "${rss[orbek,$mode,$n]}" "${rss[orbek,$mode,0]}" "$n")
    mm=$(per_op_b "${rss[mlir,$mode,$n]}" "${rss[mlir,$mode,0]}" "$n")
    printf '%-13s %9d %8s %8s\n' "$mode" "$n" "$(ratio "$to" "$tm")" \
      "$(ratio "$mo" "$mm")"
  done
done

if ((${#sizes[@]} > 1)); then
  small=${sizes[0]} large=${sizes[-1]}
  echo
  echo "scaling from $small to $large ops ($(ratio "$large" "$small")x the ops), total cost net of an empty input:"
  for mode in "${modes[@]}"; do
    for tool in orbek mlir; do
      t0=${secs[$tool,$mode,0]}
      grow=$(awk -v a="${secs[$tool,$mode,$large]}" -v b="${secs[$tool,$mode,$small]}" \
               -v z="$t0" 'BEGIN { if (b - z > 0) printf "%.2f", (a - z) / (b - z); else print "n/a" }')
      printf '  %-13s %-6s time %sx\n' "$mode" "$tool" "$grow"
    done
  done
fi
