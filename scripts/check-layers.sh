#!/usr/bin/env bash
# check-layers.sh ROOT [BINARIES [SETUP_BINARIES]]
# check-layers.sh ROOT --probe FILE 'LINE'
#
# Checks that the layers of the source tree run one way. From the bottom:
#
#   platform < index < dict < search < each game < shell < app
#
# where the games (ruvizoru, grid, crypto, quiz, vixomots) each see only
# themselves and the layers below them, never another game. Beside them:
# writers/ (the data writers) sits above the games and below setup/; history/
# (the games played, the day's challenge) sits above dict/ beside the games,
# seen by shell/ and the command-line programs; print/ (printed puzzles and the
# word lists they are made from) sits above writers/, seen by the program
# (app/) and the command-line programs; the
# command-line programs see the engines; the starters see platform/.
#
# A qt/ folder sees its own engine and what that engine sees, the qt/ folders
# of those layers, the panel contract that every panel shares (games/qt, which
# sees only artwork/ and platform/qt), artwork/ and platform/qt. Only the Qt
# side (a qt/ folder, artwork/, app/, the starters) may include a Qt header.
#
# A test (*_test.cpp) sees what its folder sees plus the lean fixture
# (tests/support and the writers of the data files, writers/); a test on the
# Qt side also sees the window it is tested in (tests/support/qt, shell/qt,
# app/).
#
# With BINARIES (a file listing executables, one a line), each of them must
# link neither a Qt library nor libhunspell; with SETUP_BINARIES (the setup
# program's tests, which read the lexical sources with hunspell), each of them
# must link no Qt library. With --probe, checks the one
# include LINE as if FILE held it (exits 1 when it is refused), so that the
# rules themselves can be tested. Prints every fault and exits 1 when there is
# one.
set -uo pipefail
root=$1
cd "$root"

games="ruvizoru grid crypto quiz vixomots"
engines="platform index dict search history $games shell"

# The folders whose headers a file of folder $1 may include, besides its own.
allowed_for() {
  case $1 in
    platform) echo "" ;;
    index) echo "platform" ;;
    dict) echo "index platform" ;;
    search) echo "dict index platform" ;;
    ruvizoru|grid|crypto|quiz|vixomots) echo "search dict index platform" ;;
    history) echo "dict index platform" ;;
    shell) echo "$games history search dict index platform" ;;
    writers) echo "$games search dict index platform" ;;
    print) echo "writers $games search dict index platform" ;;
    setup) echo "writers $engines" ;;
    dico) echo "print writers $engines" ;;
    tests/fuzz) echo "writers $engines" ;;
    tests/support) echo "writers $engines" ;;
    launcher|autorun) echo "platform/qt platform" ;;
    launcher/qt) echo "launcher platform/qt platform" ;;
    platform/qt) echo "platform" ;;
    artwork) echo "platform/qt platform" ;;
    desktop/qt) echo "artwork platform/qt platform" ;;
    dict/qt) echo "dict index platform artwork platform/qt" ;;
    games/qt) echo "artwork platform/qt platform" ;;
    search/qt) echo "search dict index platform games/qt dict/qt artwork platform/qt" ;;
    ruvizoru/qt|grid/qt|crypto/qt|quiz/qt|vixomots/qt)
      echo "${1%/qt} search dict index platform games/qt search/qt dict/qt artwork platform/qt" ;;
    shell/qt) echo "$engines games/qt search/qt dict/qt artwork platform/qt" ;;
    setup/qt) echo "setup writers $engines artwork platform/qt" ;;
    print/qt) echo "print writers $games search dict index platform artwork platform/qt" ;;
    app|tests/support/qt|bench) echo "*" ;;
    *) echo "?" ;;
  esac
}

qt_allowed() {
  case $1 in
    */qt|artwork|app|launcher|autorun|bench) return 0 ;;
    *) return 1 ;;
  esac
}

# One line per folder: the folder, whether it may include Qt, and what it sees.
rules() {
  local folder
  for folder in "$@"; do
    local qt=0
    qt_allowed "$folder" && qt=1
    echo "$folder $qt $(allowed_for "$folder")"
  done
}

# Reads the rules, then lines "file:#include ..." on standard input; prints
# each fault.
check_includes() {
  awk -v rulesFile="$1" '
    BEGIN {
      while ((getline line < rulesFile) > 0) {
        n = split(line, f, " ")
        qt[f[1]] = f[2]
        seen[f[1]] = " " f[1] " "
        for (i = 3; i <= n; i++) seen[f[1]] = seen[f[1]] f[i] " "
      }
    }
    {
      colon = index($0, ":")
      file = substr($0, 1, colon - 1)
      text = substr($0, colon + 1)
      folder = file
      sub(/\/[^\/]*$/, "", folder)
      if (folder == file) folder = "."
      if (!(folder in seen) || seen[folder] ~ / \? /) { print "couche : " file " : dossier " folder " sans couche connue"; next }
      if (match(text, /^#include <Q[A-Za-z]*[>\/]/)) {
        if (qt[folder] != 1) print "couche : " file " inclut " substr(text, 10) " : Qt est réservé au côté Qt"
        next
      }
      if (!match(text, /^#include "[^"]+"/)) next
      header = substr(text, 11, RLENGTH - 11)
      dir = header
      if (!sub(/\/[^\/]*$/, "", dir)) next  # a header beside the file, or a generated one
      if (seen[folder] ~ / \* / || index(seen[folder], " " dir " ")) next
      if (file ~ /_test\.cpp$/) {
        if (dir == "tests/support" || dir == "writers") next
        if (qt[folder] == 1 && (dir == "tests/support/qt" || dir == "shell/qt" || dir == "app")) next
      }
      print "couche : " file " inclut \"" header "\" : " folder " ne peut pas dépendre de " dir
    }'
}

rulesFile=$(mktemp)
trap 'rm -f "$rulesFile"' EXIT

if [ "${2:-}" = "--probe" ]; then
  file=$3
  line=$4
  rules "$(dirname "$file")" > "$rulesFile"
  faults=$(printf '%s:%s\n' "$file" "$line" | check_includes "$rulesFile")
  [ -n "$faults" ] && { echo "$faults" >&2; exit 1; }
  exit 0
fi
binaries=${2:-}
setup_binaries=${3:-}

sources=$(git ls-files '*.h' '*.cpp' | grep -v '^bench/')
rules $(printf '%s\n' "$sources" | xargs -n1 dirname | sort -u) > "$rulesFile"
faults=$(printf '%s\n' "$sources" | xargs grep -H -E '^#include' | check_includes "$rulesFile")

# check_links LIST PATTERN: each executable of the file LIST must link no
# library whose name matches PATTERN.
check_links() {
  while IFS= read -r binary; do
    [ -z "$binary" ] && continue
    if [ ! -x "$binary" ]; then
      faults+=$'\n'"couche : $binary absent"
    elif linked=$(ldd "$binary" | grep -o -E "$2[^ ]*" | sort -u | tr '\n' ' ') && [ -n "$linked" ]; then
      faults+=$'\n'"couche : $(basename "$binary") est lié à ${linked% }"
    fi
  done < "$1"
}

[ -n "$binaries" ] && check_links "$binaries" 'lib(Qt|hunspell)'
[ -n "$setup_binaries" ] && check_links "$setup_binaries" 'libQt'

faults=$(printf '%s\n' "$faults" | sed '/^$/d')
if [ -n "$faults" ]; then
  echo "$faults" >&2
  echo "$(printf '%s\n' "$faults" | wc -l) fautes de couches" >&2
  exit 1
fi
echo "couches : aucune faute"
