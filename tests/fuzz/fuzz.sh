#!/usr/bin/env bash
# fuzz.sh build FUZZ_DIR SOURCE_DIR CLANGXX
#   Configures (once) and builds the fuzz targets with clang in FUZZ_DIR.
# fuzz.sh run FUZZ_DIR SOURCE_DIR TARGET ARTIFACTS_DIR
#   Runs fuzz_TARGET for WORDLARK_FUZZ_SECONDS seconds (30 by default) from its
#   seed corpus tests/fuzz/corpus/TARGET; new inputs go to FUZZ_DIR/corpus, a
#   failing input to ARTIFACTS_DIR. Fails when the target finds a fault.
set -euo pipefail
mode=$1 dir=$2 src=$3
case "$mode" in
  build)
    clangxx=$4
    clang=${clangxx/clang++/clang}
    generator=()
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S "$src" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$clang" \
      -DCMAKE_CXX_COMPILER="$clangxx" -DWORDLARK_FUZZ=ON -DWORDLARK_TESTS=ON -DWORDLARK_BENCHMARKS=OFF >/dev/null
    cmake --build "$dir" --parallel 4 --target fuzz_grid_record fuzz_registry fuzz_index_file fuzz_rhyme_record
    ;;
  run)
    target=$4 artifacts=$5
    seconds=${WORDLARK_FUZZ_SECONDS:-30}
    mkdir -p "$dir/corpus/$target" "$artifacts"
    "$dir/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$dir/corpus/$target" "$src/tests/fuzz/corpus/$target" 2>&1 | tail -n 25
    exit "${PIPESTATUS[0]}"
    ;;
  *)
    echo "usage: fuzz.sh build|run ..." >&2
    exit 2
    ;;
esac
