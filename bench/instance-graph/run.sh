#!/usr/bin/env bash
# Benchmark: building the instance graph of a generated circuit. Configures
# and builds the benchmark program against an existing build directory, then
# runs it at two sizes: 1,000 modules with 10,000 instances and 10,000
# modules with 100,000 instances. The program reports the time to construct
# the graph (the fastest of REPEAT constructions, and the median), the time
# per module plus instance, and the growth between the two sizes, which is
# about 10x when construction is linear.
#
# Usage: bench/instance-graph/run.sh
# Environment:
#   BUILD_DIR   build directory holding the libraries (default: build)
#   BENCH_DIR   where to build the benchmark (default: $BUILD_DIR/bench-instance-graph)
#   REPEAT      graph constructions per size (default: 5)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${BUILD_DIR:-$root/build}" && pwd)"
bench="${BENCH_DIR:-$build/bench-instance-graph}"

cmake -G Ninja -S "$here" -B "$bench" -DORBEK_BUILD_DIR="$build" >/dev/null
cmake --build "$bench" >"$bench/build.log" 2>&1 ||
  { cat "$bench/build.log" >&2; exit 1; }
"$bench/instance-graph-bench" --repeat "${REPEAT:-5}" 1000:10000 10000:100000
