#!/usr/bin/env bash
# Usage: scripts/sanitize.sh [address|thread]   (default address)
#
# address: builds with AddressSanitizer and UndefinedBehaviorSanitizer into
#   ${BUILD_DIR:-build-asan} and runs every test there.
# thread: builds orbek-opt with ThreadSanitizer (clang) into
#   ${BUILD_DIR:-build-tsan}, generates a circuit of ${TSAN_MODULES:-2000}
#   modules and verifies, canonicalizes and CSEs it with MLIR's multithreading
#   on: modules are verified and rewritten in parallel. Any report fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-address}"
"$root/scripts/install-deps.sh"

case "$mode" in
address)
  export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
  BUILD_TYPE=RelWithDebInfo CMAKE_EXTRA_ARGS="-DORBEK_SANITIZE=ON ${CMAKE_EXTRA_ARGS:-}" \
    "$root/scripts/build.sh"
  # The installed LLVM is not instrumented, but its allocator headers poison
  # memory when compiled into our instrumented code; ignore manual poisoning
  # so only real faults are reported.
  export ASAN_OPTIONS="detect_leaks=0:allow_user_poisoning=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  /usr/lib/llvm-22/bin/lit -sv "$BUILD_DIR/test" "$BUILD_DIR/unittests"
  ;;
thread)
  missing=()
  for p in clang-22 libclang-rt-22-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$p")
  done
  if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  export BUILD_DIR="${BUILD_DIR:-$root/build-tsan}"
  BUILD_TYPE=RelWithDebInfo CMAKE_EXTRA_ARGS="-DCMAKE_C_COMPILER=clang-22 \
    -DCMAKE_CXX_COMPILER=clang++-22 -DCMAKE_C_FLAGS=-fsanitize=thread \
    -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
    -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread ${CMAKE_EXTRA_ARGS:-}" \
    "$root/scripts/build.sh" ${BUILD_JOBS:+-j "$BUILD_JOBS"} --target orbek-opt
  circuit="$BUILD_DIR/tsan-circuit.mlir"
  python3 "$root/scripts/gen-circuit.py" "${TSAN_MODULES:-2000}" > "$circuit"
  # libMLIR and libLLVM are not instrumented: TSan sees their locks but not
  # their atomics, so it ignores accesses made from them and the suppressions
  # file names what remains wholly inside them. Reports in this project's
  # code are not suppressed.
  log="$BUILD_DIR/tsan-report"
  rm -f "$log".*
  export TSAN_OPTIONS="ignore_noninstrumented_modules=1:report_signal_unsafe=0:halt_on_error=0:exitcode=66:log_path=$log:suppressions=$root/scripts/tsan-suppressions.txt"
  status=0
  # Verification after parsing runs over the modules in parallel, then the
  # per-module pipeline, then the circuit-wide passes.
  "$BUILD_DIR/bin/orbek-opt" --allow-unregistered-dialect \
    --pass-pipeline='builtin.module(firrtl.circuit(firrtl.module(canonicalize,cse)),canonicalize,cse)' \
    "$circuit" -o "$BUILD_DIR/tsan-out.mlir" || status=$?
  if compgen -G "$log.*" > /dev/null; then
    cat "$log".*
    echo "ThreadSanitizer reported races (see above)" >&2
    exit 1
  fi
  if ((status)); then
    echo "orbek-opt failed ($status)" >&2
    exit "$status"
  fi
  # The rewritten circuit must still verify (single-threaded this time).
  "$BUILD_DIR/bin/orbek-opt" --allow-unregistered-dialect --mlir-disable-threading \
    "$BUILD_DIR/tsan-out.mlir" -o /dev/null
  echo "ThreadSanitizer: no reports over $(grep -c 'firrtl.module ' "$circuit") modules"
  ;;
*)
  echo "usage: $0 [address|thread]" >&2
  exit 2
  ;;
esac
