// The licence dialog as a new player sees it: the program's licence and the
// credits of every data source, with its licence.
#include "shell/qt/infologo.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include "tests/support/qt/pictures.h"

namespace wl {
namespace {

// Searches the plain text, without tags, as the reader sees it. Most phrases hold a package and
// its licence together, so a licence moved to another source fails. Some run across two pieces of
// the literal and so catch a lost space.
TEST(InfoLogo, ShowsTheLicenceAndTheCreditsOfEachSource) {
  TInfoLogo dialog;
  const QString text = dialog.RichEdit1->toPlainText();
  const char* const named[] = {"GPL) publiée par la Free Software Foundation, version 3",
                               "wfrench), Paul Leyland : GPL version 2",
                               "hunspell-fr-comprehensive), Olivier R. et les contributeurs de Dicollecte : MPL 2.0",
                               "mythes-fr), Kevin Hendricks, Frédéric Labbé, Laurent Godard : LGPL version 2.1",
                               "dict-freedict-fra-eng), les contributeurs de FreeDict : GPL version 2",
                               "kdeedu-kvtml-data), Anne-Marie Mahfouf",
                               "Crédits"};
  for (const char* part : named) EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  dialog.show();
  EXPECT_EQ(test::SaveAndCheckShot(dialog.grab().toImage(), QSize(399, 300), "licence-credits.png"), "");
  // Scrolls to the middle for a second picture, as the text is longer than the field. The dialog
  // is shown first, because the scroll range depends on the laid-out text.
  dialog.RichEdit1->verticalScrollBar()->setValue(dialog.RichEdit1->verticalScrollBar()->maximum() / 2);
  EXPECT_EQ(test::SaveAndCheckShot(dialog.grab().toImage(), QSize(399, 300), "licence-credits-2.png"), "");
}

}  // namespace
}  // namespace wl
