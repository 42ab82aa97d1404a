#!/usr/bin/env bash
# Under a real X server, with real X events: opens the grid game, its
# « Imprimer », the print preview of the grid on screen, and saves the sheet
# as a PDF through the preview's « Enregistrer en PDF… » and the file dialog.
# The PDF read back (pdftotext) holds every row of the grid the game shows and
# its hidden words on the solution page; its pages are rendered (pdftoppm) and
# each step is saved as a screenshot. Then the quiz's « Imprimer » prints the
# questions of a word list, picked in the file dialog, the same way.
# Usage: print_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

export WORDLARK_SEED=1
# The grid the game draws: its rows (capitals for the printed sheet) and words.
"$bin/wordlark-dico" grid --seed "$WORDLARK_SEED" >"$work/grid.txt" || fail "grille illisible"
pdf=$work/feuille.pdf

start_anonymous
click "$main" 69 126            # ZeravezErav
shot print-1-grille
click "$main" 460 409           # Imprimer, at (270, 311) of the panel at (147, 86)
choice=$(wait_window Imprimer 100)
[ -n "$choice" ] || fail "le choix d'impression ne s'est pas affiché"
shot print-2-choix
xdotool key Return              # Aperçu…, with « La grille affichée » chosen
preview=$(wait_window "Aperçu avant impression" 200)
[ -n "$preview" ] || fail "l'aperçu avant impression ne s'est pas affiché"
sleep 1
shot print-3-apercu
xdotool key ctrl+s
save=$(wait_window "Enregistrer en PDF" 100)
[ -n "$save" ] || fail "la boîte d'enregistrement ne s'est pas affichée"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$pdf"
shot print-4-enregistrer
xdotool key Return
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "le PDF n'a pas été écrit"
xdotool key Escape
sleep 0.5

pdftotext -layout "$pdf" "$work/feuille.txt" || fail "PDF illisible"
tr -d ' ' <"$work/feuille.txt" >"$work/lignes.txt"
while read -r row; do
  capitals=$(echo "$row" | tr 'a-z' 'A-Z')
  grep -qx "$capitals" "$work/lignes.txt" || fail "rangée $capitals absente du PDF"
done < <(grep -E '^[A-Za-z.]{11}$' "$work/grid.txt")
while read -r word place direction; do
  row=${place%,*} col=${place#*,}
  grep -q "^$word : ligne $((row + 1)), colonne $((col + 1))," "$work/feuille.txt" ||
    grep -q "$word : ligne $((row + 1)), colonne $((col + 1))," "$work/feuille.txt" ||
    fail "$word absent de la solution"
done < <(grep -E '^[A-Z]+ [0-9]+,[0-9]+ [0-9]$' "$work/grid.txt")
pdftoppm -png -r 60 "$pdf" "$artifacts/realdisplay-print-feuille" || fail "PDF non rendu"

shot print-5-retour

# The quiz's « Imprimer » on a word list: its questions, each clue with its
# word among the answers, then their solutions.
printf 'maison\tOn y habite\nchien\tIl aboie\nniche\tUn petit abri\n' >"$work/questions.txt"
quiz_pdf=$work/questions.pdf
click "$main" 69 207            # VizoziRire
sleep 0.5
click "$main" 157 397           # Imprimer, at (10, 311) of the panel
choice=$(wait_window Imprimer 100)
[ -n "$choice" ] || fail "le choix d'impression du quiz ne s'est pas affiché"
click "$choice" 18 100          # « Les questions de ma liste de mots… »
shot print-6-choix-liste
xdotool key Return
list=$(wait_window "Ma liste de mots" 100)
[ -n "$list" ] || fail "le choix de la liste ne s'est pas affiché"
sleep 0.5
xdotool type --delay 20 "$work/questions.txt"
xdotool key Return
preview=$(wait_window "Aperçu avant impression" 200)
[ -n "$preview" ] || fail "l'aperçu des questions ne s'est pas affiché"
sleep 1
shot print-7-apercu-liste
xdotool key ctrl+s
save=$(wait_window "Enregistrer en PDF" 100)
[ -n "$save" ] || fail "la boîte d'enregistrement des questions ne s'est pas affichée"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$quiz_pdf"
xdotool key Return
for _ in $(seq 100); do [ -s "$quiz_pdf" ] && break; sleep 0.1; done
[ -s "$quiz_pdf" ] || fail "le PDF des questions n'a pas été écrit"
xdotool key Escape
sleep 0.5
pdftotext -layout "$quiz_pdf" "$work/questions-pdf.txt" || fail "PDF des questions illisible"
for clue in "On y habite" "Il aboie" "Un petit abri"; do
  grep -q "$clue" "$work/questions-pdf.txt" || fail "question « $clue » absente du PDF"
done
for word in maison chien niche; do
  [ "$(grep -c "[123]\. $word" "$work/questions-pdf.txt")" -ge 4 ] || fail "« $word » absent des réponses"
done
pdftoppm -png -r 60 "$quiz_pdf" "$artifacts/realdisplay-print-questions" || fail "PDF des questions non rendu"

click "$main" 69 419            # Quitter
wait_exit "Wordlark ne s'est pas fermé"
echo "impression : aperçu et PDF enregistré, questions d'une liste"
