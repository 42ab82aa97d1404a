#!/usr/bin/env bash
# Builds the complete installed folder, then measures the RuviZoru joker and
# the definition display on it (bench/ruvizoru_bench.cpp).
# Usage: bench/ruvizoru_bench.sh [BUILD_DIR]   (default: build)
exec bash "$(dirname "$0")/full_folder_bench.sh" ruvizoru_bench "${1:-$(dirname "$0")/../build}" --benchmark_counters_tabular=true
