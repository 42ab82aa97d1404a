#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass the desktop's validators, and
# the icon is a 64 x 64 PNG.
# Usage: desktop_files_test.sh SOURCE_DIR ICON_PNG
set -euo pipefail
src=$1
icon=$2
desktop-file-validate "$src/org.wordlark.Wordlark.desktop"
appstreamcli validate --no-net --pedantic "$src/org.wordlark.Wordlark.metainfo.xml"
file "$icon" | grep -q 'PNG image data, 64 x 64' || { echo "ÉCHEC : icône $(file "$icon")"; exit 1; }
echo "OK : entrée de menu, métadonnées AppStream et icône valides"
