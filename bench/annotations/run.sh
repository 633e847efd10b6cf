#!/usr/bin/env bash
# Benchmark: resolving annotation target paths and building the
# hierarchical-path table of a generated circuit. Configures and builds the
# benchmark program against an existing build directory, then runs it at two
# sizes: 1,000 modules with 10,000 targets and 10,000 paths, and 10,000
# modules with 100,000 targets and 100,000 paths. The program reports, for
# each size, the time to resolve every target with fresh caches and the time
# to build the table (fastest of REPEAT runs, and the median), the time per
# target and per path, and the growth from the smaller size, which is about
# 10x when both are linear.
#
# Usage: bench/annotations/run.sh
# Environment:
#   BUILD_DIR   build directory holding the libraries (default: build)
#   BENCH_DIR   where to build the benchmark (default: $BUILD_DIR/bench-annotations)
#   REPEAT      runs per size (default: 5)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${BUILD_DIR:-$root/build}" && pwd)"
bench="${BENCH_DIR:-$build/bench-annotations}"

cmake -G Ninja -S "$here" -B "$bench" -DORBEK_BUILD_DIR="$build" >/dev/null
cmake --build "$bench" >"$bench/build.log" 2>&1 ||
  { cat "$bench/build.log" >&2; exit 1; }
"$bench/annotations-bench" --repeat "${REPEAT:-5}" 1000:10000 10000:100000
# The same from cold processor caches: the smaller circuit fits in them and
# the larger one does not, which by itself makes warm runs grow faster
# than the work does.
"$bench/annotations-bench" --repeat "${REPEAT:-5}" --cold 1000:10000 10000:100000
