#!/usr/bin/env bash
# Side by side, as whole processes over the same words:
#   wordlark-dico crossword|rhyme PATTERN   (the rhyme files of an installed folder)
#   grep -x -E REGEX WORDS                   (WORDS: every word of those files)
# then the search alone (Google Benchmark) on the same folder.
#
# WORDS is what wordlark-dico itself lists for "a*" to "z*" and "*a" to "*z",
# so that both programs read the same words. wordlark-dico compares the folded
# words (lower case, no accents): the regular expression gives each letter the
# class of every character that folds to it ("e" is [eéèêëEÉÈÊË]), "?" is "."
# and "*" is ".+". Both write their output to a file and must find words; the
# words they find are compared and must be the same.
# Usage: bench/rhymes_vs_grep.sh [BUILD_DIR] [--folder FOLDER] [--rounds N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=30
source "$root/bench/common.sh"
bench_arguments "$@"
complete_folder
export LC_ALL=C.UTF-8
dico=$build/bin/wordlark-dico

for letter in {a..z}; do
  for request in "$letter*" "*$letter"; do
    rc=0
    "$dico" --folder "$folder" rhyme "$request" >>"$work/listing" 2>/dev/null || rc=$?
    [ "$rc" -le 1 ] || { echo "wordlark-dico rhyme $request : code de sortie $rc" >&2; exit 1; }
  done
done
cut -f1 "$work/listing" | sort -u >"$work/words"

# The class of the characters that fold to each letter.
declare -A class=([a]='aàâäáãåæAÀÂÄÁÃÅÆ' [c]='cçCÇ' [e]='eéèêëEÉÈÊË' [i]='iîïìíIÎÏÌÍ' [n]='nñNÑ'
  [o]='oôöòóõOÔÖÒÓÕ' [u]='uûüùúUÛÜÙÚ' [y]='yÿY')
regex_of() {
  local pattern=$1 out= c k
  for ((k = 0; k < ${#pattern}; ++k)); do
    c=${pattern:k:1}
    case $c in
      '?') out+=. ;;
      '*') out+=.+ ;;
      [a-z]) out+="[${class[$c]:-$c${c^^}}]" ;;
      *) out+=$c ;;
    esac
  done
  printf '%s' "$out"
}

patterns=(
  "crossword ??ur?e" "crossword m?is?n" "crossword c?e??r" "crossword ?a?a?e" "crossword a?"
  "crossword ??ion" "crossword b??????" "crossword ?????????e" "crossword p?r???" "crossword t?t?"
  "rhyme *tion" "rhyme re*ment" "rhyme pr*e*e" "rhyme *eau" "rhyme *e"
  "rhyme *x*" "rhyme a*z" "rhyme *ment" "rhyme con*" "rhyme *ique"
)
for i in "${!patterns[@]}"; do
  read -r kind pattern <<<"${patterns[$i]}"
  add_command "dico$i" "$dico" --folder "$folder" "$kind" "$pattern"
  add_command "grep$i" grep -x -E "$(regex_of "$pattern")" "$work/words"
done
run_rounds "$rounds"

echo "$(wc -l <"$work/words") mots ; $rounds exécutions par commande en tours entrelacés ; temps par exécution (µs)"
printf '%-10s %-12s %10s %10s %10s %10s %8s %8s %s\n' genre motif "dico méd." "dico min" "grep méd." "grep min" \
  "grep/dico" mots "mêmes mots"
different=0
for i in "${!patterns[@]}"; do
  read -r kind pattern <<<"${patterns[$i]}"
  same=oui
  if ! cmp -s <(words_of "$work/out/dico$i") <(sort -u "$work/out/grep$i"); then
    same=NON
    different=1
  fi
  printf '%-10s %-12s %10d %10d %10d %10d %8s %8d %s\n' "$kind" "$pattern" "$(median_us "dico$i")" \
    "$(minimum_us "dico$i")" "$(median_us "grep$i")" "$(minimum_us "grep$i")" \
    "$(ratio "$(median_us "grep$i")" "$(median_us "dico$i")")" "$(wc -l <"$work/out/dico$i")" "$same"
done
[ "$different" -eq 0 ] || echo "ATTENTION : des motifs ne donnent pas les mêmes mots (colonne « mêmes mots »)"

echo
WORDLARK_BENCH_FOLDER=$folder "$build/bin/rhymes_bench" --benchmark_counters_tabular=true
