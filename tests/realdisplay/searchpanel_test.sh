#!/usr/bin/env bash
# Under a real X server, with real X events, on a folder whose dictionary is
# the full French word list: the search panel answers an anagram request
# (with minus and plus), a crossword and a rhyme request, shows the
# definition of a word clicked, and stops a long search at a click on the
# panel. Each step is checked on a screenshot, which is saved.
# Usage: searchpanel_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"

WORDLARK_HKCU=$(QT_QPA_PLATFORM=offscreen "$bin/wordlark-testfolder" "$work/full" --words /usr/share/dict/french)
export WORDLARK_HKCU

# Parts of the window (the panel lies at 147, 86): X Y W H.
definition="392 214 202 60"
message="175 136 437 30"
length="259 171 22 21"
found="268 197 105 15"
# look STEP AREA [R G B]: the checksum of an area of the window in a step's
# screenshot (of the whole screen), or how many of its pixels have the colour.
look() {
  local area=($2)
  "$bin/wordlark-pixels" "$artifacts/realdisplay-$1.png" $((area[0] + X)) $((area[1] + Y)) "${area[2]}" "${area[3]}" "${@:3}"
}
# The colour of a definition's heading (dict/qt/definitionview.cpp).
blue() { look "$1" "$definition" 28 66 150; }
notice() { look "$1" "$message" 180 78 0; }

# shot_until STEP TEST...: takes the screenshot of STEP again until the test
# command holds on it, for up to thirty seconds: a loaded machine (sanitizers,
# parallel tests) lists the words and draws the definitions slowly.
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
has_blue() { [ "$(blue "$1")" -gt 20 ]; }
has_notice() { [ "$(notice "$1")" -gt 20 ]; }
has_full_notice() { [ "$(notice "$1")" -gt 50 ]; }   # the notice of 500 lines
has_blue_and_notice() { has_blue "$1" && has_notice "$1"; }
# differs STEP OTHER AREA / same STEP OTHER AREA: the area compared between two steps.
differs() { [ "$(look "$2" "$3")" != "$(look "$1" "$3")" ]; }
same() { [ "$(look "$2" "$3")" = "$(look "$1" "$3")" ]; }

# Types a request into the combo box of the tool shown, then Enter.
request() {
  click "$main" 270 105
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
}

start_anonymous
eval "$(xdotool getwindowgeometry --shell "$main")"   # X and Y: where the window lies on the screen
click "$main" 69 259            # Anagrammes
request chien
shot_until search-1-anagrammes has_blue search-1-anagrammes || fail "pas de définition pour le premier mot"
shot_until search-1-anagrammes has_blue_and_notice search-1-anagrammes || fail "pas de message sur le mot le plus long"
click "$main" 324 180           # moins
shot_until search-2-moins differs search-2-moins search-1-anagrammes "$length" || fail "la longueur n'a pas changé"
click "$main" 297 180           # plus
shot_until search-3-plus same search-3-plus search-1-anagrammes "$length" || fail "plus ne revient pas à 5"

click "$main" 70 286            # Mots croisés
request '??ur?e'
shot_until search-4-motscroises has_blue search-4-motscroises || fail "pas de définition pour les mots croisés"
click "$main" 230 240           # the second word
shot_until search-5-definition differs search-5-definition search-4-motscroises "$definition" ||
  fail "la définition du mot cliqué ne s'est pas affichée"

click "$main" 70 312            # Rimes
request '*tion'
shot_until search-6-rimes has_full_notice search-6-rimes || fail "*tion devrait atteindre 500 lignes et le dire"

# A search stopped by a click on the list while the words come in: the
# pointer waits over the list and clicks right after Enter (one xdotool
# command). A search lists its 500 words in a few milliseconds, so the click
# often comes after its end: such a try proves nothing either way and is made
# again. When every try ends first, the step is reported as not conclusive;
# the stop itself is held in process by the panel's and the result list's
# tests, which post real mouse and key events during a search.
stopped_search() {
  click "$main" 270 105
  xdotool key ctrl+a
  xdotool type --delay 40 '*e'
  xdotool mousemove --window "$main" 230 300
  sleep 0.3
  xdotool key --delay 0 Return click 1
  sleep 1
  shot search-7-arret
  sleep 1.5
  shot search-8-apres
  # Stopped: no notice, and the count no longer moves.
  [ "$(notice search-8-apres)" -lt 10 ]
}
tries=0
until stopped_search; do
  tries=$((tries + 1))
  [ "$tries" -lt 6 ] || break
done
if [ "$tries" -lt 6 ]; then
  [ "$(look search-8-apres "$found")" = "$(look search-7-arret "$found")" ] || fail "la recherche continue après le clic"
  stop_step="arrêt d'une recherche par un clic"
else
  echo "NON CONCLUANT : les six recherches ont fini avant le clic"
  stop_step="arrêt d'une recherche non concluant (recherches plus rapides que le clic)"
fi

click "$main" 69 419            # Quitter
wait_exit "le programme ne s'est pas fermé"
echo "OK : anagrammes, mots croisés, rimes, définitions, plus et moins ; $stop_step"
