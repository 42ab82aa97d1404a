#!/usr/bin/env bash
# Under a real X server, with real X events, on the small installed folder
# whose one quotation is "Petit à petit, l'oiseau fait son nid." (Proverbe):
# chooses ZivediDedared from the menu, proposes a wrong pair, a single letter,
# uses the joker, then uncovers the quotation pair by pair (Enter in the entry
# field, once the OK button) to its end, quits, and checks that the credit left
# (2000 - 20 - 500 = 1480) reached the score board. A screenshot of each step
# is saved.
# Usage: crypto_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

# propose PAIR: types the pair into the entry field, which holds the keyboard
# with its previous text selected, and presses Enter.
propose() {
  xdotool type --delay 60 "$1"
  xdotool key Return
  sleep 0.4
}

start_anonymous
click "$main" 69 153            # ZivediDedared
shot crypto-1-citation
propose zz
shot crypto-2-incorrectes
propose o
shot crypto-3-deux-lettres
click "$main" 228 104           # Joker
shot crypto-4-joker
for pair in ti it oi se au fa so on; do propose "$pair"; done
xdotool type --delay 60 ni
click "$main" 400 160           # OK
shot crypto-5-presque
propose id
sleep 0.5
shot crypto-6-resolue
click "$main" 69 419            # Quitter: the game is under way, the question comes
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
xdotool key Return              # Oui, the default answer
wait_exit "le programme ne s'est pas fermé"

expected=$(printf '@=dword:%08x' 1480)
grep -A3 '^\[Wordlark\\Palmares\\ZivediDedared\]' "$WORDLARK_HKCU" | grep -q "^$expected" ||
  { cat "$WORDLARK_HKCU"; fail "points de ZivediDedared absents du palmarès ($expected attendu)"; }
echo "OK : citation de ZivediDedared découverte, 1480 points enregistrés"
