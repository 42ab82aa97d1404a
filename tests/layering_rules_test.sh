#!/usr/bin/env bash
# The rules of scripts/check-layers.sh, case by case: includes that run
# against the layers are refused, those that follow them pass.
# Usage: layering_rules_test.sh SOURCE
set -uo pipefail
check=$1/scripts/check-layers.sh
root=$1
failures=0

# expect refused|allowed FILE LINE
expect() {
  local verdict=$1 file=$2 line=$3 got=allowed
  bash "$check" "$root" --probe "$file" "$line" >/dev/null 2>&1 || got=refused
  if [ "$got" != "$verdict" ]; then
    echo "attendu $verdict, obtenu $got : $file : $line" >&2
    failures=$((failures + 1))
  fi
}

# A lower layer never reaches a higher one, nor a game another game.
expect refused search/anagram.h '#include "ruvizoru/ruvizoru_game.h"'
expect refused search/rhymesearch.h '#include "grid/gridmodel.h"'
expect refused crypto/zivedidedared.cpp '#include "quiz/quiz.h"'
expect refused dict/definitions.cpp '#include "search/anagram.h"'
expect refused platform/qt/messagebox.cpp '#include "games/qt/gamepanel.h"'
expect refused platform/registry.cpp '#include "shell/session.h"'
expect refused shell/session.cpp '#include "app/loading.h"'
# A qt/ folder sees the qt/ folders of its own layers only.
expect refused search/qt/resultlist.cpp '#include "crypto/qt/pnlcrypto.h"'
expect refused ruvizoru/qt/pnlruvizoru.cpp '#include "grid/qt/pnlzeravezerav.h"'
expect refused shell/qt/menu.cpp '#include "quiz/qt/pnlquizz.h"'
# A test sees its folder and the lean fixture, not the setup program nor a
# layer above its own.
expect refused index/index_test.cpp '#include "dict/indexbinding.h"'
expect refused grid/gridmodel_test.cpp '#include "setup/gridmaker.h"'
expect refused search/anagram_test.cpp '#include "setup/content.h"'
# Qt stays on the Qt side.
expect refused search/anagram.cpp '#include <QString>'
expect refused shell/session.cpp '#include <QWidget>'
# The printed sheets sit above the games: no game, nor the window's shell,
# reaches them; their painter stays on the Qt side.
expect refused grid/gridmodel.cpp '#include "print/gridsheet.h"'
expect refused shell/qt/menu.cpp '#include "print/qt/printpreview.h"'
expect refused print/gridsheet.cpp '#include "shell/session.h"'
expect refused print/pdfwriter.cpp '#include <QPdfWriter>'
expect refused print/qt/sheetpainter.cpp '#include "grid/qt/pnlzeravezerav.h"'

expect allowed print/listgrids.cpp '#include "writers/gridmaker.h"'
expect allowed print/qt/sheetpainter.cpp '#include <QPrinter>'
expect allowed dico/print.cpp '#include "print/pdfwriter.h"'
expect allowed app/printing.cpp '#include "print/qt/printpreview.h"'
expect allowed ruvizoru/ruvizoru_game.h '#include "search/anagram.h"'
expect allowed ruvizoru/qt/pnlruvizoru.cpp '#include "search/qt/resultlist.h"'
expect allowed grid/qt/pnlzeravezerav.cpp '#include "games/qt/gamepanel.h"'
expect allowed search/rhymesearch_test.cpp '#include "writers/defstore.h"'
expect allowed quiz/quiz_test.cpp '#include "tests/support/installation.h"'
expect allowed crypto/qt/pnlcrypto_test.cpp '#include "tests/support/qt/windowfixture.h"'
expect allowed setup/verify.cpp '#include "writers/numberedsets.h"'
expect allowed app/panels.cpp '#include "crypto/qt/pnlcrypto.h"'
expect allowed grid/qt/pnlzeravezerav.cpp '#include <QTimer>'

if [ $failures -gt 0 ]; then
  echo "$failures règles de couches non tenues" >&2
  exit 1
fi
echo "règles de couches : tenues"
