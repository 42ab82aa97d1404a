#!/usr/bin/env bash
# Starts Wordlark under a real X server (Xvfb) on a small installed folder and
# checks that the splash shows, then the centred 640 x 480 borderless window.
# Usage: startup_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"
start_wordlark

splash=$(wait_window MediaWordlark 200)
[ -n "$splash" ] || fail "le splash ne s'est pas affiché"
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$WIDTH" = 400 ] && [ "$HEIGHT" = 300 ] || fail "splash de ${WIDTH}x${HEIGHT}"
shot splash

main=$(wait_window Wordlark 200)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "fenêtre de ${WIDTH}x${HEIGHT}"
[ "$X" = 192 ] && [ "$Y" = 144 ] || fail "fenêtre en $X,$Y au lieu de 192,144"
if xdotool search --onlyvisible --name '^MediaWordlark$' >/dev/null 2>&1; then fail "le splash est resté ouvert"; fi
shot main

click "$main" 630 9  # the close button
wait_exit "le bouton de fermeture n'a pas fermé le programme"
echo "OK : splash, fenêtre centrée de 640x480, fermeture"
