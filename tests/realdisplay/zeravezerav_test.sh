#!/usr/bin/env bash
# Under a real X server, with real X events, on the complete installed folder
# built by wordlark-setup: plays one ZeravezErav grid from the menu with the
# grid fixed by WORDLARK_SEED. It sweeps a word hidden along a row or a column
# with the mouse (or types one when the grid has none), submits it with Enter,
# watches it flash and melt, then plays the joker until the grid ends and the
# result shows, and quits. A screenshot of each step is saved.
# Usage: zeravezerav_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_full_folder
export WORDLARK_SEED=42
"$bin/wordlark-dico" --folder "$work/full" grid --seed "$WORDLARK_SEED" >"$work/grid.txt" || fail "grille illisible"
cat "$work/grid.txt"
words=$(grep -c '^[A-Z]* [0-9]*,[0-9]* [0-9]$' "$work/grid.txt")
# A word along a row or a column (directions 0, 2, 4 and 6), else the first one.
read -r word row col dir < <(grep -E '^[A-Z]+ [0-9]+,[0-9]+ [0246]$' "$work/grid.txt" | head -n1 | tr ',' ' ' || true)
[ -n "${word:-}" ] || read -r word row col dir < <(grep -E '^[A-Z]+ [0-9]+,[0-9]+ [0-9]$' "$work/grid.txt" | head -n1 | tr ',' ' ')
echo "mot $word en $row,$col direction $dir ; $words mots"

# The grid lies at (167, 206) of the window: cells of 18 x 20 pixels.
cell_x() { echo $((167 + 18 * $1 + 9)); }
cell_y() { echo $((206 + 20 * $1 + 10)); }
pixel() {  # colour of the window's pixel (x, y), as #rrggbb
  eval "$(xdotool getwindowgeometry --shell "$main")"
  "$bin/wordlark-xshot" "$work/pixel.png"
  echo "#$("$bin/wordlark-pixels" "$work/pixel.png" $((X + $1)) $((Y + $2)) 1 1 --colours | cut -d' ' -f1)"
}

start_anonymous
click "$main" 69 126            # ZeravezErav
shot zeravezerav-1-grille
[ "$(pixel 168 207)" = "#ffffff" ] || fail "la grille n'est pas affichée"

case $dir in
  0) dr=-1 dc=0 ;; 2) dr=0 dc=1 ;; 4) dr=1 dc=0 ;; 6) dr=0 dc=-1 ;; *) dr=9 dc=9 ;;
esac
if [ "$dr" != 9 ]; then
  xdotool mousemove --window "$main" "$(cell_x "$col")" "$(cell_y "$row")"
  sleep 0.3
  xdotool mousedown 1
  for k in $(seq 1 $((${#word} - 1))); do
    sleep 0.1
    xdotool mousemove --window "$main" "$(cell_x $((col + k * dc)))" "$(cell_y $((row + k * dr)))"
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.5
  shot zeravezerav-2-balayage
  swept=$(pixel $((167 + 18 * col + 1)) $((206 + 20 * row + 1)))
  [ "$swept" = "#ff00ff" ] || fail "les cases balayées ne sont pas fuchsia ($swept)"
else
  xdotool type --delay 60 "$word"
  sleep 0.5
  shot zeravezerav-2-saisie
fi
xdotool key Return
sleep 0.6
shot zeravezerav-3-fonte
sleep 2
shot zeravezerav-4-fondu

# The joker until the grid gives way to the result (a click while a word
# still melts does nothing, so a few spare clicks are allowed).
for _ in $(seq $((words + 10))); do
  [ "$(pixel 168 207)" = "#ffffff" ] || break
  click "$main" 228 104         # Joker
  sleep 1.4
done
[ "$(pixel 168 207)" != "#ffffff" ] || fail "la grille n'est pas terminée après $words jokers"
sleep 0.5
shot zeravezerav-5-fin

click "$main" 69 419            # Quitter: the game is under way, the question comes
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
xdotool key Return              # Oui
wait_exit "le programme ne s'est pas fermé"
echo "OK : grille de ZeravezErav jouée jusqu'au bout ($words mots)"
