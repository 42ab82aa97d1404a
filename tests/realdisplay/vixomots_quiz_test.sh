#!/usr/bin/env bash
# Under a real X server, with real X events, on the test folder (VixoMots
# words "maison" and "chien", three quiz questions) with the draws fixed by
# WORDLARK_SEED: plays a VixoMots word from the menu with letter keys until it
# is found, then one quiz question by clicking a card, then the word of a
# word list picked through VixoMots' « Ma liste »; quits, and checks the
# points on the score board. A screenshot of each step is saved.
# Usage: vixomots_quiz_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

export WORDLARK_SEED=7
start_anonymous
click "$main" 69 179            # VixoMots
shot vixomots-1-debut
# The seed draws "chien": A, O, U, M and S are wrong, so the word is found
# with 400 - 100 - 100 - 50 - 25 - 25 = 100 points.
for key in a e i o u m s n c h; do
  xdotool key "$key"
  sleep 0.4
done
shot vixomots-2-trouve
click "$main" 69 207            # VizoziRire: the word is over, nothing is asked
shot quizz-1-question
click "$main" 330 387           # the card numbered 1: the seed's question is "lion", answer 1
shot quizz-2-reponse
# « Ma liste » of VixoMots: the list's one word, "zoo", is found with Z and O
# and scores as any word, 400 points.
printf 'zoo\tOn y voit des animaux\n' >"$work/mots.txt"
click "$main" 69 179            # VixoMots
click "$main" 567 409           # Ma liste, at (377, 311) of the panel at (147, 86)
list=$(wait_window "Ma liste de mots" 100)
[ -n "$list" ] || fail "le choix de la liste ne s'est pas affiché"
sleep 0.5
xdotool type --delay 20 "$work/mots.txt"
xdotool key Return
sleep 1
shot vixomots-3-ma-liste
for key in z o; do
  xdotool key "$key"
  sleep 0.4
done
shot vixomots-4-ma-liste-trouve
click "$main" 69 419            # Quitter: no game under way, no question
wait_exit "le programme ne s'est pas fermé"

points() { grep -A3 "^\[Wordlark\\\\Palmares\\\\$1\]" "$WORDLARK_HKCU" | grep -o '^@=dword:[0-9a-f]*' || true; }
vixomots=$(points VixoMots)
[ "$vixomots" = "@=dword:000001f4" ] || { cat "$WORDLARK_HKCU"; fail "500 points de VixoMots attendus ($vixomots)"; }
quizz=$(points VizoziRire)
[ "$quizz" = "@=dword:0000001e" ] || { cat "$WORDLARK_HKCU"; fail "30 points de VizoziRire attendus ($quizz)"; }
echo "OK : mots de VixoMots trouvés (100 + 400 points, dont celui de ma liste), bonne réponse de VizoziRire (30 points)"
