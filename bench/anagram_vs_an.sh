#!/usr/bin/env bash
# Side by side, as whole processes on the same letters and the same word list:
#   wordlark-dico anagram LETTERS   (the longest words the letters make)
#   an -w -d WORDLIST LETTERS        (every word the letters make)
# then the joker's descent benchmark on the same dictionary.
# Usage: bench/anagram_vs_an.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
wordlist=/usr/share/dict/french
an=/usr/games/an
runs=20

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_BIN=$build/bin WORDLARK_SOURCE=$root QT_QPA_PLATFORM=offscreen
"$build/bin/wordlark-testfolder" "$work" --words "$wordlist" >/dev/null
folder=$work/install

# Milliseconds per run of a command, over $runs runs.
per_run() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000 ))
}

printf '%-14s %12s %12s %8s %8s\n' lettres "dico (µs)" "an -w (µs)" rapport mots
for letters in ESARTINULO AEIOURSTLN MAISONELAN QWERTYUIOP BEAUCOUPDE CHIENRATOS ELEPHANTSA; do
  lower=$(echo "$letters" | tr 'A-Z' 'a-z')
  dico=$(per_run "$build/bin/wordlark-dico" --folder "$folder" anagram "$letters")
  peer=$(per_run "$an" -w -d "$wordlist" "$lower")
  words=$("$build/bin/wordlark-dico" --folder "$folder" anagram "$letters" 2>/dev/null | wc -l || true)
  printf '%-14s %12s %12s %8s %8s\n' "$letters" "$dico" "$peer" "$(( peer / (dico > 0 ? dico : 1) ))x" "$words"
done

echo
WORDLARK_BENCH_FOLDER=$folder "$build/bin/words_bench" --benchmark_counters_tabular=true
