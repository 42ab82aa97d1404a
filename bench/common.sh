# Shared by the side-by-side scripts: the build folder, an installed folder
# whose dictionary is the full French word list (in a temporary folder removed
# at exit), and per_run, which times a whole process.
# Usage: source bench/common.sh [BUILD_DIR]   (default: build)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
wordlist=/usr/share/dict/french
runs=20

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_BIN=$build/bin WORDLARK_SOURCE=$root QT_QPA_PLATFORM=offscreen
"$build/bin/wordlark-testfolder" "$work" --words "$wordlist" >/dev/null
folder=$work/install

# Microseconds per run of a command, over $runs runs.
per_run() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000 ))
}
