# Shared by the side-by-side scripts: whole processes timed on equal terms.
#
# Every command of a comparison writes its standard output to a file (never
# /dev/null, where some programs stop at their first line), must end with the
# exit status it was given (0 unless said otherwise: a run that fails or finds
# nothing stops the script with a message), and runs once per round, the
# rounds interleaving every command so that a change of load on the machine
# weighs on each alike. Each command's times are then given as their median
# and their minimum.
#
# Usage: set root (the source tree) and rounds (the default), then
#   source bench/common.sh
#   bench_arguments "$@"          reads [BUILD_DIR] [--folder FOLDER] [--rounds N]
#                                 into build (default: $root/build), folder and
#                                 rounds; any other option stops the script
#   complete_folder               without --folder, sets folder to a complete
#                                 installed folder built in $work
# Then:
#   install_folder DIR            builds the complete installed folder DIR with
#                                 $build/bin/wordlark-setup (registry in $work)
#   add_command NAME [-s STATUS] COMMAND ARGS...
#                                 one command of the comparison; its output
#                                 lands in $work/out/NAME
#   run_rounds ROUNDS             runs every command once per round
#   median_us NAME, minimum_us NAME   its elapsed time per run, microseconds
#   cpu_mean_us NAME              its mean CPU time (user + system) per run
#   peak_kb NAME                  peak resident memory of one more run (KiB)
#   ratio A B                     A / B with two decimals
#   words_of FILE                 the first column of FILE, sorted, one a line
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out" "$work/times"

bench_arguments() {
  build=$root/build
  folder=
  while [ $# -gt 0 ]; do
    case $1 in
      --folder) folder=$2; shift 2 ;;
      --rounds) rounds=$2; shift 2 ;;
      -*) echo "option inconnue : $1" >&2; exit 2 ;;
      *) build=$(cd "$1" && pwd); shift ;;
    esac
  done
}

complete_folder() {
  if [ -z "$folder" ]; then
    folder=$work/Wordlark
    install_folder "$folder"
  fi
}

declare -a command_names=()
declare -A command_status=()

install_folder() {
  WORDLARK_HKCU=$work/hkcu-$(basename "$1").reg "$build/bin/wordlark-setup" install --folder "$1" \
    >"$work/install.log" 2>&1 || {
    echo "wordlark-setup install a échoué :" >&2
    cat "$work/install.log" >&2
    exit 1
  }
}

add_command() {
  local name=$1 status=0
  shift
  if [ "$1" = -s ]; then
    status=$2
    shift 2
  fi
  command_names+=("$name")
  command_status[$name]=$status
  declare -g -a "cmd_${#command_names[@]}"
  local -n line="cmd_${#command_names[@]}"
  line=("$@")
  : >"$work/times/$name"
  : >"$work/times/$name.cpu"
}

# Runs command number i (from 1) once; appends its elapsed microseconds.
run_once() {
  local i=$1 name=${command_names[$(($1 - 1))]}
  local -n line="cmd_$i"
  local t0 t1 rc=0 c0 c1
  children_cpu_us
  c0=$cpu_now
  t0=$EPOCHREALTIME
  "${line[@]}" >"$work/out/$name" 2>"$work/out/$name.err" </dev/null || rc=$?
  t1=$EPOCHREALTIME
  children_cpu_us
  c1=$cpu_now
  if [ "$rc" -ne "${command_status[$name]}" ]; then
    echo "$name : code de sortie $rc au lieu de ${command_status[$name]} (${line[*]})" >&2
    head -5 "$work/out/$name.err" >&2
    exit 1
  fi
  echo $((${t1/./} - ${t0/./})) >>"$work/times/$name"
  echo $((c1 - c0)) >>"$work/times/$name.cpu"
}

# Sets cpu_now to the user and system time of the shell's finished children,
# in microseconds, without starting a process (which would count). bash's
# `times` gives milliseconds: a mean over many runs is what counts.
children_cpu_us() {
  local user sys field m rest
  times >"$work/cpu"
  { read -r _; read -r user sys; } <"$work/cpu"
  cpu_now=0
  for field in "$user" "$sys"; do
    m=${field%%m*}
    rest=${field#*m}
    rest=${rest%s}
    cpu_now=$((cpu_now + (m * 60 + ${rest%.*}) * 1000000 + 10#${rest#*.} * 1000))
  done
}

run_rounds() {
  local rounds=$1 n=${#command_names[@]} r k
  for ((r = 0; r < rounds; ++r)); do
    # Each round starts one command further, so that no command always
    # follows the same one.
    for ((k = 0; k < n; ++k)); do run_once $(((r + k) % n + 1)); done
  done
}

median_us() { sort -n "$work/times/$1" | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : int((t[NR / 2] + t[NR / 2 + 1]) / 2) }'; }
minimum_us() { sort -n "$work/times/$1" | head -1; }
cpu_mean_us() { awk '{ s += $1 } END { printf "%d", NR ? s / NR : 0 }' "$work/times/$1.cpu"; }

peak_kb() {
  local name=$1 i
  for i in "${!command_names[@]}"; do [ "${command_names[$i]}" = "$name" ] && break; done
  local -n line="cmd_$((i + 1))"
  local rc=0
  /usr/bin/time -f '%M' -o "$work/rss" "${line[@]}" >"$work/out/$name.rss-run" 2>/dev/null </dev/null || rc=$?
  if [ "$rc" -ne "${command_status[$name]}" ]; then
    echo "$name : code de sortie $rc au lieu de ${command_status[$name]} (mesure de la mémoire)" >&2
    exit 1
  fi
  tail -1 "$work/rss"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 1) }'; }

words_of() { cut -f1 "$1" | LC_ALL=C sort; }
