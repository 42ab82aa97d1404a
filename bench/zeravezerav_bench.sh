#!/usr/bin/env bash
# Builds the complete installed folder, then measures the frames of the
# ZeravezErav melting animation on it (bench/zeravezerav_bench.cpp).
# Usage: bench/zeravezerav_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_HKCU=$work/hkcu.reg
"$build/bin/wordlark-setup" install --folder "$work/Wordlark" >/dev/null 2>&1
"$build/bin/zeravezerav_bench"
