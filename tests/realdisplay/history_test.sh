#!/usr/bin/env bash
# Under a real X server, with real X events, on the complete installed folder:
# signs in as Ana, plays a free RuviZoru game and the day's challenge (each
# ended with the joker), opens the statistics from the score board, checks
# that the chart is drawn, copies the result line and reads it back from the
# clipboard; then plays the day's VixoMots word from the button under the
# panel (every letter typed), opens its statistics from there and copies its
# result line; lists the three games with their words from the history file
# with sqlite3. A screenshot of each step is saved.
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
click "$main" 220 110           # Défi du jour (panel 147,86 + 8,12 + half of 130 x 25)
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
click "$main" 555 110           # Statistiques (panel 147,86 + 343,12 + half of 130 x 25)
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

click "$main" 71 179            # VixoMots: a free word, nothing played
sleep 0.5
click "$main" 381 458           # Défi du jour, under the panel (316,446 + half of 130 x 25)
sleep 0.5
shot history-6-defi-vixomots
for letter in e a s i n r t u l o d c m p g b v h f q y x j k w z; do xdotool key --delay 30 "$letter"; done
sleep 0.5
shot history-7-vixomots-fini
click "$main" 533 458           # Statistiques, under the panel (468,446 + half of 130 x 25)
vstats=$(wait_window "Statistiques : VixoMots" 100)
[ -n "$vstats" ] || fail "la fenêtre des statistiques de VixoMots ne s'est pas affichée"
sleep 1
shot history-8-statistiques-vixomots
eval "$(xdotool getwindowgeometry --shell "$vstats")"
click "$vstats" $((WIDTH / 2)) $((HEIGHT - 22))  # Copier le résultat
vcopied=$(QT_QPA_PLATFORM=xcb "$bin/wordlark-clipboard")
printf '%s\n' "$vcopied" | grep -Eq "^Wordlark · VixoMots · $day · [0-9]+ points · mot (non )?trouvé, [0-9]+ erreurs?\$" ||
  fail "presse-papiers : « $vcopied », attendu le résultat du mot du jour"
xdotool key Escape
sleep 0.5
click "$main" 69 419            # Quitter
wait_exit "le menu Quitter n'a pas fermé le programme"

store=$XDG_DATA_HOME/Wordlark/history.sqlite
listed=$(sqlite3 "$store" "SELECT g.pseudo, g.game, g.daily, g.points, group_concat(w.word, ' ')
                             FROM games g LEFT JOIN words w ON w.game_id = g.id GROUP BY g.id ORDER BY g.id")
echo "$listed"
[ "$(printf '%s\n' "$listed" | wc -l)" = 3 ] || fail "l'historique ne tient pas trois parties"
printf '%s\n' "$listed" | sed -n 1p | grep -q "^Ana|RuviZoru||$(points_of "$word")|$word\$" || fail "partie libre absente"
printf '%s\n' "$listed" | sed -n 2p | grep -q "^Ana|RuviZoru|$today|$(points_of "$dword")|$dword\$" || fail "défi du jour absent"
printf '%s\n' "$listed" | sed -n 3p | grep -Eq "^Ana\|VixoMots\|$today\|[0-9]+\|[A-Z ]*\$" || fail "mot du jour absent"
echo "OK : partie libre et défis du jour enregistrés, statistiques affichées, résultats copiés : $copied ; $vcopied"
