#!/usr/bin/env bash
# The window on scaled screens, on a 2048 x 1536 Xvfb screen: at Qt's scale
# factors 1.25, 1.5 and 2 (the desktop's scale) and at the size of 200 % that
# the player chose on a screen at 100 %, the window is 640 x 480 times the
# scale, shows the layout of the 1x window, and holds finer detail than the
# 1x window stretched (its pictures painted at the scale, not stretched).
# Ctrl and - then chooses the next smaller size for the next start.
# Usage: hidpi_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
xvfb_screen=2048x1536x24
source "$(dirname "$0")/common.sh"

# scaled VALUE FACTOR: VALUE times FACTOR, rounded to a pixel.
scaled() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; }

# shoot NAME FACTOR: starts Wordlark, checks its window is 640 x 480 times
# FACTOR, grabs it as realdisplay-hidpi-NAME-welcome.png and, after "Jouer en
# anonyme", realdisplay-hidpi-NAME-menu.png; leaves it running as $main.
shoot() {
  local name=$1 factor=$2
  start_wordlark
  main=$(wait_window Wordlark 300)
  [ -n "$main" ] || fail "$name : la fenêtre principale ne s'est pas affichée"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  [ "$WIDTH" = "$(scaled 640 "$factor")" ] && [ "$HEIGHT" = "$(scaled 480 "$factor")" ] ||
    fail "$name : fenêtre de ${WIDTH}x${HEIGHT}"
  "$bin/wordlark-xshot" "$artifacts/realdisplay-hidpi-$name-welcome.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
  click "$main" "$(scaled 379 "$factor")" "$(scaled 271 "$factor")"  # Jouer en anonyme
  sleep 0.5
  "$bin/wordlark-xshot" "$artifacts/realdisplay-hidpi-$name-menu.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
}

close_wordlark() {
  click "$main" "$(scaled 630 "$1")" "$(scaled 9 "$1")"  # the close button
  wait_exit "le bouton de fermeture n'a pas fermé le programme"
}

# compare NAME FACTOR: the screenshots at FACTOR against the 1x ones. Pictures
# stretched from 1x give a detail ratio near 1 (1.01 to 1.13 measured, Qt's own
# text being sharp); painted at the scale, about FACTOR. The bar lies between:
# 1 + 0.6 (FACTOR - 1).
compare() {
  local screen measure detail layout bar
  bar=$(awk -v f="$2" 'BEGIN { printf "%.2f", 1 + 0.6 * (f - 1) }')
  for screen in welcome menu; do
    measure=$("$bin/wordlark-detail" "$artifacts/realdisplay-hidpi-$1-$screen.png" \
                                     "$artifacts/realdisplay-hidpi-100-$screen.png")
    echo "$1 $screen : $measure"
    read -r _ detail _ layout <<<"$measure"
    awk -v d="$detail" -v b="$bar" 'BEGIN { exit !(d > b) }' ||
      fail "$1 $screen : détail $detail (au plus $bar), pas plus fin que l'image étirée"
    awk -v l="$layout" 'BEGIN { exit !(l < 10) }' || fail "$1 $screen : disposition différente ($layout)"
  done
}

shoot 100 1
close_wordlark 1
for factor in 1.25 1.5 2; do
  name=$(scaled 100 "$factor")
  QT_SCALE_FACTOR=$factor shoot "$name" "$factor"
  close_wordlark "$factor"
  compare "$name" "$factor"
done

# The size the player chose, on the screen at 100 %.
printf '\n[Wordlark\\Fenetre]\n"Taille"=dword:000000c8\n' >>"$WORDLARK_HKCU"
shoot choisie 2
compare choisie 2
xdotool key ctrl+minus
box=$(wait_window Verbatoria 100)
[ -n "$box" ] || fail "Ctrl et - n'a rien dit"
xdotool key Return
sleep 0.5
grep -q '"Taille"=dword:00000096' "$WORDLARK_HKCU" || fail "Ctrl et - n'a pas retenu 150 %"
close_wordlark 2
echo "OK : fenêtre nette à 125, 150 et 200 %, et à la taille choisie"
