#!/usr/bin/env bash
# Side by side, as whole processes over the same word list:
#   wordlark-dico crossword|rhyme PATTERN   (the rhyme files of an installed folder)
#   grep -x -E REGEX WORDLIST                ("?" as ".", "*" as ".+")
# then the search alone (Google Benchmark) on the same folder.
# grep compares accented letters as they are while wordlark-dico folds them,
# so the word counts may differ a little; the times are what is compared.
# Usage: bench/rhymes_vs_grep.sh [BUILD_DIR]   (default: build)
set -euo pipefail
source "$(dirname "$0")/common.sh" "${1:-}"

regex_of() { printf '%s' "$1" | sed -e 's/?/./g' -e 's/\*/.+/g'; }

printf '%-10s %-12s %12s %12s %8s %8s %8s\n' genre motif "dico (µs)" "grep (µs)" rapport "mots" "grep"
while read -r kind pattern; do
  regex=$(regex_of "$pattern")
  dico=$(per_run "$build/bin/wordlark-dico" --folder "$folder" "$kind" "$pattern")
  peer=$(per_run env LC_ALL=C.UTF-8 grep -x -E "$regex" "$wordlist")
  words=$("$build/bin/wordlark-dico" --folder "$folder" "$kind" "$pattern" 2>/dev/null | wc -l || true)
  found=$(LC_ALL=C.UTF-8 grep -c -x -E "$regex" "$wordlist" || true)
  ratio=$(awk -v a="$peer" -v b="$dico" 'BEGIN { printf "%.1fx", a / (b > 0 ? b : 1) }')
  printf '%-10s %-12s %12s %12s %8s %8s %8s\n' "$kind" "$pattern" "$dico" "$peer" "$ratio" "$words" "$found"
done <<'LIST'
crossword ??ur?e
crossword m?is?n
crossword c?e??r
crossword ?a?a?e
crossword a?
rhyme *tion
rhyme re*ment
rhyme pr*e*e
rhyme *eau
rhyme *e
LIST

echo
WORDLARK_BENCH_FOLDER=$folder "$build/bin/rhymes_bench" --benchmark_counters_tabular=true
