#!/usr/bin/env bash
# Starts Wordlark under a real X server (Xvfb) on a small installed folder and
# checks that the splash shows, then the centred 640 x 480 borderless window.
# Screenshots go to ARTIFACTS/realdisplay-*.png.
# Usage: startup_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
bin=$1
artifacts=$2
export WORDLARK_SOURCE=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
app_pid=0

export WORDLARK_BIN=$bin
export QT_QPA_PLATFORM=offscreen
WORDLARK_HKCU=$("$bin/wordlark-testfolder" "$work")
export WORDLARK_HKCU
unset QT_QPA_PLATFORM

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_RUNTIME_DIR=$work/run
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
"$bin/Wordlark" >"$work/app.log" 2>&1 &
app_pid=$!

fail() { echo "ÉCHEC : $*"; cat "$work/app.log"; exit 1; }

# Prints the id of the visible window titled $1, waiting up to $2 tenths of a second.
wait_window() {
  local id=""
  for _ in $(seq "$2"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# The splash: a 400 x 300 window titled MediaWordlark.
splash=$(wait_window MediaWordlark 40)
[ -n "$splash" ] || fail "le splash ne s'est pas affiché"
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$WIDTH" = 400 ] && [ "$HEIGHT" = 300 ] || fail "splash de ${WIDTH}x${HEIGHT}"
"$bin/wordlark-xshot" "$artifacts/realdisplay-splash.png"

# Then the main window, centred, 640 x 480.
main=$(wait_window Playbench 60)
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "fenêtre de ${WIDTH}x${HEIGHT}"
[ "$X" = 192 ] && [ "$Y" = 144 ] || fail "fenêtre en $X,$Y au lieu de 192,144"
if xdotool search --onlyvisible --name '^MediaWordlark$' >/dev/null 2>&1; then fail "le splash est resté ouvert"; fi
"$bin/wordlark-xshot" "$artifacts/realdisplay-main.png"

# The close button ends the program.
xdotool mousemove --window "$main" 630 9 click 1
for _ in $(seq 50); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $app_pid 2>/dev/null; then fail "le bouton de fermeture n'a pas fermé le programme"; fi
wait $app_pid || fail "code de sortie non nul"
echo "OK : splash, fenêtre centrée de 640x480, fermeture"
