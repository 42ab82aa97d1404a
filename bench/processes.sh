#!/usr/bin/env bash
# Whole processes side by side, in one run on the same machine: wordlark-dico's
# commands against /bin/true (the cost of starting any process), an -w and
# grep -x on the word list /usr/share/dict/french. Every command writes its
# output to a file and must succeed with words found (bench/common.sh); the
# rounds interleave the commands.
#
# For each command: the median and the minimum of its elapsed time per run,
# its mean CPU time (user + system) per run, each also as a multiple of
# /bin/true's, and the peak resident memory of one run (/usr/bin/time,
# "Maximum resident set size"). Then the longest-word
# search benchmark (bench/longest_bench.cpp) on the same installed folder.
#
# Usage: bench/processes.sh [BUILD_DIR] [--folder FOLDER] [--rounds N]
#                           [--also LABEL DICO FOLDER]...
#   BUILD_DIR  build whose wordlark-dico is measured (default: build)
#   --folder   installed folder to read (default: a complete folder built
#              with BUILD_DIR's wordlark-setup in a temporary directory)
#   --also     measures another wordlark-dico too (for instance an earlier
#              build) on its own installed folder, in the same rounds
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=100
declare -a labels=() dicos=() folders=() shared=()
while [ $# -gt 0 ]; do
  case $1 in
    --also) labels+=("$2"); dicos+=("$3"); folders+=("$4"); shift 4 ;;
    *) shared+=("$1"); shift ;;
  esac
done
source "$root/bench/common.sh"
bench_arguments "${shared[@]}"
complete_folder
wordlist=/usr/share/dict/french
an=/usr/games/an

labels=("dico" "${labels[@]}")
dicos=("$build/bin/wordlark-dico" "${dicos[@]}")
folders=("$folder" "${folders[@]}")

add_command true /bin/true
for i in "${!labels[@]}"; do
  d=("${dicos[$i]}" --folder "${folders[$i]}")
  l=${labels[$i]}
  add_command "$l:check" "${d[@]}" check maison
  add_command "$l:define" "${d[@]}" define maison
  add_command "$l:anagram7" "${d[@]}" anagram ESARTIN
  add_command "$l:anagram12" "${d[@]}" anagram ESARTINULOCP
  add_command "$l:anagram20" "${d[@]}" anagram ESARTINULOCPMDGBVHFE
  add_command "$l:anagram26" "${d[@]}" anagram ABCDEFGHIJKLMNOPQRSTUVWXYZ
  add_command "$l:crossword" "${d[@]}" crossword '??ur?e'
  add_command "$l:rhyme" "${d[@]}" rhyme '*tion'
done
[ -x "$an" ] && add_command an-w "$an" -w -d "$wordlist" esartin
add_command grep-x env LC_ALL=C.UTF-8 grep -x -E '..ur.e' "$wordlist"

run_rounds "$rounds"

true_median=$(median_us true)
true_minimum=$(minimum_us true)
true_cpu=$(cpu_mean_us true)
printf '%-16s %12s %6s %10s %6s %10s %6s %9s %7s\n' commande "médiane (µs)" "/true" "min (µs)" "/true" \
  "CPU (µs)" "/true" "RSS (Ko)" lignes
for name in "${command_names[@]}"; do
  m=$(median_us "$name")
  n=$(minimum_us "$name")
  c=$(cpu_mean_us "$name")
  [ -s "$work/out/$name" ] || [ "$name" = true ] || { echo "$name : aucune ligne écrite" >&2; exit 1; }
  printf '%-16s %12d %6s %10d %6s %10d %6s %9s %7d\n' "$name" "$m" "$(ratio "$m" "$true_median")" "$n" \
    "$(ratio "$n" "$true_minimum")" "$c" "$(ratio "$c" "$true_cpu")" "$(peak_kb "$name")" "$(wc -l <"$work/out/$name")"
done
echo "($rounds exécutions par commande, en tours entrelacés ; sorties écrites dans des fichiers ; CPU :"
echo " temps utilisateur et système moyen d'une exécution ; RSS : pic de mémoire résidente d'une exécution)"
# The same request gives the same lines in every build compared.
for i in "${!labels[@]}"; do
  [ "$i" -eq 0 ] && continue
  for what in check define anagram7 anagram12 anagram20 anagram26 crossword rhyme; do
    cmp -s "$work/out/dico:$what" "$work/out/${labels[$i]}:$what" ||
      echo "ATTENTION : ${labels[$i]}:$what ne donne pas les mêmes lignes que dico:$what"
  done
done

# The longest-word search inside one process, on the same dictionary.
if [ -x "$build/bin/longest_bench" ]; then
  echo
  WORDLARK_BENCH_FOLDER=$folder "$build/bin/longest_bench" --benchmark_counters_tabular=true
fi
