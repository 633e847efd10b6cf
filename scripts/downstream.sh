#!/usr/bin/env bash
# Installs the build into a temporary prefix, builds the downstream project of
# test/downstream against the installed package, and runs its tool on a
# circuit: what another project consuming the library does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Runs a step quietly, showing its output only when it fails.
step() {
  local log="$work/step.log"
  "$@" > "$log" 2>&1 || { cat "$log" >&2; echo "downstream: failed: $*" >&2; exit 1; }
}
step cmake --install "$build" --prefix "$work/prefix"
step cmake -G Ninja -S "$root/test/downstream" -B "$work/build" \
  -DCMAKE_PREFIX_PATH="$work/prefix"
step cmake --build "$work/build"
out="$("$work/build/downstream-opt" "$root/test/downstream/circuit.mlir")"
grep -q 'downstream.double %a : !firrtl.uint<4> -> !firrtl.uint<5>' <<<"$out"
# The op's firrtl type constraint is enforced.
if "$work/build/downstream-opt" - <<<'
firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.sint<4>) {
    %0 = downstream.double %a : !firrtl.sint<4> -> !firrtl.uint<5>
  }
}' > /dev/null 2> "$work/error.log"; then
  echo "downstream: a sint operand was accepted" >&2
  exit 1
fi
grep -q "expected firrtl.uint, but found '!firrtl.sint<4>'" "$work/error.log" \
  || { cat "$work/error.log" >&2; exit 1; }
echo "downstream: installed package builds and runs"
