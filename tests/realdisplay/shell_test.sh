#!/usr/bin/env bash
# Under a real X server, with real X events: signs in under a new pseudonym,
# answers yes, chooses a game, opens its score board, goes back, quits from
# the menu, and checks the registry. A screenshot of each screen is saved.
# Usage: shell_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"
start_wordlark
main=$(wait_window Playbench 200)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 0.5
shot shell-1-accueil

click "$main" 379 237           # Jouer sous un pseudo
xdotool type --delay 40 "Zoé"
sleep 0.2
shot shell-2-pseudo
xdotool key Return
sleep 1
shot shell-3-question
click "$main" 295 271           # Oui
shot shell-4-menu

click "$main" 69 97             # RuviZoru
shot shell-5-jeu
click "$main" 69 365            # Palmarès
shot shell-6-palmares
click "$main" 291 409           # Retour au jeu (panel 147,86 + 80,312)
shot shell-7-retour
click "$main" 69 419            # Quitter
wait_exit "le menu Quitter n'a pas fermé le programme"

grep -q '^\[Wordlark\\Palmares\\RuviZoru\]' "$WORDLARK_HKCU" || fail "clé du palmarès RuviZoru absente"
grep -q '^\[Wordlark\\Palmares\\VizoziRire\]' "$WORDLARK_HKCU" || fail "clé du palmarès VizoziRire absente"
echo "OK : pseudo créé, palmarès ouvert, retour au jeu, sortie par le menu"
