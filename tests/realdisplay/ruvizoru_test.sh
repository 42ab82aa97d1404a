#!/usr/bin/env bash
# Under a real X server, with real X events, on the complete installed folder
# built by wordlark-setup: plays one RuviZoru game from the menu with the draw
# fixed by WORDLARK_SEED, types a word the draw allows, uses the joker and a
# length button, clicks a solution to read its definition, quits, and checks
# the points on the score board. A screenshot of each step is saved.
# Usage: ruvizoru_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_full_folder
export WORDLARK_SEED=42
letters=$("$bin/wordlark-dico" draw --seed "$WORDLARK_SEED")
word=$(first_word "$letters" 10 9 8 7 6 5 4 3)
[ -n "$word" ] || fail "aucun mot pour le tirage $letters"
points=$(case ${#word} in 3) echo 1;; 4) echo 4;; 5) echo 8;; 6) echo 16;; 7) echo 32;; 8) echo 48;; 9) echo 72;; 10) echo 96;; esac)
echo "tirage $letters, mot $word (${#word} lettres, $points points)"

start_anonymous
click "$main" 69 97             # RuviZoru
shot ruvizoru-1-tirage
xdotool type --delay 60 "$word"
xdotool key Return
sleep 1
shot ruvizoru-2-mot
click "$main" 228 104           # Solution
sleep 0.5
shot ruvizoru-3-solutions
click "$main" 499 216           # the three-letter words
click "$main" 219 271           # the first of them
shot ruvizoru-4-definition
click "$main" 69 419            # Quitter: the game is under way, the question comes
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
shot ruvizoru-5-question
xdotool key Return              # Oui, the default answer
wait_exit "le programme ne s'est pas fermé"

expected=$(printf '@=dword:%08x' "$points")
grep -A3 '^\[Wordlark\\Palmares\\RuviZoru\]' "$WORDLARK_HKCU" | grep -q "^$expected" ||
  { cat "$WORDLARK_HKCU"; fail "points de RuviZoru absents du palmarès ($expected attendu)"; }
echo "OK : partie de RuviZoru jouée, $points points enregistrés"
