#!/usr/bin/env bash
# Benchmark: the cost per op of parsing, verifying and printing a circuit of
# many modules (instances between them, bundle-typed ports, subfield and
# subindex access, primitive ops; see bench/circuit.py) with orbek-opt,
# against mlir-opt on a func/func.call program of the same op count, both in
# one run.
#
# Usage: bench/circuit.sh            (2,000 and 10,000 modules)
#   MODULES="200 2000" bench/circuit.sh
# Environment:
#   BUILD_DIR   build directory holding bin/orbek-opt (default: build)
#   ORBEK_OPT   the orbek-opt binary (overrides BUILD_DIR)
#   MLIR_OPT    the mlir-opt binary (default: /usr/lib/llvm-22/bin/mlir-opt)
#   MODULES     module counts, smallest first (default: "2000 10000")
#   REPEAT      runs per measurement; the fastest one counts (default: 3)
#   FLAGS       extra flags for both tools (for example --mlir-disable-threading)
#   BASE_OPT    another orbek-opt (an earlier build) to measure in the same run
#   KEEP        keep the generated files in this directory
#
# Per-op figures leave out what a run on an empty input costs. Times are CPU
# times (user + system) and elapsed times; threading is left as the tools
# default it unless FLAGS says otherwise.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
orbek_opt="${ORBEK_OPT:-$build/bin/orbek-opt}"
mlir_opt="${MLIR_OPT:-/usr/lib/llvm-22/bin/mlir-opt}"
sizes=(${MODULES:-2000 10000})
repeat="${REPEAT:-3}"
flags=(${FLAGS:-})
timer=/usr/bin/time

for tool in "$orbek_opt" "$mlir_opt" "$timer"; do
  [[ -x "$tool" ]] || { echo "missing executable: $tool" >&2; exit 1; }
done

work="${KEEP:-$(mktemp -d)}"
mkdir -p "$work"
[[ -n "${KEEP:-}" ]] || trap 'rm -rf "$work"' EXIT

# run <tool> <input>: prints "<cpu seconds> <elapsed seconds> <max RSS KB>"
# of the fastest (by CPU time) of $repeat runs.
run() {
  local tool="$1" input="$2" best="" line
  for ((i = 0; i < repeat; i++)); do
    line=$("$timer" -f "%U %S %e %M" "$tool" --allow-unregistered-dialect \
             "${flags[@]}" "$input" -o /dev/null 2>&1 >/dev/null | tail -n 1)
    [[ "$line" =~ ^[0-9.]+\ [0-9.]+\ [0-9.]+\ [0-9]+$ ]] ||
      { echo "run failed: $tool $input: $line" >&2; exit 1; }
    line=$(awk '{ printf "%.2f %.2f %d", $1 + $2, $3, $4 }' <<<"$line")
    if [[ -z "$best" ]] ||
       awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
      best="$line"
    fi
  done
  echo "$best"
}

echo "generating inputs in $work" >&2
printf 'firrtl.circuit "M0" {\n  firrtl.module @M0() {\n  }\n}\n' >"$work/firrtl-0.mlir"
printf 'func.func @M0() {\n  return\n}\n' >"$work/func-0.mlir"
declare -A ops
for m in "${sizes[@]}"; do
  ops[$m]=$(python3 "$root/bench/circuit.py" --dialect firrtl -m "$m" \
              -o "$work/firrtl-$m.mlir" 2>&1)
  n=$(python3 "$root/bench/circuit.py" --dialect func -m "$m" \
        -o "$work/func-$m.mlir" 2>&1)
  [[ "$n" == "${ops[$m]}" ]] ||
    { echo "op counts differ: ${ops[$m]} vs $n" >&2; exit 1; }
done

declare -A cpu wall rss
tools=(orbek mlir)
[[ -n "${BASE_OPT:-}" ]] && tools+=(base)
for m in 0 "${sizes[@]}"; do
  for tool in "${tools[@]}"; do
    echo "running $tool, $m modules" >&2
    case $tool in
      orbek) result=$(run "$orbek_opt" "$work/firrtl-$m.mlir") ;;
      base) result=$(run "$BASE_OPT" "$work/firrtl-$m.mlir") ;;
      mlir) result=$(run "$mlir_opt" "$work/func-$m.mlir") ;;
    esac
    read -r cpu[$tool,$m] wall[$tool,$m] rss[$tool,$m] <<<"$result"
  done
done

net() { awk -v a="$1" -v b="$2" -v n="$3" -v s="$4" 'BEGIN { printf "%.3f", (a - b) * s / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

echo
echo "orbek-opt: $orbek_opt ${flags[*]}"
echo "mlir-opt:  $mlir_opt ${flags[*]}"
[[ -n "${BASE_OPT:-}" ]] && echo "base:      $BASE_OPT ${flags[*]}"
echo "parse + verify + print; fastest of $repeat runs by CPU time;"
echo "per-op figures net of a run on an empty input"
echo
printf '%8s %9s  %-6s %7s %7s %9s %9s %8s %9s\n' modules ops tool "cpu s" "wall s" \
  "cpu us/op" "wall us/op" "RSS MB" "bytes/op"
for m in "${sizes[@]}"; do
  n=${ops[$m]}
  for tool in "${tools[@]}"; do
    printf '%8d %9d  %-6s %7.2f %7.2f %9s %9s %8.1f %9s\n' "$m" "$n" "$tool" \
      "${cpu[$tool,$m]}" "${wall[$tool,$m]}" \
      "$(net "${cpu[$tool,$m]}" "${cpu[$tool,0]}" "$n" 1e6)" \
      "$(net "${wall[$tool,$m]}" "${wall[$tool,0]}" "$n" 1e6)" \
      "$(awk -v m="${rss[$tool,$m]}" 'BEGIN { print m / 1024 }')" \
      "$(net "${rss[$tool,$m]}" "${rss[$tool,0]}" "$n" 1024)"
  done
done
# ratios <tool> <reference>: per-op ratios of two tools.
ratios() {
  local a="$1" b="$2"
  printf '%8s %8s %8s %8s\n' modules cpu wall memory
  for m in "${sizes[@]}"; do
    n=${ops[$m]}
    printf '%8d %8s %8s %8s\n' "$m" \
      "$(ratio "$(net "${cpu[$a,$m]}" "${cpu[$a,0]}" "$n" 1e6)" "$(net "${cpu[$b,$m]}" "${cpu[$b,0]}" "$n" 1e6)")" \
      "$(ratio "$(net "${wall[$a,$m]}" "${wall[$a,0]}" "$n" 1e6)" "$(net "${wall[$b,$m]}" "${wall[$b,0]}" "$n" 1e6)")" \
      "$(ratio "$(net "${rss[$a,$m]}" "${rss[$a,0]}" "$n" 1e6)" "$(net "${rss[$b,$m]}" "${rss[$b,0]}" "$n" 1e6)")"
  done
}
echo
echo "ratios orbek-opt / mlir-opt (per op):"
ratios orbek mlir
if [[ -n "${BASE_OPT:-}" ]]; then
  echo
  echo "ratios base / mlir-opt (per op):"
  ratios base mlir
fi
