#!/usr/bin/env bash
# Whole processes side by side, in one run on the same machine: wordlark-dico's
# commands against /bin/true (the cost of starting any process), an -w and
# grep -x on the word list /usr/share/dict/french. Runs are interleaved (one
# batch of each command per round) so that a change of load on the machine
# weighs on every command alike.
#
# For each command: CPU time (user + system) and elapsed time per run, both
# also as a multiple of /bin/true's, and the peak resident memory of one run
# (/usr/bin/time -v, "Maximum resident set size"). Then the longest-word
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
build=$root/build
folder=
rounds=10
batch=20
declare -a labels=() dicos=() folders=()
while [ $# -gt 0 ]; do
  case $1 in
    --folder) folder=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --also) labels+=("$2"); dicos+=("$3"); folders+=("$4"); shift 4 ;;
    *) build=$(cd "$1" && pwd); shift ;;
  esac
done
wordlist=/usr/share/dict/french
an=/usr/games/an

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$folder" ]; then
  WORDLARK_HKCU=$work/hkcu.reg "$build/bin/wordlark-setup" install --folder "$work/Wordlark" >/dev/null 2>&1
  folder=$work/Wordlark
fi
labels=("dico" "${labels[@]}")
dicos=("$build/bin/wordlark-dico" "${dicos[@]}")
folders=("$folder" "${folders[@]}")

# The commands, one a line: name, then the command line (word-split).
commands=$work/commands
echo "true /bin/true" >"$commands"
for i in "${!labels[@]}"; do
  d="${dicos[$i]} --folder ${folders[$i]}"
  l=${labels[$i]}
  {
    echo "$l:check $d check maison"
    echo "$l:anagram7 $d anagram ESARTIN"
    echo "$l:define $d define maison"
    if "${dicos[$i]}" --help 2>/dev/null | grep -q '^  crossword'; then echo "$l:crossword $d crossword ..ur.e"; fi
    if "${dicos[$i]}" --help 2>/dev/null | grep -q '^  rhyme'; then echo "$l:rhyme $d rhyme maison"; fi
  } >>"$commands"
done
[ -x "$an" ] && echo "an-w $an -w -d $wordlist esartin" >>"$commands"
echo "grep-x grep -x ..ur.e $wordlist" >>"$commands"

# One batch of one command: adds its CPU and elapsed nanoseconds to its totals.
# The batch runs in a subshell whose `times` (second line) gives its children's CPU.
declare -A cpu_ns wall_ns
run_batch() {
  local name=$1
  shift
  local w0 w1 cpu
  w0=$(date +%s%N)
  cpu=$(
    for ((k = 0; k < batch; ++k)); do "$@" >/dev/null 2>&1 </dev/null || true; done
    times
  )
  cpu=$(echo "$cpu" | tail -1 | awk '{ for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } printf "%d", s * 1e9 }')
  w1=$(date +%s%N)
  cpu_ns[$name]=$(( ${cpu_ns[$name]:-0} + cpu ))
  wall_ns[$name]=$(( ${wall_ns[$name]:-0} + w1 - w0 ))
}

for ((r = 0; r < rounds; ++r)); do
  while read -r name line; do
    # shellcheck disable=SC2086
    run_batch "$name" $line
  done <"$commands"
done

runs=$((rounds * batch))
true_cpu=$(( cpu_ns[true] / runs ))
true_wall=$(( wall_ns[true] / runs ))
printf '%-18s %10s %8s %10s %8s %10s\n' commande "CPU (µs)" "/true" "durée (µs)" "/true" "RSS (Ko)"
while read -r name line; do
  cpu=$(( cpu_ns[$name] / runs ))
  wall=$(( wall_ns[$name] / runs ))
  # shellcheck disable=SC2086
  rss=$(/usr/bin/time -f '%M' -o "$work/rss" $line >/dev/null 2>&1 || true; tail -1 "$work/rss")
  printf '%-18s %10d %8s %10d %8s %10s\n' "$name" $((cpu / 1000)) \
    "$(awk -v a="$cpu" -v b="$true_cpu" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 1) }')" $((wall / 1000)) \
    "$(awk -v a="$wall" -v b="$true_wall" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 1) }')" "$rss"
done <"$commands"
echo "($runs exécutions par commande, en $rounds tours entrelacés ; RSS : pic de mémoire résidente d'une exécution)"

# The longest-word search inside one process, on the same dictionary.
if [ -x "$build/bin/longest_bench" ]; then
  echo
  WORDLARK_BENCH_FOLDER=$folder "$build/bin/longest_bench" --benchmark_counters_tabular=true
fi
