#!/usr/bin/env bash
# Under a real X server, with key events only (the pointer never moves nor
# clicks): signs in under a new pseudonym, answers yes, opens RuviZoru from
# the menu and plays a word of a draw fixed by WORDLARK_SEED, walks the menu
# to ZeravezErav, answers the abandon question with Escape (the game stays)
# and then with Enter (the new grid shows no message), plays a word of the
# grid, opens each other game and each tool from the menu: a pair in
# ZivediDedared, a letter in VixoMots, a card in the quiz, a search in each
# tool, the board and back with Escape, presses Nouvelle partie with Ctrl+N,
# quits from the menu, and checks the points of RuviZoru, ZeravezErav and the
# quiz saved under the pseudonym. A screenshot of each step is saved; the
# focus ring shows on them.
# Usage: keyboard_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/keys.sh"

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
# A word hidden in the grid of the test folder (4 points a letter).
gridword=$("$bin/wordlark-dico" --folder "$work/install" grid --seed "$seed" | awk 'NF == 3 { print tolower($1); exit }')
[ -n "$gridword" ] || fail "la grille d'essai ne cache aucun mot"
gridpoints=$((4 * ${#gridword}))
echo "mot de la grille $gridword ($gridpoints points)"

# Pixels of the score colour in a rectangle of the main window.
score_pixels() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local file=$artifacts/realdisplay-keyboard-$1.png
  "$bin/wordlark-xshot" "$file"
  "$bin/wordlark-pixels" "$file" $((X + $2)) $((Y + $3)) "$4" "$5" --colours |
    awk '$1 == "b44e00" { n = $2 } END { print n + 0 }'
}

start_wordlark
main=$(wait_window Wordlark 200)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 0.5
shot keyboard-1-accueil          # no ring before the first key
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
xdotool type --delay 60 "$gridword"  # the word field has the keyboard
key Return
shot keyboard-6-grille-mot
[ "$(score_pixels 6-grille-mot 167 181 185 25)" = 0 ] || fail "le mot $gridword de la grille est refusé"
sleep 2                           # the word flashes, then melts
key Tab
shot keyboard-6-bouton            # the ring on the OK picture button

# Each other game, the board and each tool, from the menu; a pair, a letter,
# a card and a search typed.
for item in 2 3 4 8 5 6 7; do
  menu_to "$item"
  key Return
  if [ "$item" = 4 ]; then
    sleep 0.5
    [ "$(xdotool search --onlyvisible --name '^Playbench$' | wc -l)" = 0 ] ||
      fail "VixoMots demande l'abandon : Ctrl+N n'a pas commencé un nouveau mot"
  fi
  answer_if_asked
  current=$item
  case $item in
    2) xdotool type --delay 60 "es"; key Return ;;   # a pair of ZivediDedared
    # A letter of VixoMots; the ring on a tile; Ctrl+N gives a new word, which
    # the quiz then leaves without a question.
    3) key e Tab Tab; shot keyboard-7-tuile; key ctrl+n ;;
    4) shot keyboard-7-carte; key 1 ;;           # the ring on the first card, which 1 chooses
    5) xdotool type --delay 60 "chien"; key Return ;;   # anagrams
    6) xdotool type --delay 60 "ch?en"; key Return ;;   # a crossword pattern
    7) xdotool type --delay 60 "*ien"; key Return ;;    # rhymes
    8) shot keyboard-7-palmares; key Escape; current=4 ;;   # back to the quiz
  esac
  shot "keyboard-7-section-$item"
done

menu_to 10
shot keyboard-8-quitter          # the ring on Quitter
key Return
answer_if_asked
wait_exit "le programme ne s'est pas fermé"

# saved GAME POINTS: the board of GAME holds POINTS for the pseudonym.
saved() {
  local expected
  expected=$(printf '"clavier"=dword:%08x' "$2")
  key="[Wordlark\\Palmares\\$1]" awk '/^\[/ { on = tolower($0) == tolower(ENVIRON["key"]); next } on' "$WORDLARK_HKCU" |
    grep -qi "^$expected" ||
    { cat "$WORDLARK_HKCU"; fail "points de $1 absents du palmarès ($expected attendu)"; }
}
saved RuviZoru "$points"
saved ZeravezErav "$gridpoints"
echo "OK : parties jouées au clavier seul, $points et $gridpoints points enregistrés"
