#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures Wordlark in DIR with the options
# given, then builds it. The configure step runs on every call (it is quick when
# nothing changed), so options given later are never silently ignored; options
# not given keep the value they had in DIR's cache.
# The build uses at most $WORDLARK_JOBS jobs (default: every core).
set -euo pipefail
dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
generator=()
if [ ! -f "$dir/CMakeCache.txt" ]; then generator=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo); fi
cmake -S "$root" -B "$dir" "${generator[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "${WORDLARK_JOBS:-$(nproc)}"
