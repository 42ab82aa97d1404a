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
# The bash completion offers each command and the options of each search.
complete_line() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _wordlark_dico; echo "${COMPREPLY[*]}"' \
    _ "$src/completion/wordlark-dico" "$@"
}
[ "$(complete_line wordlark-dico me)" = "meaning" ] || { echo "ÉCHEC : complétion de « me »"; exit 1; }
[ "$(complete_line wordlark-dico --folder /tmp en)" = "english" ] || { echo "ÉCHEC : complétion après --folder"; exit 1; }
[ "$(complete_line wordlark-dico anagram abc --w)" = "--words" ] || { echo "ÉCHEC : complétion de --words"; exit 1; }
[ "$(complete_line wordlark-dico rhyme '*al' --category ad)" = "adjectif adverbe" ] ||
  { echo "ÉCHEC : complétion de --category"; exit 1; }
for option in --pattern --length --category --gender --lemmas --json; do
  complete_line wordlark-dico meaning cheval - | grep -qw -- "$option" || { echo "ÉCHEC : complétion de $option"; exit 1; }
done
echo "OK : entrée de menu, métadonnées AppStream, pages de manuel, aides et complétion valides"
