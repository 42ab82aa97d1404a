#!/usr/bin/env bash
# Side by side, as whole processes on the same letters and the same word list:
#   wordlark-dico anagram LETTERS   (the longest words the letters make)
#   an -w -d WORDLIST LETTERS        (every word the letters make)
# then the joker's descent benchmark on the same dictionary.
# Usage: bench/anagram_vs_an.sh [BUILD_DIR]   (default: build)
set -euo pipefail
source "$(dirname "$0")/common.sh" "${1:-}"
an=/usr/games/an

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
