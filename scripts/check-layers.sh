#!/usr/bin/env bash
# check-layers.sh ROOT [BINARIES [SETUP_BINARIES]]: checks that the layers of
# the source tree run one way. Each folder may include only the headers of the
# folders below it; only the Qt side (a qt/ folder, artwork/, app/, the
# starters) may include a Qt header. A test (*_test.cpp) may also include what
# builds its fixtures: tests/support, the writers of the data files, the
# binding of the library it tests, and, for the tests of the window on the Qt
# side, the window and the loading sequence. With BINARIES (a file listing
# executables, one a line), each of them must link neither a Qt library nor
# hunspell; with SETUP_BINARIES (the setup program's tests, which read the
# lexical sources with hunspell), each of them must link no Qt library. Prints
# every fault and exits 1 when there is one.
set -uo pipefail
root=$1
binaries=${2:-}
setup_binaries=${3:-}
cd "$root"

engines="platform index dict search ruvizoru grid quiz vixomots crypto"
qt_side="platform/qt artwork dict/qt search/qt ruvizoru/qt grid/qt quiz/qt vixomots/qt crypto/qt"

# The folders whose headers a file of folder $1 may include.
allowed_for() {
  case $1 in
    platform) echo "platform" ;;
    index) echo "index platform" ;;
    dict) echo "dict index platform" ;;
    search) echo "search dict index platform" ;;
    ruvizoru|grid|quiz|vixomots|crypto) echo "$1 search dict index platform" ;;
    shell) echo "shell platform" ;;
    writers) echo "writers grid search dict index platform" ;;
    setup) echo "setup writers $engines" ;;
    dico) echo "dico $engines" ;;
    tests/support) echo "tests/support writers $engines" ;;
    tests/fuzz) echo "tests/fuzz writers $engines" ;;
    platform/qt) echo "platform/qt platform" ;;
    artwork) echo "artwork platform/qt platform" ;;
    app|tests/support/qt|bench) echo "*" ;;
    shell/qt) echo "shell/qt shell $qt_side $engines" ;;
    */qt) echo "$1 ${1%/qt} $qt_side $engines" ;;
    launcher|autorun) echo "$1 platform/qt platform" ;;
    *) echo "" ;;
  esac
}

qt_allowed() {
  case $1 in
    */qt|artwork|app|launcher|autorun|bench) return 0 ;;
    *) return 1 ;;
  esac
}

faults=0
fault() {
  echo "couche : $*" >&2
  faults=$((faults + 1))
}

while IFS= read -r file; do
  folder=$(dirname "$file")
  allowed=$(allowed_for "$folder")
  if [ -z "$allowed" ]; then
    fault "$file : dossier $folder sans couche connue"
    continue
  fi
  is_test=0
  case $file in *_test.cpp) is_test=1 ;; esac
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \<(Q[A-Za-z]*)[\>/] ]]; then
      qt_allowed "$folder" || fault "$file inclut <${BASH_REMATCH[1]}> : Qt est réservé aux dossiers qt/"
    elif [[ $line =~ ^#include\ \"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      dir=$(dirname "$header")
      [ "$dir" = "." ] && continue  # a header beside the file, or a generated one
      [ "$allowed" = "*" ] && continue
      if [ $is_test = 1 ]; then
        case $dir in
          tests/support|writers|dict) continue ;;
          tests/support/qt|shell/qt|app) qt_allowed "$folder" && continue ;;
        esac
      fi
      ok=0
      for a in $allowed; do [ "$dir" = "$a" ] && ok=1; done
      [ $ok = 1 ] || fault "$file inclut \"$header\" : $folder ne peut pas dépendre de $dir"
    fi
  done < <(grep -E '^#include' "$file")
done < <(git ls-files '*.h' '*.cpp' | grep -v '^bench/')

# check_links LIST WHAT PATTERN: each executable of the file LIST must link no
# library whose name matches PATTERN (WHAT names them in the fault).
check_links() {
  while IFS= read -r binary; do
    [ -z "$binary" ] && continue
    if [ ! -x "$binary" ]; then
      fault "$binary absent"
    elif ldd "$binary" | grep -qE "$3"; then
      fault "$(basename "$binary") est lié à $2 : $(ldd "$binary" | grep -oE "($3)[^ ]*" | sort -u | tr '\n' ' ')"
    fi
  done < "$1"
}

if [ -n "$binaries" ]; then
  check_links "$binaries" "Qt ou hunspell" 'libQt|libhunspell'
fi
if [ -n "$setup_binaries" ]; then
  check_links "$setup_binaries" "Qt" 'libQt'
fi

if [ $faults -gt 0 ]; then
  echo "$faults fautes de couches" >&2
  exit 1
fi
echo "couches : aucune faute"
