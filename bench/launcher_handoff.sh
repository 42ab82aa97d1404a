#!/usr/bin/env bash
# Whole-process time of the launcher handing the message 1224 to a running
# Wordlark and getting its answer (goal: under 20 ms), side by side with the
# floor of starting any process (/bin/true) and with the same hand-off by a
# client linked to QtCore and QtNetwork (QLocalSocket), the way a Qt launcher
# would do it. The program runs on Qt's offscreen platform on a small folder.
# Prints the median and the fastest of the runs, in microseconds.
# Usage: bench/launcher_handoff.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=200

work=$(mktemp -d)
app_pid=0
trap 'kill $app_pid 2>/dev/null || true; rm -rf "$work"' EXIT
export WORDLARK_BIN=$build/bin WORDLARK_SOURCE=$root QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
WORDLARK_HKCU=$("$build/bin/wordlark-testfolder" "$work" 2>/dev/null)
export WORDLARK_HKCU
ln -s "$build/bin/Wordlark" "$work/install/Wordlark"
"$build/bin/Wordlark" >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/TFormPlaybench-$(id -u)" ] && break; sleep 0.1; done
# The splash's own loop answers too; wait until the window's loop runs.
sleep 3
"$build/bin/wordlark" || { echo "le lanceur a échoué"; exit 1; }

# "median fastest" in microseconds of $runs whole runs of a command.
measure() {
  local times=() start end
  for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "échec de $*" >&2; exit 1; }
    end=$EPOCHREALTIME
    times+=($(( (${end/./} - ${start/./}) )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%8d %8d", t[int((NR + 1) / 2)], t[1] }'
}

printf '%-40s %8s %8s\n' "commande (µs, $runs exécutions)" médiane "plus vite"
printf '%-40s %s\n' "/bin/true (démarrer un processus)" "$(measure /bin/true)"
printf '%-40s %s\n' "wordlark (lanceur, 1224 et réponse)" "$(measure "$build/bin/wordlark")"
printf '%-40s %s\n' "client QtCore + QtNetwork (même envoi)" "$(measure "$build/bin/launcher_qt_peer")"
kill -0 $app_pid || { echo "le programme s'est arrêté"; exit 1; }
echo "charge de la machine : $(cut -d' ' -f1-3 /proc/loadavg)"
