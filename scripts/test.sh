#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a normal build,
# then a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh test

jobs=$(nproc)
echo "== Construction et tests =="
bash scripts/build.sh build -DWORDLARK_WERROR=ON -DWORDLARK_TESTS=ON -DWORDLARK_BENCHMARKS=ON
(cd build && ctest --output-on-failure -j "$jobs")

echo "== Construction et tests sous AddressSanitizer et UndefinedBehaviorSanitizer =="
bash scripts/build.sh build-asan -DWORDLARK_WERROR=ON -DWORDLARK_SANITIZE=ON -DWORDLARK_TESTS=ON -DWORDLARK_BENCHMARKS=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
(cd build-asan && ctest --output-on-failure -j "$jobs")
