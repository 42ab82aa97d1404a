#!/usr/bin/env bash
# Under a real X server, with a session bus and the accessibility bus
# (AT-SPI) started for the test, what a screen reader sees: played from the
# keyboard alone, every screen (welcome, pseudonym, new-pseudonym question,
# menu, each game and tool, the board, the abandon question) shows no
# control without a name or a role; the grid is read as its rows; a refused
# and an accepted word of the grid are announced ("Mot incorrect", then the
# score of the word), and so is the message of the quiz after a card.
# Usage: atspi_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/keys.sh"
atspi="/usr/bin/python3 $(dirname "$0")/atspi.py"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi manque (paquet python3-pyatspi)"

# A session bus of the test's own; the accessibility bus and its registry
# are started by it on the first request.
bus_pid=0
listener_pid=0
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
        { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$address'; bus_pid=$pid"; })"
trap 'kill $listener_pid $app_pid 2>/dev/null || true; kill $bus_pid 2>/dev/null || true; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

$atspi listen "$work/heard.txt" >"$work/listen.log" 2>&1 &
listener_pid=$!
for _ in $(seq 100); do grep -q prêt "$work/heard.txt" 2>/dev/null && break; sleep 0.1; done
grep -q prêt "$work/heard.txt" 2>/dev/null || { cat "$work/listen.log"; fail "le bus d'accessibilité ne répond pas"; }

# seen SCREEN: no control of the screen shown lacks a name or a role.
seen() {
  sleep 0.5
  $atspi check "$1" >"$work/screen-$1.txt" 2>&1 || { cat "$work/screen-$1.txt"; fail "écran $1"; }
  echo "$1 : $(wc -l <"$work/screen-$1.txt") commandes nommées"
}
# heard PATTERN: the program announced a name or a text that matches the
# extended regular expression PATTERN.
heard() {
  for _ in $(seq 50); do grep -qE -- "$1" "$work/heard.txt" && return 0; sleep 0.1; done
  cat "$work/heard.txt"
  fail "« $1 » n'a pas été annoncé"
}

grid_word=$("$bin/wordlark-dico" --folder "$work/install" grid --seed 1 | awk 'NF == 3 { print tolower($1); exit }')
# The rows as the game shows them: a cell a letter, its blank cells (dots
# or small letters in the listing) as "·".
grid_rows=$("$bin/wordlark-dico" --folder "$work/install" grid --seed 1 | grep -v ' ' | sed 's/./& /g; s/ $//; s/[a-z.]/·/g')

start_wordlark
main=$(wait_window Wordlark 200)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
seen accueil
key Return
seen pseudo
xdotool type --delay 60 lecteur
key Return
wait_windows Wordlark 1
seen question-pseudo
key Return
seen menu

# The grid: its rows read as text, a refused word, then a word of the grid.
menu_to 1
key Return
current=1
seen ZeravezErav
read_rows=$($atspi text Grille)
[ "$read_rows" = "$grid_rows" ] || fail "la grille lue n'est pas la grille montrée :
$read_rows
au lieu de
$grid_rows"
xdotool type --delay 60 zzzz
key Return
heard "Mot incorrect"
xdotool type --delay 60 "$grid_word"
key Return
heard "$grid_word : $((4 * ${#grid_word}))"
grid_texts=$(grep -c $'^texte\tlabel' "$work/heard.txt" || true)
sleep 2                           # the word melts: the grid's text changes
[ "$(grep -c $'^texte\tlabel' "$work/heard.txt" || true)" -gt "$grid_texts" ] ||
  { cat "$work/heard.txt"; fail "la fonte du mot n'a pas été annoncée"; }

# Every other screen, and the abandon question.
for item in 0 2 3 4 8 5 6 7; do
  menu_to "$item"
  key Return
  sleep 0.5
  if [ "$(xdotool search --onlyvisible --name '^Playbench$' | wc -l)" -ge 1 ]; then
    seen question-abandon
    key Return
  fi
  current=$item
  seen "section-$item"
  case $item in
    4) key 1; heard "Bravo, vous avez gagné 30 points|Désolé" ;;   # a card
    8) key Escape; current=4 ;;
  esac
done

menu_to 10
key Return
answer_if_asked
wait_exit "le programme ne s'est pas fermé"
cp "$work/heard.txt" "$artifacts/realdisplay-atspi-annonces.txt"
echo "OK : chaque écran est nommé pour un lecteur d'écran ; grille lue, mots annoncés"
