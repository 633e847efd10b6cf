#!/usr/bin/env bash
# Benchmark: orbek-opt against mlir-opt by instruction counts, phase by phase,
# on inputs of the same op count, plus the thread speedup of verification and
# the memory per op.
#
# Inputs (firrtl for orbek-opt, the anchor for mlir-opt):
#   circuit      2,000 modules of circuit.py against func/call
#   mixed-N      the mixed circuit of mixed.py at N = 10k, 100k and 1M ops
#                against func/call, llvm.struct, memref and scf.if
#   fold         --canonicalize on canonicalize/gen.py --mode fold, 200k ops
#                of which the folder and the rules leave about a quarter
#   dead         --canonicalize on gen.py --copies, 200k ops of which half
#                are unused copies
#   circuit-canon  --canonicalize on the 2,000-module circuit
#
# Every run is single-threaded (--mlir-disable-threading) under
# valgrind --tool=callgrind; phases.py splits the profile into parse,
# verify, pass and print by the inclusive costs of MLIR's own entry points
# (mlir::parseAsmSourceFile, mlir::verify, mlir::PassManager::run,
# mlir::AsmState and mlir::Operation::print), which both tools share, so the
# split does not depend on either tool's code. "net" is the whole run less a
# run of the same tool and flags on a near-empty input (start-up, dialect
# registration). Op counts are counted in the generic form that each tool
# prints, so implicit terminators count too.
#
# Then: verification of the 10,000-module circuit (and its anchor) with 8
# threads against one (bench/instance-graph's verify-bench under
# taskset -c 0-7: the median of REPEAT timings each), and the peak RSS per
# op of a plain run at the largest mixed size (/usr/bin/time, net of the
# near-empty input).
#
# Usage: bench/compare.sh           (the sizes above)
#        QUICK=1 bench/compare.sh   (a tenth of the sizes, 1M becomes 50k)
# Environment:
#   BUILD_DIR   build directory holding bin/orbek-opt (default: build)
#   ORBEK_OPT   the orbek-opt binary (overrides BUILD_DIR)
#   MLIR_OPT    the mlir-opt binary (default: /usr/lib/llvm-22/bin/mlir-opt)
#   INPUTS      the inputs to run (default: all of the above)
#   JOBS        callgrind runs at a time (default: 2)
#   REPEAT      timings of the thread and memory runs (default: 5)
#   THREADS     0 skips the thread and memory runs (default: 1)
#   KEEP        keep the generated files and profiles in this directory
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
orbek_opt="${ORBEK_OPT:-$build/bin/orbek-opt}"
mlir_opt="${MLIR_OPT:-/usr/lib/llvm-22/bin/mlir-opt}"
repeat="${REPEAT:-5}"
jobs="${JOBS:-2}"
source "$here/timing.sh"
command -v valgrind >/dev/null || { echo "needs valgrind" >&2; exit 1; }

if [[ -n "${QUICK:-}" ]]; then
  modules=200 mixed=(1000 10000 50000) chain=20000 verify_modules=1000
else
  modules=2000 mixed=(10000 100000 1000000) chain=200000 verify_modules=10000
fi
all=(circuit)
for n in "${mixed[@]}"; do all+=("mixed-$n"); done
all+=(fold dead circuit-canon)
inputs=(${INPUTS:-${all[@]}})

echo "generating inputs in $work" >&2
printf 'firrtl.circuit "M0" {\n  firrtl.module @M0() {\n  }\n}\n' >"$work/empty.fir.mlir"
printf 'func.func @M0() {\n  return\n}\n' >"$work/empty.func.mlir"
# gen <input>: writes $work/<input>.{fir,func}.mlir; sets flags[<input>].
declare -A flags
gen() {
  local name="$1" f="$work/$1.fir.mlir" a="$work/$1.func.mlir"
  case "$name" in
    circuit | circuit-canon)
      python3 "$here/circuit.py" --dialect firrtl -m "$modules" -o "$f" 2>/dev/null
      python3 "$here/circuit.py" --dialect func -m "$modules" -o "$a" 2>/dev/null ;;
    mixed-*)
      python3 "$here/mixed.py" --dialect firrtl -n "${name#mixed-}" -o "$f" 2>/dev/null
      python3 "$here/mixed.py" --dialect func -n "${name#mixed-}" -o "$a" 2>/dev/null ;;
    fold)
      python3 "$here/canonicalize/gen.py" --dialect firrtl --mode fold -n "$chain" -o "$f" 2>/dev/null
      python3 "$here/canonicalize/gen.py" --dialect arith --mode fold -n "$chain" -o "$a" 2>/dev/null ;;
    dead)
      python3 "$here/gen.py" --dialect firrtl --copies -n "$chain" -o "$f"
      python3 "$here/gen.py" --dialect arith --copies -n "$chain" -o "$a" ;;
    *) echo "unknown input: $name" >&2; exit 1 ;;
  esac
  case "$name" in
    fold | dead | circuit-canon) flags[$name]=--canonicalize ;;
    *) flags[$name]= ;;
  esac
}
for name in "${inputs[@]}"; do gen "$name"; done

# count_ops <tool> <input> [flags...]: ops in the generic form of the output.
count_ops() {
  local tool="$1" input="$2"
  shift 2
  "$tool" --allow-unregistered-dialect --mlir-print-op-generic "$@" "$input" |
    grep -cE '^ *(%[^=]*= )?"[a-z_]+\.[a-z_.]+"'
}
declare -A ops_in ops_out
for name in "${inputs[@]}"; do
  echo "counting ops: $name" >&2
  for side in fir func; do
    tool=$orbek_opt
    [[ $side == func ]] && tool=$mlir_opt
    ops_in[$name,$side]=$(count_ops "$tool" "$work/$name.$side.mlir")
    [[ -z "${flags[$name]}" ]] ||
      ops_out[$name,$side]=$(count_ops "$tool" "$work/$name.$side.mlir" ${flags[$name]})
  done
done

# Profiles: <input>.<side>.cg and empty.<side>.<flags>.cg, JOBS at a time.
profile() {
  local tool="$1" input="$2" out="$3"
  shift 3
  valgrind --tool=callgrind --callgrind-out-file="$out" "$tool" \
    --allow-unregistered-dialect --mlir-disable-threading "$@" "$input" \
    -o /dev/null >/dev/null 2>"$out.log" ||
    { echo "profile failed: $tool $input (see $out.log)" >&2; return 1; }
  python3 "$here/phases.py" "$out" >"$out.phases"
}
export -f profile
export here
{
  for side in fir func; do
    tool=$orbek_opt
    [[ $side == func ]] && tool=$mlir_opt
    echo "$tool $work/empty.$side.mlir $work/empty.$side.print.cg"
    echo "$tool $work/empty.$side.mlir $work/empty.$side.canon.cg --canonicalize"
    for name in "${inputs[@]}"; do
      echo "$tool $work/$name.$side.mlir $work/$name.$side.cg${flags[$name]:+ ${flags[$name]}}"
    done
  done
} | xargs -P "$jobs" -L 1 bash -c 'echo "profiling $2" >&2; profile "$@"' _

# phase <input> <side>: "total parse verify pass print" of the profile.
phase() { cat "$work/$1.$2.cg.phases"; }
empty_total() {
  local kind=print
  [[ -n "${flags[$1]}" ]] && kind=canon
  read -r t _ <"$work/empty.$2.$kind.cg.phases"
  echo "$t"
}
mega() { awk -v a="$1" 'BEGIN { printf "%.1f", a / 1e6 }'; }

echo
echo "orbek-opt: $orbek_opt"
echo "mlir-opt:  $mlir_opt"
echo "instructions (millions), single thread; ratio = orbek-opt / mlir-opt"
echo
printf '%-16s %-5s %9s %9s %9s %9s %9s %9s %9s %9s %7s\n' input tool ops \
  "ops out" total net parse verify pass print "net/op"
for name in "${inputs[@]}"; do
  for side in fir func; do
    read -r t p v s o <<<"$(phase "$name" "$side")"
    net=$((t - $(empty_total "$name" "$side")))
    printf '%-16s %-5s %9s %9s %9s %9s %9s %9s %9s %9s %7.0f\n' "$name" \
      "$([[ $side == fir ]] && echo orbek || echo mlir)" \
      "${ops_in[$name,$side]}" "${ops_out[$name,$side]:--}" "$(mega "$t")" \
      "$(mega "$net")" "$(mega "$p")" "$(mega "$v")" "$(mega "$s")" \
      "$(mega "$o")" "$(awk -v a="$net" -v n="${ops_in[$name,$side]}" 'BEGIN { print a / n }')"
  done
done

echo
echo "ratios orbek-opt / mlir-opt:"
printf '%-16s %7s %7s %7s %7s %7s %7s\n' input total net parse verify pass print
for name in "${inputs[@]}"; do
  read -r t1 p1 v1 s1 o1 <<<"$(phase "$name" fir)"
  read -r t2 p2 v2 s2 o2 <<<"$(phase "$name" func)"
  n1=$((t1 - $(empty_total "$name" fir))) n2=$((t2 - $(empty_total "$name" func)))
  pass="-"
  [[ -n "${flags[$name]}" ]] && pass=$(ratio "$s1" "$s2")
  printf '%-16s %7s %7s %7s %7s %7s %7s\n' "$name" "$(ratio "$t1" "$t2")" \
    "$(ratio "$n1" "$n2")" "$(ratio "$p1" "$p2")" "$(ratio "$v1" "$v2")" \
    "$pass" "$(ratio "$o1" "$o2")"
done

[[ "${THREADS:-1}" == 0 ]] && exit 0

# Verification with 8 threads against one.
bench_dir="$build/bench-instance-graph"
cmake -G Ninja -S "$here/instance-graph" -B "$bench_dir" \
  -DORBEK_BUILD_DIR="$(cd "$build" && pwd)" >/dev/null
cmake --build "$bench_dir" --target verify-bench >"$bench_dir/build.log" 2>&1 ||
  { cat "$bench_dir/build.log" >&2; exit 1; }
python3 "$here/circuit.py" --dialect firrtl -m "$verify_modules" \
  -o "$work/verify.fir.mlir" 2>/dev/null
python3 "$here/circuit.py" --dialect func -m "$verify_modules" \
  -o "$work/verify.func.mlir" 2>/dev/null
echo
echo "verification of $verify_modules modules, 8 threads (taskset -c 0-7) against 1:"
taskset -c 0-7 "$bench_dir/verify-bench" --repeat "$repeat" --threads 8 \
  "$work/verify.fir.mlir" "$work/verify.func.mlir"

# Peak memory per op at the largest mixed size.
large=${mixed[-1]}
if [[ ! -f "$work/mixed-$large.fir.mlir" ]]; then gen "mixed-$large"; fi
extra=(--mlir-disable-threading)
read -r _ m1 <<<"$(run "$orbek_opt" "$work/mixed-$large.fir.mlir")"
read -r _ m0 <<<"$(run "$orbek_opt" "$work/empty.fir.mlir")"
read -r _ a1 <<<"$(run "$mlir_opt" "$work/mixed-$large.func.mlir")"
read -r _ a0 <<<"$(run "$mlir_opt" "$work/empty.func.mlir")"
bo=$(per_op_b "$m1" "$m0" "$large") ba=$(per_op_b "$a1" "$a0" "$large")
echo
echo "peak RSS per op, mixed circuit of $large ops (net of an empty input):"
echo "  orbek-opt $bo bytes, mlir-opt $ba bytes, ratio $(ratio "$bo" "$ba")"
echo "  (bench/memory.py -n $large splits it into heap, input text and code)"
