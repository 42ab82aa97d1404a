#!/usr/bin/env bash
# Under a real X server, with real X events, on the complete installed folder:
# signs in as Ana, plays a free RuviZoru game and the day's challenge (each
# ended with the joker), opens the statistics from the score board, checks
# that the chart is drawn, copies the result line and reads it back from the
# clipboard, and lists both games with their words from the history file with
# sqlite3. A screenshot of each step is saved.
# Usage: history_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_full_folder
export WORDLARK_SEED=42
points_of() { case ${#1} in 3) echo 1;; 4) echo 4;; 5) echo 8;; 6) echo 16;; 7) echo 32;; 8) echo 48;; 9) echo 72;; 10) echo 96;; esac; }
letters=$("$bin/wordlark-dico" draw --seed "$WORDLARK_SEED")
word=$(first_word "$letters" 10 9 8 7 6 5 4 3)
today=$(date +%F)
daily=$("$bin/wordlark-dico" draw --date "$today")
dword=$(first_word "$daily" 10 9 8 7 6 5 4 3)
[ -n "$word" ] && [ -n "$dword" ] || fail "aucun mot pour le tirage $letters ou le défi $daily"
echo "partie libre : $letters, $word ; défi du $today : $daily, $dword"

start_wordlark
main=$(wait_window Wordlark 300)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 0.5
click "$main" 379 237           # Jouer sous un pseudo
xdotool type --delay 40 "Ana"
xdotool key Return
sleep 1
click "$main" 295 271           # Oui: a new player

click "$main" 69 97             # RuviZoru: a free game
xdotool type --delay 60 "$word"
xdotool key Return
sleep 1
click "$main" 228 104           # Solution: the game ends
shot history-1-libre
click "$main" 69 365            # Palmarès: the game counts as under way, the question comes
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
xdotool key Return
sleep 1
shot history-2-palmares
click "$main" 569 104           # Défi du jour (panel 147,86 + 372,8)
shot history-3-defi
xdotool type --delay 60 "$dword"
xdotool key Return
sleep 1
click "$main" 228 104           # Solution
shot history-4-defi-fini
click "$main" 69 365            # Palmarès
wait_windows Playbench 1 || fail "la question d'abandon ne s'est pas affichée"
xdotool key Return
sleep 1
click "$main" 569 409           # Statistiques (panel 147,86 + 372,313)
stats=$(wait_window "Statistiques : RuviZoru" 100)
[ -n "$stats" ] || fail "la fenêtre des statistiques ne s'est pas affichée"
sleep 1
shot history-5-statistiques
eval "$(xdotool getwindowgeometry --shell "$stats")"
bars=$("$bin/wordlark-pixels" "$artifacts/realdisplay-history-5-statistiques.png" "$X" "$Y" "$WIDTH" "$HEIGHT" 180 78 0)
[ "$bars" -gt 100 ] || fail "le graphique n'est pas dessiné ($bars pixels de la couleur des barres)"
click "$stats" $((WIDTH / 2)) $((HEIGHT - 22))   # Copier le résultat, at the foot
copied=$(QT_QPA_PLATFORM=xcb "$bin/wordlark-clipboard")
day=$(date +%d/%m/%Y)
expected="Wordlark · RuviZoru · $day · $(points_of "$dword") points · mot de ${#dword} lettres"
[ "$copied" = "$expected" ] || fail "presse-papiers : « $copied », attendu « $expected »"
xdotool key Escape             # closes the statistics
sleep 0.5
click "$main" 69 419            # Quitter
wait_exit "le menu Quitter n'a pas fermé le programme"

store=$XDG_DATA_HOME/Wordlark/history.sqlite
listed=$(sqlite3 "$store" "SELECT g.pseudo, g.game, g.daily, g.points, group_concat(w.word, ' ')
                             FROM games g JOIN words w ON w.game_id = g.id GROUP BY g.id ORDER BY g.id")
echo "$listed"
[ "$(printf '%s\n' "$listed" | wc -l)" = 2 ] || fail "l'historique ne tient pas deux parties"
printf '%s\n' "$listed" | head -n1 | grep -q "^Ana|RuviZoru||$(points_of "$word")|$word\$" || fail "partie libre absente"
printf '%s\n' "$listed" | tail -n1 | grep -q "^Ana|RuviZoru|$today|$(points_of "$dword")|$dword\$" || fail "défi du jour absent"
echo "OK : partie libre et défi du jour enregistrés, statistiques affichées, résultat copié : $copied"
