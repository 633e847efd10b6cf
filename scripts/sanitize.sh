#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# ${BUILD_DIR:-build-asan} and runs every test there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
"$root/scripts/install-deps.sh"
BUILD_TYPE=RelWithDebInfo CMAKE_EXTRA_ARGS="-DORBEK_SANITIZE=ON" \
  "$root/scripts/build.sh"
# The installed LLVM is not instrumented, but its allocator headers poison
# memory when compiled into our instrumented code; ignore manual poisoning so
# only real faults are reported.
export ASAN_OPTIONS="detect_leaks=0:allow_user_poisoning=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
/usr/lib/llvm-22/bin/lit -sv "$BUILD_DIR/test" "$BUILD_DIR/unittests"
