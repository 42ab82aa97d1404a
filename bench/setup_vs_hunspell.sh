#!/usr/bin/env bash
# The whole build of the installed folder beside the analysis it cannot avoid,
# in one run on the same word list: `hunspell -d fr_FR -m` over every word, then
# `wordlark-setup install`. Prints wall time and peak memory of each.
# Usage: bench/setup_vs_hunspell.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
wordlist=/usr/share/dict/french
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_HKCU=$work/hkcu.reg

measure() {  # label command...
  local label=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1
  read -r seconds kilobytes <"$work/time"
  printf '%-40s %8.2f s %8d Mo\n' "$label" "$seconds" $((kilobytes / 1024))
}

echo "$(nproc) cœurs, $(wc -l <"$wordlist") mots"
measure "hunspell -d fr_FR -m (analyse seule)" sh -c "hunspell -d fr_FR -m <'$wordlist'"
measure "wordlark-setup install (tout)" "$build/bin/wordlark-setup" install --folder "$work/Wordlark"
