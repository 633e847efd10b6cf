#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [seconds]   (default 600)
#
# Builds the libFuzzer target orbek-fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into ${BUILD_DIR:-build-fuzz}, seeds it with
# every `// -----` chunk of the lit inputs and with generated circuits
# (test/Differential/circuitgen.py), and fuzzes for the given seconds.
# The corpus grows in fuzz/corpus; crashes, timeouts and round-trip failures
# land in fuzz/artifacts (both ignored by git). Replay one with
#   build-fuzz/bin/orbek-fuzz fuzz/artifacts/crash-...
# or minimize it with
#   build-fuzz/bin/orbek-fuzz -minimize_crash=1 -runs=20000 fuzz/artifacts/crash-...
# FUZZ_WORKERS (default: half the cores, at most 6) sets the parallel workers,
# BUILD_JOBS the parallel compile jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build="${BUILD_DIR:-$root/build-fuzz}"
work="${FUZZ_DIR:-$root/fuzz}"
cores="$(nproc)"
workers="${FUZZ_WORKERS:-$(( cores / 2 > 6 ? 6 : (cores / 2 > 0 ? cores / 2 : 1) ))}"

"$root/scripts/install-deps.sh"
missing=()
for p in clang-22 libclang-rt-22-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="$build" BUILD_TYPE=RelWithDebInfo \
  CMAKE_EXTRA_ARGS="-DCMAKE_C_COMPILER=clang-22 -DCMAKE_CXX_COMPILER=clang++-22 \
    -DORBEK_SANITIZE=ON -DORBEK_FUZZ=ON ${CMAKE_EXTRA_ARGS:-}" \
  "$root/scripts/build.sh" ${BUILD_JOBS:+-j "$BUILD_JOBS"} --target orbek-fuzz orbek-fuzz-replay

# Fresh seeds on each run, so that edits to the lit suite reach the fuzzer.
seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$build/bin/orbek-fuzz-replay" --write-seeds "$seeds" \
  --known-failures "$root/test/Fuzz/known-failures.txt" "$root/test"
"$build/bin/orbek-fuzz-replay" --write-seeds "$seeds" --split "$root"/examples/*.mlir
# Generated circuits reach registers, memories, when blocks and forces in
# combinations the lit inputs do not; the ones longer than -max_len are left
# out, since the fuzzer would only see their first bytes (about half of
# them, since each register, read port and instance has an output of its
# own; twice the seeds keep the count).
max_len=8192
python3 "$root/test/Differential/circuitgen.py" --seeds 1:801 --size 4 --out-dir "$seeds/gen"
find "$seeds/gen" -name '*.mlir' -size +"$max_len"c -delete
for f in "$seeds/gen"/*.mlir; do mv "$f" "$seeds/circuitgen-$(basename "$f")"; done
rmdir "$seeds/gen"

# A dictionary of the op names, type and attribute keywords the suite uses.
dict="$build/fuzz.dict"
cat "$root"/test/*/*.mlir "$root"/test/*/*/*.mlir 2>/dev/null \
  | grep -v '^ *//' \
  | grep -oE '!?#?[a-z]+\.[a-zA-Z_][a-zA-Z0-9_.]*<?|\b[a-zA-Z_]+ = |<[a-z]+ ' \
  | sort -u | sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/' > "$dict"

mkdir -p "$work/corpus" "$work/artifacts"
# The installed LLVM is not instrumented, but its allocator headers poison
# memory when compiled into our instrumented code; ignore manual poisoning so
# only real faults are reported.
export ASAN_OPTIONS="detect_leaks=0:allow_user_poisoning=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Fork mode keeps fuzzing after a finding; each one is kept as an artifact.
"$build/bin/orbek-fuzz" "$work/corpus" "$seeds" \
  -dict="$dict" -max_len="$max_len" -timeout=10 -rss_limit_mb=4096 \
  -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" 2>&1 | tee "$work/last-run.log"
echo "artifacts in $work/artifacts:"
ls "$work/artifacts"
