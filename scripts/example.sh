#!/usr/bin/env bash
# Installs what is missing, builds, and runs the driver on the example circuit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target orbek-opt
"${BUILD_DIR:-$root/build}/bin/orbek-opt" "$root/examples/circuit.mlir"
