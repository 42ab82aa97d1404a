#!/usr/bin/env bash
# The Debian package, as a fresh machine gets it: built with cpack, checked by
# lintian (no error), extracted with dpkg-deb -x into a temporary root; its menu
# entry and metadata pass the desktop's validators; that tree's setup program
# builds the installed folder in an empty home; the menu entry's Exec line,
# run under Xvfb with that tree's games/ first in PATH, shows the window.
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
lintian --fail-on error "$deb" >"$artifacts/package-lintian.txt" 2>&1 ||
  { cat "$artifacts/package-lintian.txt"; fail "lintian signale des erreurs"; }

# 2. Extract it; the installed files pass the validators.
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/org.wordlark.Wordlark.desktop
desktop-file-validate "$desktop" || fail "entrée de menu non valide"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.wordlark.Wordlark.metainfo.xml" >/dev/null ||
  fail "métadonnées AppStream non valides"
[ -s "$root/usr/share/icons/hicolor/64x64/apps/org.wordlark.Wordlark.png" ] || fail "icône absente"

# 3. A fresh user: empty home, nothing in the environment but the display.
home=$work/home
mkdir -p "$home" "$work/run"
chmod 0700 "$work/run"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb n'a pas démarré"
display=":$(head -n1 "$work/display")"
fresh() {
  env -i HOME="$home" PATH="$root/usr/games:/usr/bin:/bin" DISPLAY="$display" XDG_RUNTIME_DIR="$work/run" \
      LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$@"
}
fresh "$root/usr/games/wordlark-setup" install >"$work/setup.log" 2>&1 || { cat "$work/setup.log"; fail "wordlark-setup install"; }
tail -n 8 "$work/setup.log"
[ -x "$home/.local/share/Wordlark/Wordlark" ] || fail "le programme n'est pas dans le dossier installé"
grep -q '^\[Wordlark\\Chemin\]' "$home/.config/Wordlark/hkcu.reg" || fail "Wordlark\\Chemin absent du registre"

# 4. The menu entry's command starts the window.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
read -r -a command <<<"$exec_line"
fresh "${command[@]}" >"$work/app.log" 2>&1 || fail "« $exec_line » a échoué"
main=""
for _ in $(seq 600); do
  main=$(DISPLAY=$display xdotool search --onlyvisible --name '^Playbench$' 2>/dev/null | head -n1 || true)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "la fenêtre principale ne s'est pas affichée"
sleep 1
DISPLAY=$display "$build/bin/wordlark-xshot" "$artifacts/package-window.png"
[ "$(programs | wc -l)" = 1 ] || fail "$(programs | wc -l) programmes en cours"
case $(readlink -f "/proc/$(programs)/exe") in
  "$root"/usr/lib/*/Wordlark) ;;
  *) fail "le programme lancé n'est pas celui du paquet : $(readlink -f "/proc/$(programs)/exe")" ;;
esac
echo "OK : paquet construit, lintian sans erreur, arbre extrait installé et lancé par son entrée de menu"
