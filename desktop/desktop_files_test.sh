#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass the desktop's validators; the
# manual pages pass man's checks; every program's --help prints its usage,
# ends with 0 and keeps within 80 columns.
# Usage: desktop_files_test.sh SOURCE_DIR BIN_DIR
set -euo pipefail
src=$1
bin=$2
export LC_ALL=C.UTF-8
desktop-file-validate "$src/org.wordlark.Wordlark.desktop"
appstreamcli validate --no-net --pedantic "$src/org.wordlark.Wordlark.metainfo.xml"
for page in "$src"/man/*.6; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "ÉCHEC : $page : $warnings"; exit 1; }
done
for program in wordlark Wordlark wordlark-setup wordlark-dico wordlark-autorun; do
  help=$(ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$bin/$program" --help) ||
    { echo "ÉCHEC : $program --help a échoué"; exit 1; }
  [ "${help:0:8}" = "Usage : " ] || { echo "ÉCHEC : $program --help : $help"; exit 1; }
  while IFS= read -r line; do
    [ ${#line} -le 80 ] || { echo "ÉCHEC : $program --help dépasse 80 colonnes : $line"; exit 1; }
  done <<<"$help"
done
echo "OK : entrée de menu, métadonnées AppStream, pages de manuel et aides valides"
