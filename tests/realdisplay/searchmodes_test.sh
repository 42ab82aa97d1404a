#!/usr/bin/env bash
# Under a real X server, with real X events, on the dictionary of the searches
# by meaning: the search panel's mode list runs a search by meaning, one from
# English and an anagram in two words, the filters narrow a search, and a
# click on a word shows its definition. Each step is checked on a
# screenshot, which is saved.
# Usage: searchmodes_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

WORDLARK_HKCU=$(QT_QPA_PLATFORM=offscreen "$bin/wordlark-testfolder" "$work/meaning" --meaning)
export WORDLARK_HKCU

# Parts of the window (the panel lies at 147, 86): X Y W H.
definition="392 214 202 60"
list="175 215 202 100"
look() {
  local area=($2)
  "$bin/wordlark-pixels" "$artifacts/realdisplay-$1.png" $((area[0] + X)) $((area[1] + Y)) "${area[2]}" "${area[3]}" "${@:3}"
}
blue() { look "$1" "$definition" 28 66 150; }
has_blue() { [ "$(blue "$1")" -gt 20 ]; }
differs() { [ "$(look "$2" "$3")" != "$(look "$1" "$3")" ]; }
shot_until() {
  local step=$1
  shift
  for _ in $(seq 30); do
    shot "$step"
    "$@" && return 0
    sleep 1
  done
  return 1
}

request() {
  click "$main" 270 105
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
}
# choose X Y KEYS...: opens the list at X Y of the window and moves in it
# with the keys, then takes the entry.
choose() {
  click "$main" "$1" "$2"
  sleep 0.5
  xdotool key "${@:3}" Return
  sleep 0.3
}
mode="442 180"       # the mode list, above the definition
category="557 180"   # the category list
gender="442 202"     # the gender list

start_anonymous
eval "$(xdotool getwindowgeometry --shell "$main")"
click "$main" 69 259            # Anagrammes
choose $mode Down Down Down     # Par le sens
request 'petit cheval'
shot_until modes-1-sens has_blue modes-1-sens || fail "pas de définition pour la recherche par le sens"

choose $mode Down               # De l'anglais
request nag
shot_until modes-2-anglais differs modes-2-anglais modes-1-sens "$list" ||
  fail "la recherche de l'anglais n'a rien changé à la liste"
has_blue modes-2-anglais || fail "pas de définition pour la recherche de l'anglais"

choose $mode Up Up Up           # En 2 mots
request poneybidet
shot_until modes-3-deux-mots differs modes-3-deux-mots modes-2-anglais "$list" ||
  fail "l'anagramme en deux mots n'a rien changé à la liste"
has_blue modes-3-deux-mots || fail "pas de définition pour l'anagramme en deux mots"

choose $mode Down Down          # Par le sens
request cheval
shot_until modes-4-cheval has_blue modes-4-cheval || fail "pas de définition pour cheval"
choose $category Down           # Noms
choose $gender Down Down        # Féminin
request cheval
shot_until modes-5-filtres differs modes-5-filtres modes-4-cheval "$list" || fail "les filtres n'ont rien changé"

click "$main" 230 240           # a word below the only one: nothing changes
click "$main" 230 222           # the one word found
shot_until modes-6-clic has_blue modes-6-clic || fail "pas de définition au clic"

click "$main" 69 419            # Quitter
wait_exit "le programme ne s'est pas fermé"
echo "OK : recherche par le sens, de l'anglais, en deux mots, filtres, définition au clic"
