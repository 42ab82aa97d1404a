#!/usr/bin/env bash
# test.sh [quick]: installs what is missing, builds, and runs the tests.
# Without argument (the run CI makes): every test, twice: a normal build, then
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any report
# fails the run.
# quick: the tests labelled unit and gui (cmake/wordlark.cmake lists the
# labels), in the normal build only.
# Builds and tests use at most $WORDLARK_JOBS jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

case "${1-}:$#" in
  :0) mode=all ;;
  quick:1) mode=quick ;;
  *) echo "Usage : test.sh [quick]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh test

jobs=${WORDLARK_JOBS:-$(nproc)}
if [ "$mode" = quick ]; then
  echo "== Construction et tests rapides (unit, gui) =="
  # The benchmarks keep the folder's setting: this run measures nothing.
  bash scripts/build.sh build -DWORDLARK_WERROR=ON -DWORDLARK_TESTS=ON
  (cd build && ctest --output-on-failure -j "$jobs" -L '^(unit|gui)$')
  exit 0
fi

echo "== Construction et tests =="
bash scripts/build.sh build -DWORDLARK_WERROR=ON -DWORDLARK_TESTS=ON -DWORDLARK_BENCHMARKS=ON
(cd build && ctest --output-on-failure -j "$jobs")

echo "== Construction et tests sous AddressSanitizer et UndefinedBehaviorSanitizer =="
bash scripts/build.sh build-asan -DWORDLARK_WERROR=ON -DWORDLARK_SANITIZE=ON -DWORDLARK_TESTS=ON -DWORDLARK_BENCHMARKS=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
(cd build-asan && ctest --output-on-failure -j "$jobs")
