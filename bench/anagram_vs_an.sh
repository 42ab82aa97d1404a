#!/usr/bin/env bash
# Side by side, as whole processes on the same letters, each writing its output
# to a file (bench/common.sh: interleaved rounds, exit status checked):
#   wordlark-dico anagram LETTERS   (the longest words the letters make, from
#                                    the complete installed folder)
#   an -w -d WORDLIST LETTERS        (every word the letters make, from the
#                                    word list /usr/share/dict/french)
# The two do not answer the same question: an's figures are a reference for
# the cost of a whole anagram search, not a comparison of equal results.
# Then the joker's descent benchmark on the same dictionary.
# Usage: bench/anagram_vs_an.sh [BUILD_DIR] [--folder FOLDER] [--rounds N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=20
source "$root/bench/common.sh"
bench_arguments "$@"
complete_folder
an=/usr/games/an
wordlist=/usr/share/dict/french
letters=(ESARTINULO AEIOURSTLN MAISONELAN BEAUCOUPDE CHIENRATOS ELEPHANTSA)
for l in "${letters[@]}"; do
  add_command "dico-$l" "$build/bin/wordlark-dico" --folder "$folder" anagram "$l"
  add_command "an-$l" "$an" -w -d "$wordlist" "${l,,}"
done
run_rounds "$rounds"

printf '%-14s %12s %12s %12s %12s %8s %8s\n' lettres "dico méd." "dico min" "an méd." "an min" "dico" "an"
for l in "${letters[@]}"; do
  printf '%-14s %12d %12d %12d %12d %8d %8d\n' "$l" "$(median_us "dico-$l")" "$(minimum_us "dico-$l")" \
    "$(median_us "an-$l")" "$(minimum_us "an-$l")" "$(wc -l <"$work/out/dico-$l")" "$(wc -l <"$work/out/an-$l")"
done
echo "(temps par exécution en µs ; $rounds exécutions par commande ; dernières colonnes : lignes écrites)"

echo
WORDLARK_BENCH_FOLDER=$folder "$build/bin/words_bench" --benchmark_counters_tabular=true
