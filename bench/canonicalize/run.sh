#!/usr/bin/env bash
# Benchmark: the cost per op of --canonicalize with orbek-opt on a generated
# firrtl module with work for the folder and the rewrite rules (gen.py, mode
# "fold"), side by side with mlir-opt --canonicalize on an arith function of
# the same op count and the same kinds of identities; the same on programs
# where nothing applies (mode "noop") and on programs of dead ops only (mode
# "dead"); and orbek-opt alone on a circuit of many modules of declarations
# and connects (mode "decls"). Every input is also run without a pass (parse,
# verify, print), so that the cost of the pass itself shows as the
# difference.
#
# Usage: bench/canonicalize/run.sh        (N = 200000 and 1000000 ops)
#   SIZES="20000 100000" bench/canonicalize/run.sh
# Environment:
#   BUILD_DIR   build directory holding bin/orbek-opt (default: build)
#   ORBEK_OPT   the orbek-opt binary (overrides BUILD_DIR)
#   MLIR_OPT    the mlir-opt binary (default: /usr/lib/llvm-22/bin/mlir-opt)
#   SIZES       op counts, smallest first (default: "200000 1000000")
#   REPEAT      runs per measurement; the fastest one counts (default: 3)
#   MODES       modes to run (default: "fold noop dead decls")
#   FLAGS       extra flags for every run (for example --mlir-disable-threading)
#   IR_SIZE     also count the instructions of single-threaded runs of this
#               many ops under callgrind (slow; try 20000), a measure that
#               other load on the machine does not disturb
#   KEEP        keep the generated files in this directory
#
# Per-op figures leave out what a run on an empty input costs (start-up,
# dialect loading, the binary's own memory). Each run reads the input from a
# file and writes the output to /dev/null. Times are CPU times (user +
# system); memory is the peak resident set.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
orbek_opt="${ORBEK_OPT:-$build/bin/orbek-opt}"
mlir_opt="${MLIR_OPT:-/usr/lib/llvm-22/bin/mlir-opt}"
sizes=(${SIZES:-200000 1000000})
repeat="${REPEAT:-3}"
modes=(${MODES:-fold noop dead decls})
extra=(${FLAGS:-})
source "$root/bench/timing.sh"


echo "generating inputs in $work" >&2
printf 'firrtl.circuit "Bench" {\n  firrtl.module @Bench() {\n  }\n}\n' \
  >"$work/firrtl-empty.mlir"
printf 'func.func @bench() {\n  return\n}\n' >"$work/arith-empty.mlir"

# Runs: key "<mode>,<tool>,<run>" (run: print or canonicalize), per size.
declare -A secs rss ops
for mode in "${modes[@]}"; do
  for n in "${sizes[@]}"; do
    ops[$mode,$n]=$(python3 "$here/gen.py" --dialect firrtl --mode "$mode" \
                      -n "$n" -o "$work/firrtl-$mode-$n.mlir" 2>&1)
    [[ "$mode" == decls ]] ||
      python3 "$here/gen.py" --dialect arith --mode "$mode" -n "$n" \
        -o "$work/arith-$mode-$n.mlir" 2>/dev/null
  done
done

# measure <key> <tool> <empty input> <input prefix> [flags...]
measure() {
  local key="$1" tool="$2" empty="$3" prefix="$4" result
  shift 4
  echo "running $key" >&2
  result=$(run "$tool" "$empty" "$@")
  read -r secs[$key,0] rss[$key,0] <<<"$result"
  for n in "${sizes[@]}"; do
    result=$(run "$tool" "$prefix-$n.mlir" "$@")
    read -r secs[$key,$n] rss[$key,$n] <<<"$result"
  done
}

rows=()
for mode in "${modes[@]}"; do
  if [[ "$mode" == decls ]]; then
    measure "decls,orbek,print" "$orbek_opt" "$work/firrtl-empty.mlir" \
      "$work/firrtl-decls"
    measure "decls,orbek,canonicalize" "$orbek_opt" "$work/firrtl-empty.mlir" \
      "$work/firrtl-decls" --canonicalize
    rows+=("decls,orbek,print" "decls,orbek,canonicalize")
  else
    for tool in orbek mlir; do
      [[ $tool == orbek ]] && bin="$orbek_opt" dialect=firrtl ||
        bin="$mlir_opt" dialect=arith
      measure "$mode,$tool,print" "$bin" "$work/$dialect-empty.mlir" \
        "$work/$dialect-$mode"
      measure "$mode,$tool,canonicalize" "$bin" "$work/$dialect-empty.mlir" \
        "$work/$dialect-$mode" --canonicalize
      rows+=("$mode,$tool,print" "$mode,$tool,canonicalize")
    done
  fi
done

echo
echo "orbek-opt: $orbek_opt ${extra[*]}"
echo "mlir-opt:  $mlir_opt ${extra[*]}"
echo "CPU time (user + system) and peak RSS of the fastest of $repeat runs;"
echo "per-op figures net of a run on an empty input"
echo
printf '%-6s %-6s %-13s %9s %8s %9s %9s %10s\n' \
  mode tool run ops "cpu s" "us/op" "RSS MB" "bytes/op"
for key in "${rows[@]}"; do
  IFS=, read -r mode tool flags <<<"$key"
  for n in "${sizes[@]}"; do
    t=${secs[$key,$n]} t0=${secs[$key,0]} m=${rss[$key,$n]} m0=${rss[$key,0]}
    printf '%-6s %-6s %-13s %9d %8.2f %9s %9.1f %10s\n' "$mode" "$tool" \
      "$flags" "${ops[$mode,$n]}" "$t" "$(per_op_us "$t" "$t0" "$n")" \
      "$(awk -v m="$m" 'BEGIN { print m / 1024 }')" "$(per_op_b "$m" "$m0" "$n")"
  done
done

echo
echo "ratios orbek-opt / mlir-opt of --canonicalize (per op):"
printf '%-6s %9s %8s %8s\n' mode ops time memory
for mode in "${modes[@]}"; do
  [[ "$mode" == decls ]] && continue
  a="$mode,orbek,canonicalize" b="$mode,mlir,canonicalize"
  for n in "${sizes[@]}"; do
    printf '%-6s %9d %8s %8s\n' "$mode" "$n" \
      "$(ratio "$(per_op_us "${secs[$a,$n]}" "${secs[$a,0]}" "$n")" \
               "$(per_op_us "${secs[$b,$n]}" "${secs[$b,0]}" "$n")")" \
      "$(ratio "$(per_op_b "${rss[$a,$n]}" "${rss[$a,0]}" "$n")" \
               "$(per_op_b "${rss[$b,$n]}" "${rss[$b,0]}" "$n")")"
  done
done

# The pass alone: a run with --canonicalize less one that only parses,
# verifies and prints.
net_us() { awk -v c="$1" -v p="$2" -v n="$3" 'BEGIN { printf "%.3f", (c - p) * 1e6 / n }'; }
echo
echo "--canonicalize net of parsing, verifying and printing (us/op), orbek-opt / mlir-opt:"
printf '%-6s %9s %8s %8s %8s\n' mode ops orbek mlir ratio
for mode in "${modes[@]}"; do
  [[ "$mode" == decls ]] && continue
  for n in "${sizes[@]}"; do
    o=$(net_us "${secs[$mode,orbek,canonicalize,$n]}" "${secs[$mode,orbek,print,$n]}" "$n")
    m=$(net_us "${secs[$mode,mlir,canonicalize,$n]}" "${secs[$mode,mlir,print,$n]}" "$n")
    printf '%-6s %9d %8s %8s %8s\n' "$mode" "$n" "$o" "$m" "$(ratio "$o" "$m")"
  done
done

if ((${#sizes[@]} > 1)); then
  small=${sizes[0]} large=${sizes[-1]}
  echo
  echo "growth from $small to $large ops ($(ratio "$large" "$small")x the ops), net of an empty input:"
  for key in "${rows[@]}"; do
    t0=${secs[$key,0]} m0=${rss[$key,0]}
    grow_t=$(awk -v a="${secs[$key,$large]}" -v b="${secs[$key,$small]}" -v z="$t0" \
               'BEGIN { if (b - z > 0) printf "%.2f", (a - z) / (b - z); else print "n/a" }')
    grow_m=$(awk -v a="${rss[$key,$large]}" -v b="${rss[$key,$small]}" -v z="$m0" \
               'BEGIN { if (b - z > 0) printf "%.2f", (a - z) / (b - z); else print "n/a" }')
    printf '  %-28s time %sx  memory %sx\n' "$key" "$grow_t" "$grow_m"
  done
fi

# Instruction counts: deterministic, so they show small differences that
# the timings of a loaded machine hide.
if [[ -n "${IR_SIZE:-}" ]]; then
  command -v valgrind >/dev/null || { echo "IR_SIZE needs valgrind" >&2; exit 1; }
  n=$IR_SIZE
  # count <tool> <input> [flags...]: instructions of one run, summed over
  # the processes it starts (a wrapper script execs the tool).
  count() {
    local tool="$1" input="$2"
    shift 2
    valgrind --tool=callgrind --trace-children=yes \
      --callgrind-out-file=/dev/null "$tool" \
      --allow-unregistered-dialect --mlir-disable-threading "$@" "$input" \
      -o /dev/null 2>&1 |
      awk '/Collected :/ { sum += $NF } END { printf "%d", sum }'
  }
  declare -A ir
  for mode in "${modes[@]}"; do
    [[ "$mode" == decls ]] && continue
    python3 "$here/gen.py" --dialect firrtl --mode "$mode" -n "$n" \
      -o "$work/ir-firrtl-$mode.mlir" 2>/dev/null
    python3 "$here/gen.py" --dialect arith --mode "$mode" -n "$n" \
      -o "$work/ir-arith-$mode.mlir" 2>/dev/null
  done
  for run in print canonicalize; do
    flag=()
    [[ $run == canonicalize ]] && flag=(--canonicalize)
    echo "counting instructions: empty inputs, $run" >&2
    ir[orbek,empty,$run]=$(count "$orbek_opt" "$work/firrtl-empty.mlir" "${flag[@]}")
    ir[mlir,empty,$run]=$(count "$mlir_opt" "$work/arith-empty.mlir" "${flag[@]}")
    for mode in "${modes[@]}"; do
      [[ "$mode" == decls ]] && continue
      echo "counting instructions: $mode, $run" >&2
      ir[orbek,$mode,$run]=$(count "$orbek_opt" "$work/ir-firrtl-$mode.mlir" "${flag[@]}")
      ir[mlir,$mode,$run]=$(count "$mlir_opt" "$work/ir-arith-$mode.mlir" "${flag[@]}")
    done
  done
  per_op_ir() { awk -v a="$1" -v b="$2" -v n="$n" 'BEGIN { printf "%.0f", (a - b) / n }'; }
  echo
  echo "instructions per op at $n ops (single-threaded, net of an empty input):"
  printf '%-6s %-13s %9s %9s %8s\n' mode run orbek mlir ratio
  for mode in "${modes[@]}"; do
    [[ "$mode" == decls ]] && continue
    for run in print canonicalize; do
      o=$(per_op_ir "${ir[orbek,$mode,$run]}" "${ir[orbek,empty,$run]}")
      m=$(per_op_ir "${ir[mlir,$mode,$run]}" "${ir[mlir,empty,$run]}")
      printf '%-6s %-13s %9s %9s %8s\n' "$mode" "$run" "$o" "$m" "$(ratio "$o" "$m")"
    done
  done
fi
