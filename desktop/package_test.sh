#!/usr/bin/env bash
# The Debian package, as a fresh machine gets it: built with cpack, checked by
# lintian (pedantic checks on, nothing above information), extracted with
# dpkg-deb -x into a temporary root; its menu entry and metadata pass the
# desktop's validators. The menu entry's Exec line,
# run under Xvfb with that tree's games/ first in PATH and an empty home, offers
# to build the installed folder: cancelled, it leaves nothing; accepted with
# the keyboard, its progress window shows, then the game's window; run again,
# it shows the game's window directly.
# Usage: package_test.sh BUILD_DIR ARTIFACTS SOURCE
set -euo pipefail
build=$1
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid=0
cleanup() {
  local p
  for p in $(programs); do kill "$p" 2>/dev/null || true; done
  [ $xvfb_pid = 0 ] || kill $xvfb_pid 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "ÉCHEC : $*"; cat "$work/app.log" 2>/dev/null || true; exit 1; }

# The programs started by this test: those that share its runtime folder.
programs() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = Wordlark ] || continue
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$work/run" && echo "${p#/proc/}"
  done
  return 0
}

# 1. Build and check the package.
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pkg/wordlark_*.deb)
dpkg-deb --info "$deb" >"$artifacts/package-info.txt"
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$artifacts/package-lintian.txt" 2>&1 ||
  { cat "$artifacts/package-lintian.txt"; fail "lintian signale des erreurs ou des avertissements"; }

# 2. Extract it; the installed files pass the validators.
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/org.wordlark.Wordlark.desktop
desktop-file-validate "$desktop" || fail "entrée de menu non valide"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.wordlark.Wordlark.metainfo.xml" >/dev/null ||
  fail "métadonnées AppStream non valides"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.wordlark.Wordlark.png" ] || fail "icône de $size pixels absente"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/org.wordlark.Wordlark.svg" ] || fail "icône vectorielle absente"
completion=$root/usr/share/bash-completion/completions/wordlark-dico
[ -s "$completion" ] && grep -q "complete -F _wordlark_dico wordlark-dico" "$completion" ||
  fail "complétion bash de wordlark-dico absente"

# 3. Fresh users: an empty home, nothing in the environment but the display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb n'a pas démarré"
display=":$(head -n1 "$work/display")"
mkdir -p "$work/run"
chmod 0700 "$work/run"
home=""
fresh() {
  env -i HOME="$home" PATH="$root/usr/games:/usr/bin:/bin" DISPLAY="$display" XDG_RUNTIME_DIR="$work/run" \
      LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$@"
}
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
read -r -a command <<<"$exec_line"
# Starts the menu entry's command in the background; its id goes to launcher.
launch() {
  fresh "${command[@]}" >>"$work/app.log" 2>&1 &
  launcher=$!
}
# Prints the id of the visible window whose title is $1, waiting up to $2 tenths of a second.
wait_window() {
  local id=""
  for _ in $(seq "$2"); do
    id=$(DISPLAY=$display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
# Presses key $2 in the window titled $1 with the keyboard (XTEST) once it has
# the focus, until that window is gone.
press() {
  local id
  for _ in $(seq 20); do
    id=$(wait_window "$1" 1)
    [ -n "$id" ] || return 0
    DISPLAY=$display xdotool windowfocus --sync "$id" key "$2" 2>/dev/null || true
    sleep 1
  done
  fail "la fenêtre « $1 » reste ouverte après $2"
}
shot() { DISPLAY=$display "$build/bin/wordlark-xshot" "$artifacts/$1.png"; }
# Waits for the program's window (the program is the one whose window shows).
wait_game() {
  local pid=""
  for _ in $(seq 3000); do
    pid=$(programs | head -n1)
    [ -n "$pid" ] && [ -n "$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  fail "$1 : la fenêtre du jeu ne s'est pas affichée"
}
building_window='Wordlark : construction des données'
no_data_left() {
  [ -z "$(ls -d "$home"/.local/share/Wordlark* 2>/dev/null)" ] || fail "$1 : il reste $(ls -d "$home"/.local/share/Wordlark*)"
  ! grep -qi '^\[Wordlark' "$home/.config/Wordlark/hkcu.reg" 2>/dev/null || fail "$1 : une clé Wordlark reste dans le registre"
}

# 3a. First run, cancelled: the offer is accepted with Return, the progress
# window shows, Escape (Annuler) stops the build; nothing is left.
home=$work/home-cancel
mkdir -p "$home"
launch
[ -n "$(wait_window Wordlark 600)" ] || fail "la proposition de construire ne s'est pas affichée"
shot package-1-proposition
press Wordlark Return
[ -n "$(wait_window "$building_window" 300)" ] || fail "la fenêtre de construction ne s'est pas affichée"
sleep 4
shot package-2-construction
press "$building_window" Escape
code=0
wait $launcher || code=$?
[ $code = 1 ] || fail "annulé, le lanceur finit avec le code $code"
no_data_left "annulé"
[ -z "$(programs)" ] || fail "un programme a démarré après l'annulation"

# 3b. Without a display nor a terminal to ask on, the launcher says what to run.
code=0
env -i HOME="$home" PATH="$root/usr/games:/usr/bin:/bin" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
    ASAN_OPTIONS=detect_leaks=0 "$root/usr/games/wordlark" </dev/null >"$work/terminal.log" 2>&1 || code=$?
[ $code = 1 ] || fail "sans écran, le lanceur finit avec le code $code"
grep -q "lancez wordlark-setup install" "$work/terminal.log" || fail "sans écran : $(cat "$work/terminal.log")"
no_data_left "sans écran"

# 3c. First run, built: Return starts the build; the progress window moves;
# then the game's window shows.
home=$work/home
mkdir -p "$home"
launch
[ -n "$(wait_window Wordlark 600)" ] || fail "la proposition de construire ne s'est pas affichée"
press Wordlark Return
[ -n "$(wait_window "$building_window" 300)" ] || fail "la fenêtre de construction ne s'est pas affichée"
sleep 20
shot package-3-avancement
wait_game "première utilisation"
code=0
wait $launcher || code=$?
[ $code = 0 ] || fail "le lanceur finit avec le code $code après la construction"
grep -q '^étape 7 7 Vérification' "$work/app.log" && fail "l'avancement machine est arrivé sur le terminal"
grep -q 'Analyse morphologique' "$work/app.log" || fail "le terminal n'a pas montré l'avancement"
[ -x "$home/.local/share/Wordlark/Wordlark" ] || fail "le programme n'est pas dans le dossier installé"
grep -q '^\[Wordlark\\Chemin\]' "$home/.config/Wordlark/hkcu.reg" || fail "Wordlark\\Chemin absent du registre"
sleep 1
shot package-window
[ "$(programs | wc -l)" = 1 ] || fail "$(programs | wc -l) programmes en cours"
case $(readlink -f "/proc/$(programs)/exe") in
  "$root"/usr/lib/*/Wordlark) ;;
  *) fail "le programme lancé n'est pas celui du paquet : $(readlink -f "/proc/$(programs)/exe")" ;;
esac
for p in $(programs); do kill "$p"; done
for _ in $(seq 100); do [ -z "$(programs)" ] && break; sleep 0.1; done

# 4. The folder present: the menu entry's command shows the game directly.
launch
wait_game "dossier présent"
wait $launcher || fail "« $exec_line » a échoué"
[ -z "$(wait_window "$building_window" 1)" ] || fail "la construction a été proposée de nouveau"
echo "OK : paquet construit, lintian sans erreur ni avertissement ; première utilisation annulée sans reste, puis construite et lancée par l'entrée de menu ; lancée directement ensuite"
