#!/usr/bin/env bash
# Under a real X server without a window manager, on the complete installed
# folder: the points of a game under way reach the score board when the
# program is ended by SIGTERM (a desktop log-out), SIGINT (Ctrl+C) or SIGHUP (a
# closed terminal), as with "Quitter". The first run also answers a message box
# first (the abandon question, with Escape): Enter in the word field must still
# propose the word afterwards, though no window is active.
# Usage: signals_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_full_folder
export WORDLARK_SEED=7
letters=$("$bin/wordlark-dico" draw --seed "$WORDLARK_SEED")
word=$(first_word "$letters" 4)
[ -n "$word" ] || fail "aucun mot de quatre lettres pour le tirage $letters"
echo "tirage $letters, mot $word (4 points par partie)"

saved_points() {
  grep -A3 '^\[Wordlark\\Palmares\\RuviZoru\]' "$WORDLARK_HKCU" 2>/dev/null | sed -n 's/^@=dword:\([0-9a-f]*\)$/\1/p' | head -n1
}

runs=0
for signal in TERM INT HUP; do
  start_anonymous
  click "$main" 69 97             # RuviZoru
  if [ $runs = 0 ]; then
    click "$main" 211 160         # the first tile: the game is under way
    click "$main" 69 127          # ZeravezErav: the abandon question
    wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
    shot signals-question
    xdotool key Escape            # Non
    sleep 1
    xdotool key BackSpace         # the tile's letter, typed into the word field: no click first
  fi
  xdotool type --delay 60 "$word"
  xdotool key Return
  sleep 1
  shot "signals-$signal"
  kill -"$signal" $app_pid
  wait_exit "SIG$signal n'a pas fermé le programme"
  runs=$((runs + 1))
  expected=$(printf '%08x' $((4 * runs)))
  [ "$(saved_points)" = "$expected" ] ||
    { cat "$WORDLARK_HKCU"; fail "SIG$signal : points $(saved_points) au lieu de $expected"; }
  echo "SIG$signal : points enregistrés ($expected)"
done
echo "OK : SIGTERM, SIGINT et SIGHUP enregistrent les points en cours"
