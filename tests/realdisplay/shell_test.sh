#!/usr/bin/env bash
# Under a real X server, with real X events: signs in under a new pseudonym,
# answers yes, plays a word in a RuviZoru game whose draw is fixed by
# WORDLARK_SEED, opens the game's score board (leaving the game under way)
# and sees the player's line on it, goes back to a new game, quits from the menu, and checks the exact
# points saved under the pseudonym. A screenshot of each screen is saved.
# Usage: shell_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

# A seed whose draw makes a word of the test dictionary of 4 letters or more.
word=""
for seed in $(seq 1 50); do
  letters=$("$bin/wordlark-dico" draw --seed "$seed")
  for length in 6 5 4; do
    word=$("$bin/wordlark-dico" --folder "$work/install" anagram "$letters" --length "$length" 2>/dev/null |
           cut -f1 | grep -x '[a-z]*' | head -n1 || true)
    [ -n "$word" ] && break 2
  done
done
[ -n "$word" ] || fail "aucun tirage ne donne un mot du dictionnaire d'essai"
export WORDLARK_SEED=$seed
points=$(case ${#word} in 4) echo 4;; 5) echo 8;; 6) echo 16;; esac)
echo "graine $seed, tirage $letters, mot $word ($points points)"

# The colours of a rectangle of the main window, one "rrggbb count" a line.
region() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local file=$artifacts/realdisplay-shell-$1.png
  "$bin/wordlark-xshot" "$file"
  "$bin/wordlark-pixels" "$file" $((X + $2)) $((Y + $3)) "$4" "$5" --colours
}
# Pixels of colour $1 in a rectangle of the main window.
colour_pixels() {
  local colour=$1
  shift
  region "$@" | awk -v c="$colour" '$1 == c { n = $2 } END { print n + 0 }'
}
score_pixels() { colour_pixels b44e00 "$@"; }

start_wordlark
main=$(wait_window Wordlark 200)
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
xdotool type --delay 60 "$word"
xdotool key Return
sleep 1
shot shell-5-jeu
# No welcome text is left under the panels during play (the ink of the
# welcome line, between the panel and the window's foot).
[ "$(colour_pixels 462814 jeu-pied 150 436 478 40)" = 0 ] || fail "la ligne d'accueil reste sous le jeu"
menu_during_play=$(region jeu-menu 8 85 122 24)
# The first line of the board: "1/ Zoé" and its points (panel at 147, 86).
before=$(score_pixels ligne-avant 177 150 431 25)
click "$main" 69 365            # Palmarès: the game is under way, the question comes
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
xdotool key Return              # Oui, the default answer: the points stay pending
sleep 1
shot shell-6-palmares
board=$(score_pixels ligne-palmares 177 150 431 25)
[ "$board" -gt 40 ] || fail "le palmarès ne montre pas de ligne ($board pixels de la couleur des scores)"
[ "$board" != "$before" ] || fail "le panneau du palmarès ne s'est pas affiché"
click "$main" 291 409           # Retour au jeu (panel 147,86 + 80,312)
shot shell-7-retour
after=$(score_pixels ligne-retour 177 150 431 25)
[ "$after" != "$board" ] || fail "le retour au jeu a laissé le palmarès"
[ "$(region retour-menu 8 85 122 24)" = "$menu_during_play" ] ||
  fail "après le retour au jeu, RuviZoru n'est pas mis en valeur dans le menu"
click "$main" 69 419            # Quitter
wait_exit "le menu Quitter n'a pas fermé le programme"

expected=$(printf '"Zo\\\\xe9"=dword:%08x' "$points")
saved=$(grep -A3 '^\[Wordlark\\Palmares\\RuviZoru\]' "$WORDLARK_HKCU" | grep -F -i "=dword:" | head -n1 || true)
echo "palmarès enregistré : $saved"
[ "$(grep -A3 '^\[Wordlark\\Palmares\\RuviZoru\]' "$WORDLARK_HKCU" | grep -c "dword:$(printf %08x "$points")")" = 1 ] ||
  { cat "$WORDLARK_HKCU"; fail "points de Zoé absents ou faux ($points attendus)"; }
echo "OK : pseudo créé, mot joué, palmarès affiché avec sa ligne, retour au jeu, $points points enregistrés"
