#!/usr/bin/env bash
# Builds the complete installed folder from Debian's lexical packages with
# wordlark-setup, prints its summary, checks it with wordlark-setup verify, and
# compares the crossword and rhyme searches with a scan of the word list.
# Usage: setup_test.sh BIN
set -euo pipefail
bin=$1
# The share of translated definitions whose first English word may lack the
# English-French dictionary's confirmation (most often the English word has
# no article of its own there: mahogany, abstinence), in thousandths; 128 on
# Debian 12's packages.
MAX_UNCONFIRMED_PER_MILLE=150
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_HKCU=$work/hkcu.reg
"$bin/wordlark-setup" install --folder "$work/Wordlark"
"$bin/wordlark-setup" verify --folder "$work/Wordlark" | tee "$work/verify.log"
# The counts the product needs: 1000 grids, 3000 questions, 2000 words, 300 quotations.
read -r quiz puzzles quotes grids < <(grep -o '[0-9]* questions, [0-9]* mots de VixoMots, [0-9]* citations, [0-9]* grilles' \
  "$work/verify.log" | tr -dc '0-9 ' | awk '{print $1, $2, $3, $4}')
[ "$grids" -eq 1000 ] && [ "$quiz" -ge 3000 ] && [ "$puzzles" -ge 2000 ] && [ "$quotes" -ge 300 ] ||
  { echo "ÉCHEC : $quiz questions, $puzzles mots, $quotes citations, $grids grilles"; exit 1; }
# Every word of 25 characters or fewer is in the anagram index, whatever its accents.
for word in cheval chevaux niche été élève maison anticonstitutionnellement; do
  "$bin/wordlark-dico" --folder "$work/Wordlark" check "$word" >/dev/null || { echo "ÉCHEC : $word absent"; exit 1; }
done
# What a player reads: no excluded word in a game, every grid word found
# under its own Numot, every VixoMots word in the dictionary, no question
# with a second right answer.
read -r blocked astray unknown second < <(
  grep -A2 '^Défauts de contenu' "$work/verify.log" | tr -dc '0-9 \n' | tr -s ' \n' ' ' |
  awk '{print $1, $2, $3, $4}')
[ "$blocked" -eq 0 ] && [ "$astray" -eq 0 ] && [ "$unknown" -eq 0 ] && [ "$second" -eq 0 ] ||
  { echo "ÉCHEC : $blocked mots exclus, $astray mots de grille égarés, $unknown mots de VixoMots inconnus," \
      "$second questions à deux bonnes réponses"; exit 1; }
# The measures of the content: no filler in more than one grid in twenty; at
# most one grid word in a hundred under the threshold of commonness (verify
# counts the forms that begin as the word does: advenir misses advient); and
# at most MAX_UNCONFIRMED_PER_MILLE thousandths of the translated definitions
# whose first English word the English-French dictionary does not give back.
measure() { grep "^  $1" "$work/verify.log" | sed -n "s/^[^:]*: \([0-9]*\).* sur \([0-9]*\) .*/\1 \2/p"; }
read -r unconfirmed translated < <(measure 'premières traductions non confirmées')
read -r rare gridWords < <(measure 'mots de grille sous le seuil')
fillers=$(grep -o '^  mots de grille dans plus de [0-9]* grilles : [0-9]*' "$work/verify.log" | grep -o '[0-9]*$')
repeated=$(grep -o '^  mot de grille le plus répété : [A-Z]*, dans [0-9]* grilles' "$work/verify.log" | grep -o '[0-9]*' | tail -1)
[ "$fillers" -eq 0 ] && [ "$repeated" -le $((grids / 20)) ] && [ $((rare * 100)) -le "$gridWords" ] &&
  [ "$gridWords" -gt 0 ] &&
  [ $((unconfirmed * 1000)) -le $((translated * MAX_UNCONFIRMED_PER_MILLE)) ] ||
  { echo "ÉCHEC : $fillers mots de remplissage, le plus répété dans $repeated grilles, $rare mots de grille rares" \
      "sur $gridWords, $unconfirmed premières traductions non confirmées sur $translated"; exit 1; }
for word in œil cœur sœur; do
  "$bin/wordlark-dico" --folder "$work/Wordlark" check "$word" >/dev/null || { echo "ÉCHEC : $word absent"; exit 1; }
done
# The word search gives the recorded words in the recorded order.
WORDLARK_FULL_FOLDER=$work/Wordlark WORDLARK_SOURCE=$(cd "$(dirname "$0")/../.." && pwd) "$bin/search_golden_test"
# Crossword and rhyme answers equal a regular-expression scan of the word list.
WORDLARK_BIN=$bin WORDLARK_SOURCE=$(cd "$(dirname "$0")/../.." && pwd) WORDLARK_PATTERN_FOLDER=$work/Wordlark \
  WORDLARK_PATTERN_WORDS=/usr/share/dict/french \
  "$bin/dico_test" --gtest_filter=Dico.PatternSearchesEqualARegexScanOfTheWordList
echo "OK : dossier complet construit et vérifié"
