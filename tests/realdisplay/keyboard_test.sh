#!/usr/bin/env bash
# Under a real X server, with key events only (the pointer never moves nor
# clicks): signs in under a new pseudonym, answers yes, opens RuviZoru from
# the menu and plays a word of a draw fixed by WORDLARK_SEED, walks the menu
# to ZeravezErav, answers the abandon question with Escape (the game stays)
# and then with Enter (the new grid shows no message), visits each game and
# each tool, quits from the menu, and checks the points saved under the
# pseudonym. A screenshot of each step is saved; the focus ring shows on them.
# Usage: keyboard_test.sh BIN ARTIFACTS SOURCE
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

# key NAME...: each key pressed and released, with time to draw.
key() {
  for name in "$@"; do xdotool key "$name"; sleep 0.3; done
  sleep 0.4
}
# Pixels of the score colour in a rectangle of the main window.
score_pixels() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local file=$artifacts/realdisplay-keyboard-$1.png
  "$bin/wordlark-xshot" "$file"
  "$bin/wordlark-pixels" "$file" $((X + $2)) $((Y + $3)) "$4" "$5" --colours |
    awk '$1 == "b44e00" { n = $2 } END { print n + 0 }'
}
# menu_to N: F2 to the menu (on the item of the section shown, $current),
# then the arrows to item N (0 RuviZoru ... 10 Quitter).
current=0
menu_to() {
  key F2
  local arrow=Down steps=$(($1 - current))
  [ $steps -ge 0 ] || { arrow=Up; steps=$((-steps)); }
  for _ in $(seq "$steps"); do xdotool key $arrow; sleep 0.15; done
}

start_wordlark
main=$(wait_window Wordlark 200)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 0.5
shot keyboard-1-accueil          # the ring on "Jouer avec un pseudo"
key Return
xdotool type --delay 60 clavier
key Return
wait_windows Wordlark 1
shot keyboard-2-question-pseudo  # the ring on Oui
key Return
shot keyboard-3-menu             # the ring on the first menu item
key Return                       # RuviZoru, the word field takes the keys
xdotool type --delay 60 "$word"
key Return
shot keyboard-4-ruvizoru
key Tab Tab                      # OK, then the list of words found
shot keyboard-4-liste            # the focus frame of a list

menu_to 1                        # ZeravezErav; the game is under way
key Return
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
shot keyboard-5-question
key Escape                       # Non: RuviZoru stays
[ "$(xdotool search --onlyvisible --name '^Playbench$' | wc -l)" = 0 ] || fail "Échap n'a pas fermé la question"
key Return                       # the item still has the keyboard
wait_windows Playbench 1 || fail "la question d'abandon n'est pas revenue"
key Return                       # Oui, the default answer
current=1
sleep 1
[ "$(score_pixels 6-grille 167 181 185 25)" = 0 ] || fail "la nouvelle grille affiche un message après Entrée"

# Each other game, the board and each tool, from the menu; a pair, a letter,
# a card and a search typed.
# Answers with Enter the abandon question when the game left was under way.
answer_if_asked() {
  sleep 0.5
  if [ "$(xdotool search --onlyvisible --name '^Playbench$' | wc -l)" -ge 1 ]; then key Return; fi
}
for item in 2 3 4 8 5 6 7; do
  menu_to "$item"
  key Return
  answer_if_asked
  current=$item
  case $item in
    2) xdotool type --delay 60 "es"; key Return ;;   # a pair of ZivediDedared
    3) key e Tab Tab; shot keyboard-7-tuile ;;   # a letter of VixoMots; the ring on a tile
    4) shot keyboard-7-carte; key 1 ;;           # the ring on the first card, which 1 chooses
    5|6|7) xdotool type --delay 60 "chien"; key Return ;;
    8) shot keyboard-7-palmares; key Escape; current=4 ;;   # back to the quiz
  esac
  shot "keyboard-7-section-$item"
done

menu_to 10
shot keyboard-8-quitter          # the ring on Quitter
key Return
answer_if_asked
wait_exit "le programme ne s'est pas fermé"

expected=$(printf '"clavier"=dword:%08x' "$points")
grep -A6 '^\[Wordlark\\Palmares\\RuviZoru\]' "$WORDLARK_HKCU" | grep -qi "^$expected" ||
  { cat "$WORDLARK_HKCU"; fail "points de RuviZoru absents du palmarès ($expected attendu)"; }
echo "OK : partie jouée au clavier seul, $points points enregistrés"
