# Shared by the real-display tests: a small installed folder, an Xvfb server,
# Wordlark started on them, and helpers to find windows, click and look.
# Usage: source common.sh BIN ARTIFACTS SOURCE; xvfb_screen set before gives
# the screen's size and depth (1024x768x24 by default).
bin=$1
artifacts=$2
export WORDLARK_SOURCE=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
app_pid=0
xvfb_pid=0
cleanup() { kill $app_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

export WORDLARK_BIN=$bin
WORDLARK_HKCU=$(QT_QPA_PLATFORM=offscreen "$bin/wordlark-testfolder" "$work")
export WORDLARK_HKCU

# Xvfb picks a free display itself (its lock files make that safe when several
# tests start at once) and writes the number to fd 3 once it accepts clients.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during the reset (Wordlark started again right after
# it quit, or after xdpyinfo) is refused.
start_display() {
  [ $xvfb_pid = 0 ] || kill $xvfb_pid 2>/dev/null || true
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "ÉCHEC : Xvfb n'a pas démarré"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  xdpyinfo >/dev/null 2>&1 || { echo "ÉCHEC : l'écran $DISPLAY ne répond pas"; cat "$work/xvfb.log"; exit 1; }
}
start_display
export XDG_RUNTIME_DIR=$work/run
# The history of games played goes to $XDG_DATA_HOME/Wordlark/history.sqlite.
export XDG_DATA_HOME=$work/data
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

fail() { echo "ÉCHEC : $*"; cat "$work/app.log" 2>/dev/null; exit 1; }

# Starts Wordlark on the test's display. A display that stopped answering
# while the test prepared its data (a loaded machine) is started again first.
start_wordlark() {
  if ! kill -0 $xvfb_pid 2>/dev/null || ! xdpyinfo >/dev/null 2>&1; then
    echo "l'écran $DISPLAY ne répond plus : nouvel écran"
    cat "$work/xvfb.log"
    start_display
  fi
  "$bin/Wordlark" >"$work/app.log" 2>&1 &
  app_pid=$!
}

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

# Waits until the windows titled $1 number at least $2 (a message box shares
# the main window's title), up to twenty seconds.
wait_windows() {
  for _ in $(seq 200); do
    [ "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# click WINDOW X Y: a left click at window coordinates, with the pointer moved
# there first so the picture buttons see the hover, the press and the release.
# The pauses leave a loaded machine (sanitizers, parallel tests) time to draw.
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.3
  xdotool click 1
  sleep 0.6
}

shot() { "$bin/wordlark-xshot" "$artifacts/realdisplay-$1.png"; }

wait_exit() {
  for _ in $(seq 300); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $app_pid 2>/dev/null; then fail "$1"; fi
  wait $app_pid || fail "code de sortie non nul"
}

# Builds the complete installed folder from Debian's packages in $work/full
# and points the registry at it.
install_full_folder() {
  export WORDLARK_HKCU=$work/full.reg
  "$bin/wordlark-setup" install --folder "$work/full" >"$work/setup.log" 2>&1 ||
    { cat "$work/setup.log"; fail "installation"; }
}

# first_word LETTERS LENGTH...: the first word the letters make, trying the
# lengths in order, on the complete folder; empty when none.
first_word() {
  local letters=$1 length found
  shift
  for length in "$@"; do
    found=$("$bin/wordlark-dico" --folder "$work/full" anagram "$letters" --length "$length" 2>/dev/null |
            cut -f1 | grep -x '[a-z]*' | head -n1 || true)
    [ -n "$found" ] && { echo "$found"; return; }
  done
}

# Starts Wordlark and chooses to play anonymously; main is then the id of the
# main window.
start_anonymous() {
  start_wordlark
  main=$(wait_window Wordlark 300)
  [ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
  sleep 0.5
  click "$main" 379 271           # Jouer en anonyme
}
