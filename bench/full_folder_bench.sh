#!/usr/bin/env bash
# Builds the complete installed folder in a temporary directory, then runs a
# benchmark on it (its registry in WORDLARK_HKCU).
# Usage: bench/full_folder_bench.sh BENCHMARK [BUILD_DIR] [benchmark options...]
#   e.g. bench/full_folder_bench.sh zeravezerav_bench   (BUILD_DIR: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=$1
build=$(cd "${2:-$root/build}" && pwd)
shift $(($# >= 2 ? 2 : 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_HKCU=$work/hkcu.reg
"$build/bin/wordlark-setup" install --folder "$work/Wordlark" >/dev/null 2>&1
"$build/bin/$name" "$@"
