#!/usr/bin/env bash
# Starts Wordlark under a real X server on copies of the small installed folder
# with one file cut short by one byte or with one byte changed: each time the
# program shows one message box, and once it is dismissed ends with exit code
# 1, never with a signal and never before saying why.
# Usage: damaged_test.sh BIN ARTIFACTS SOURCE
set -euo pipefail
source "$(dirname "$0")/common.sh"
pristine=$work/pristine
cp -a "$work/install" "$pristine"

# flip FILE: changes the byte in the middle of INDEX.so (checked whole before
# it is loaded); in an indexed file, which checks each block of its body when
# it first reads it, a byte of its header (checked at opening); in a rhyme
# file, a byte of its first block (checked at opening, the others at their
# first read).
flip() {
  local size offset byte
  size=$(stat -c %s "$1")
  offset=$((size / 2))
  case $1 in *INDEX.so) ;; *) offset=10 ;; esac
  byte=$(od -An -tu1 -j "$offset" -N1 "$1" | tr -d ' ')
  printf "$(printf '\\%03o' $(((byte ^ 32) & 255)))" | dd of="$1" bs=1 seek="$offset" conv=notrunc status=none
}

for damage in truncate flip; do
  for file in INDEX.so VUVERURE/VUVERURE.IND DEF/DEF_AFFI.IDX Quizz/QUIZZ.DAT PENDU/PENDU.IDX Crypto2/Crypto2.DAT \
      VUVERURE/ARM/RM.M05 VUVERURE/ARM/RM.CRC; do
    rm -rf "$work/install"
    cp -a "$pristine" "$work/install"
    if [ $damage = truncate ]; then
      truncate -s -1 "$work/install/$file"
    else
      flip "$work/install/$file"
    fi
    start_wordlark
    # The rhyme files report under their own title.
    title=Verbatoria
    case $file in VUVERURE/ARM/*) title="Problème d'ouverture de fichiers." ;; esac
    box=$(wait_window "$title" 200)
    [ -n "$box" ] || fail "$file ($damage) : aucun message"
    [ "$damage$file" = truncateINDEX.so ] && shot damaged-library
    sleep 0.3
    xdotool key Return
    for _ in $(seq 100); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $app_pid 2>/dev/null; then fail "$file ($damage) : le programme ne s'est pas terminé"; fi
    code=0
    wait $app_pid || code=$?
    [ $code = 1 ] || fail "$file ($damage) : code de sortie $code au lieu de 1"
  done
done
echo "OK : chaque fichier tronqué ou modifié donne un message et le code de sortie 1"
