#!/usr/bin/env bash
# The launcher with the real program under a real X server (Xvfb): it starts
# the program when none runs; with one running (minimised or not) it starts
# no second one and the window stays (a dialog open or not) or comes back
# where it was; two
# launchers started at once leave one program; a missing installed folder
# brings the box titled "Wordlark" that offers to build it; a successful
# launcher shows no window.
# Usage: launcher_realdisplay_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/../tests/realdisplay/common.sh"
ln -s "$bin/Wordlark" "$work/install/Wordlark"

# The ids of the programs of this test (those that share its runtime folder).
programs() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = Wordlark ] || continue
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "${p#/proc/}"
  done
  return 0
}
count_programs() { programs | wc -l; }
# Waits until exactly one program runs, its window shown; the program's id
# goes to app_pid so that the test's end stops it.
wait_one_program() {
  main=$(wait_window Wordlark 600)
  [ -n "$main" ] || fail "$1 : la fenêtre principale ne s'est pas affichée"
  sleep 1
  [ "$(count_programs)" = 1 ] || fail "$1 : $(count_programs) programmes en cours"
  app_pid=$(programs | head -n1)
}
launch() {
  "$bin/wordlark" >>"$work/launcher.log" 2>&1 || fail "le lanceur a fini avec le code $?"
}
wait_gone() {
  for _ in $(seq 600); do [ "$(count_programs)" = 0 ] && return 0; sleep 0.1; done
  fail "$1"
}

# 1. No program: the launcher starts it, and shows no window of its own.
launch
wait_one_program "démarrage par le lanceur"
[ "$(xdotool search --onlyvisible --name '^Wordlark$' 2>/dev/null | wc -l)" = 1 ] || fail "le lanceur a montré une fenêtre"
shot launcher-1-demarre

# 2. Running, not minimised: nothing is started, the window stays shown
# where the player put it.
xdotool windowmove "$main" 150 100
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
x0=$X y0=$Y
launch
sleep 1
[ "$(count_programs)" = 1 ] || fail "un second programme a démarré"
[ -n "$(wait_window Wordlark 300)" ] || fail "la fenêtre a disparu"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X,$Y" = "$x0,$y0" ] || fail "la fenêtre a bougé en $X,$Y au lieu de rester en $x0,$y0"

# 2b. The same with the licence dialog open: the window has not moved once
# the dialog is closed.
click "$main" 50 460
licence=$(wait_window MediaWordlark 600)
[ -n "$licence" ] || fail "la licence ne s'est pas affichée"
launch
sleep 1
[ "$(count_programs)" = 1 ] || fail "un second programme a démarré pendant la licence"
shot launcher-1b-licence
for _ in $(seq 30); do
  [ -n "$(xdotool search --onlyvisible --name '^MediaWordlark$' 2>/dev/null || true)" ] || break
  for id in $(xdotool search --onlyvisible --name '^MediaWordlark$' 2>/dev/null || true); do
    xdotool key --window "$id" Escape 2>/dev/null || true
  done
  sleep 1
done
[ -z "$(xdotool search --onlyvisible --name '^MediaWordlark$' 2>/dev/null || true)" ] || fail "la licence ne se ferme pas"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X,$Y" = "$x0,$y0" ] || fail "la licence fermée, la fenêtre est en $X,$Y au lieu de $x0,$y0"

# 3. Minimised by its own button: the launcher brings it back at its place.
click "$main" 617 9
launch
sleep 1
[ "$(count_programs)" = 1 ] || fail "un second programme a démarré après la réduction"
[ -n "$(wait_window Wordlark 300)" ] || fail "la fenêtre n'est pas revenue"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X,$Y" = "$x0,$y0" ] || fail "la fenêtre est revenue en $X,$Y au lieu de $x0,$y0"
shot launcher-2-restaure
click "$main" 630 9
wait_gone "le programme ne s'est pas fermé"

# 4. Two launchers at once leave one program.
launch &
first=$!
launch &
wait $first $! || fail "un des deux lanceurs a échoué"
wait_one_program "deux lanceurs à la fois"
[ "$(xdotool search --onlyvisible --name '^Wordlark$' | wc -l)" = 1 ] || fail "plusieurs fenêtres principales"
click "$main" 630 9
wait_gone "le programme ne s'est pas fermé après la course"

# 5. Not installed: a box titled "Wordlark" offers to build the folder;
# declined (Escape), the launcher ends with code 1 and starts nothing.
WORDLARK_HKCU=$work/absent.reg "$bin/wordlark" >>"$work/launcher.log" 2>&1 &
launcher_pid=$!
box=$(wait_window Wordlark 600)
[ -n "$box" ] || fail "la boîte qui propose la construction ne s'est pas affichée"
sleep 0.5
shot launcher-3-erreur
# Qt may replace the box's X window once shown: each try looks for it again.
for _ in $(seq 30); do
  kill -0 $launcher_pid 2>/dev/null || break
  for id in $(xdotool search --onlyvisible --name '^Wordlark$' 2>/dev/null || true); do
    xdotool key --window "$id" Escape 2>/dev/null || true
  done
  sleep 1
done
code=0
wait $launcher_pid || code=$?
[ "$code" = 1 ] || fail "code de sortie $code après le refus"
[ "$(count_programs)" = 0 ] || fail "un programme a démarré sans dossier installé"
echo "OK : démarrage, pas de second programme (licence ouverte comprise), restauration, course de deux lanceurs, construction refusée"
