// The dictionary search panel in the main window, on the small installed folder.
#include "search/qt/pnlanagrammes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>
#include <fstream>

#include "app/loading.h"
#include "platform/messages.h"
#include "platform/qt/qtext.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"
#include "tests/support/qt/windowfixture.h"
#include "search/qt/resultlist.h"
#include "search/rhymefiles.h"
#include "writers/defstore.h"

namespace wl {
namespace {

// Drives the dictionary search panel inside the real main window and checks what the player would
// read: listed words, labels, button pictures and definitions. A test first calls Open, which sets
// panel; Request then puts text in the combo box of the tool shown, sends Enter and drains the
// event queue, after which the reading helpers are compared with literals. Derived fixtures
// replace the installed dictionary through PrepareInstallation and open their tool in SetUp. The
// window and panel are kept through a test, so one request starts from the state the previous one
// left, and several checks depend on that order.
class SearchPanelTest : public test::WindowFixture {
 protected:
  // Plays anonymously and shows the tool.
  void Open(PictureControl* PlaybenchComponents::*tool) {
    form->ImgPseudoClick(ui().ImgPseudo2);
    Choose(tool);
  }
  // Takes a pointer to member so that one helper serves every tool picture. The panel pointer is
  // fetched again after each choice, and SearchMode then decides which combo box the later calls
  // use.
  void Choose(PictureControl* PlaybenchComponents::*tool) {
    form->ImgChoixClick(ui().*tool);
    panel = form->Panel<PnlAnagrammes>();
  }
  // Follows the mode the panel itself reports, so after a change of section the next Request types
  // into the new tool's box. Anagrams are the default case.
  QComboBox* Combo() const {
    switch (panel->Results.SearchMode) {
      case kSearchCrosswords: return panel->CbBoxMotsCroises;
      case kSearchRhymes: return panel->CbBoxRimes;
      default: return panel->CbBoxAnagrammes;
    }
  }
  // Types a request as the player does, then Enter.
  void Request(const char* utf8) {
    // Changing the edit text is what marks an anagram request as new. Passing the same text again
    // would leave it unchanged, and the search would repeat ShownLength instead of starting from
    // the longest words.
    Combo()->setEditText(QString::fromUtf8(utf8));
    // The three tools share this key handler, although it bears the name of the anagram box.
    panel->CbBoxAnagrammesKeyUp(Qt::Key_Return);
    QApplication::processEvents();
  }
  std::vector<std::string> Words() const {
    std::vector<std::string> out;
    for (int i = 0; i < panel->LstViewAnagrammes->topLevelItemCount(); ++i) {
      // The captions are held in Windows-1252, so they are converted to compare equal to the UTF-8
      // literals of the tests.
      out.push_back(Cp1252ToUtf8(CaptionOf(panel->LstViewAnagrammes->topLevelItem(i))));
    }
    return out;
  }
  std::string Message() const {
    // A hidden label counts as no message, even if it still holds an earlier text. isVisibleTo
    // asks about visibility relative to the panel, so it also answers in tests that never show the
    // window.
    return panel->LblAnagrammesMessages->isVisibleTo(panel) ? panel->LblAnagrammesMessages->text().toStdString() : "";
  }
  std::string UpDown() const {
    return panel->LblAnagrammesUpDown->isVisibleTo(panel) ? panel->LblAnagrammesUpDown->text().toStdString() : "";
  }
  // Unlike Message and UpDown, this reads the text whether or not the label is visible, so an
  // empty result means that the text itself was cleared.
  std::string Count() const { return panel->LblAnagrammesMotsTrouves->text().toStdString(); }
  QImage Look(PictureControl* p) const { return p->pixmap().toImage(); }
  // In this image list, 0 is plus usable, 1 plus greyed, 3 minus usable and 4 minus greyed.
  // Pictures are compared as QImage, which compares contents.
  QImage PlusMinus(int index) const { return form->Images(ImageListId::ILstPlusMoins).images[size_t(index)].toImage(); }
  void Screenshot(const char* name) const {
    form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/" + name));
  }

  PnlAnagrammes* panel = nullptr;
};

const char kLongest5[] = "Le mot le plus long réalisable avec ce tirage est de 5 lettres.";

TEST_F(SearchPanelTest, AnagramsStartWithTheLongestWords) {
  Open(&PlaybenchComponents::ImgAnagrammes);
  PnlAnagrammes& p = *panel;
  // The tags hold both the direction and the state: 0 and 1 are plus and minus in use, and adding
  // 10 greys them, giving 10 and 11.
  EXPECT_EQ(p.ImgAnagrammesPlus->Tag, 10) << "nothing to move before a search";
  EXPECT_EQ(p.ImgAnagrammesMoins->Tag, 11);
  Request("chien");
  EXPECT_EQ(Words(), (std::vector<std::string>{"chien", "chine", "niche"}));
  EXPECT_EQ(UpDown(), "5");
  EXPECT_EQ(Message(), kLongest5);
  EXPECT_EQ(Count(), "(3)");
  // The list is at 5 letters, the longest length found, so plus is greyed, while minus can still
  // go down to 4.
  EXPECT_EQ(p.ImgAnagrammesPlus->Tag, 10);
  EXPECT_EQ(Look(p.ImgAnagrammesPlus), PlusMinus(1));
  EXPECT_EQ(p.ImgAnagrammesMoins->Tag, 1);
  EXPECT_EQ(Look(p.ImgAnagrammesMoins), PlusMinus(3));
  EXPECT_EQ(p.LstViewAnagrammes->currentItem(), p.LstViewAnagrammes->topLevelItem(0));
  EXPECT_EQ(p.REdtAnagrammes->toPlainText(), QString::fromUtf8("chien, mot d'essai\nNuméro 3"));
  Screenshot("panel-anagrammes.png");

  // The definition follows a click and the arrow keys.
  p.LstViewAnagrammes->setCurrentItem(p.LstViewAnagrammes->topLevelItem(2));
  p.LstViewAnagrammesClick();
  EXPECT_EQ(p.REdtAnagrammes->toPlainText(), QString::fromUtf8("niche, mot d'essai\nNuméro 4"));
  p.LstViewAnagrammes->setCurrentItem(p.LstViewAnagrammes->topLevelItem(1));
  // Goes through the panel's general key entry instead of the list's own handler, so it also
  // checks that a key released on the list is routed there.
  p.KeyUp(p.LstViewAnagrammes, Qt::Key_Up);
  EXPECT_EQ(p.REdtAnagrammes->toPlainText(), QString::fromUtf8("chine, mot d'essai\nNuméro 6"));

  // The history keeps each request once, whatever its case.
  Request("CHIEN");
  Request("élan");
  // Three requests leave two entries: "CHIEN" joins the existing "chien", and "élan" goes in at
  // the top, newest first.
  EXPECT_EQ(p.CbBoxAnagrammes->count(), 2);
  EXPECT_EQ(p.CbBoxAnagrammes->itemText(0), QString::fromUtf8("élan"));
  EXPECT_EQ(Words(), std::vector<std::string>{"élan"});
}

TEST_F(SearchPanelTest, EnterInTheComboBoxSearchesOnce) {
  Open(&PlaybenchComponents::ImgAnagrammes);
  form->show();
  form->activateWindow();
  panel->CbBoxAnagrammes->setFocus();
  QApplication::processEvents();
  panel->CbBoxAnagrammes->setEditText("chien");
  // focusWidget is null when no window of the application is active, as can happen on a platform
  // without a real display. The keys then go straight to the combo box.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : panel->CbBoxAnagrammes;
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &key);
  }
  QApplication::processEvents();
  EXPECT_EQ(Words().size(), 3u);
  // The message proves the single search. If both the press and the release had searched, the
  // second would have counted as a repeat of an unchanged request, which hides this message while
  // listing the same three words.
  EXPECT_EQ(Message(), kLongest5) << "a new request, searched once";
  // Both buttons use this handler, and the sender's Tag gives the direction. Passing minus moves
  // the list from 5 to 4 letters.
  panel->ImgAnagrammesPlusClick(panel->ImgAnagrammesMoins);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &key);
  }
  QApplication::processEvents();
  // The text has not changed since the first Enter, so the search stays at 4 and does not return
  // to the longest length, 5.
  EXPECT_EQ(panel->ShownLength, 4) << "Enter again repeats the length shown";
}

TEST_F(SearchPanelTest, AnagramRequestsAreCutAtTheirFirstNonLetter) {
  Open(&PlaybenchComponents::ImgAnagrammes);
  PnlAnagrammes& p = *panel;
  Request("chien");
  Request("ab?cd");
  // The cut request is written back to the box. Two letters remain, which is too short, so the
  // request is refused and the list emptied.
  EXPECT_EQ(p.CbBoxAnagrammes->currentText(), "ab");
  EXPECT_EQ(Message(), "Demande invalide.");
  EXPECT_TRUE(Words().empty());
  EXPECT_EQ(Count(), "(3)") << "a refused request leaves the count as it was";
  Request("abc?de");
  EXPECT_EQ(p.CbBoxAnagrammes->currentText(), "abc");
  EXPECT_TRUE(Words().empty());
  // Three letters are accepted, but shorter lengths are tried only down to 4, so there is a single
  // attempt at 3. It finds nothing, yet LongestLength becomes 3, and the empty labels tell this
  // case from a refusal.
  EXPECT_EQ(p.LongestLength, 3) << "searched at 3 letters, the descent stops there";
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Count(), "");
  EXPECT_EQ(UpDown(), "");
  EXPECT_EQ(p.ImgAnagrammesMoins->Tag, 11);
  Request("ÉCRAN");
  // If É were taken for a non-letter, the request would be cut at its first character and nothing
  // would be listed.
  EXPECT_EQ(Words().size(), 10u) << "an accented capital is a letter";
}

TEST_F(SearchPanelTest, TwentySixLettersAreSearchedAndTwentySevenRefused) {
  Open(&PlaybenchComponents::ImgAnagrammes);
  // Four times "maison" and "ma" make 4 x 6 + 2 = 26 letters, the longest request allowed. The
  // search goes down from 26 and first finds words at 6. The next request adds one "i" to reach
  // 27.
  Request("maisonmaisonmaisonmaisonma");
  EXPECT_EQ(Words(), (std::vector<std::string>{"aimons", "maison"}));
  EXPECT_EQ(UpDown(), "6");
  Request("maisonmaisonmaisonmaisonmai");
  EXPECT_EQ(Message(), "La recherche ne peut s'effectuer sur plus de 26 caractères.");
  EXPECT_TRUE(Words().empty());
}

TEST_F(SearchPanelTest, PlusAndMinusMoveThroughTheLengths) {
  Open(&PlaybenchComponents::ImgAnagrammes);
  PnlAnagrammes& p = *panel;
  Request("chien");
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesPlus);
  EXPECT_EQ(p.ShownLength, 5) << "plus is greyed at the longest length";
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesMoins);
  // The length moves even though no word has 4 letters. Only the descent of a new request skips
  // empty lengths; the buttons go one letter at a time.
  EXPECT_EQ(p.ShownLength, 4);
  EXPECT_TRUE(Words().empty());
  EXPECT_EQ(UpDown(), "") << "a length without words is not shown";
  EXPECT_EQ(Message(), "") << "the message stays hidden for other lengths";
  EXPECT_EQ(p.ImgAnagrammesPlus->Tag, 0);
  EXPECT_EQ(Look(p.ImgAnagrammesPlus), PlusMinus(0));
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesMoins);
  EXPECT_EQ(p.ShownLength, 3);
  EXPECT_EQ(p.ImgAnagrammesMoins->Tag, 11);
  EXPECT_EQ(Look(p.ImgAnagrammesMoins), PlusMinus(4));
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesMoins);
  EXPECT_EQ(p.ShownLength, 3) << "minus greyed at 3";
  // Two steps are needed to go from 3 back to 5, passing through the empty length 4.
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesPlus);
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesPlus);
  EXPECT_EQ(Words(), (std::vector<std::string>{"chien", "chine", "niche"}));
  EXPECT_EQ(p.ImgAnagrammesPlus->Tag, 10);
  EXPECT_EQ(p.ImgAnagrammesMoins->Tag, 1);
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesMoins);
  p.ImgAnagrammesPlusClick(p.ImgAnagrammesMoins);
  // The next check means something only if the panel is at 3 now: a new request that wrongly kept
  // ShownLength would list 3-letter words instead of "abaissa". Hence ASSERT, which ends the test
  // here.
  ASSERT_EQ(p.ShownLength, 3);
  // A new request starts from its own longest words.
  Request("abaissa");
  EXPECT_EQ(Words(), std::vector<std::string>{"abaissa"});
  EXPECT_EQ(UpDown(), "7");
  EXPECT_EQ(p.ImgAnagrammesPlus->Tag, 10);
  EXPECT_EQ(Look(p.ImgAnagrammesPlus), PlusMinus(1));
  EXPECT_EQ(p.ImgAnagrammesMoins->Tag, 1);
  EXPECT_EQ(Look(p.ImgAnagrammesMoins), PlusMinus(3));
  // The search button again repeats the length shown, without the message.
  p.ImgAnagrammesChercherClick();
  EXPECT_EQ(Words(), std::vector<std::string>{"abaissa"});
  EXPECT_EQ(UpDown(), "7");
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(p.LongestLength, 7);
}

TEST_F(SearchPanelTest, CrosswordsAndRhymesShowTheirWordsAndRefusals) {
  Open(&PlaybenchComponents::ImgMotsCroises);
  PnlAnagrammes& p = *panel;
  EXPECT_FALSE(p.ImgAnagrammesPlus->isVisibleTo(&p));
  Request("ch?en");
  EXPECT_EQ(Words(), std::vector<std::string>{"chien"});
  EXPECT_EQ(Count(), "(1)");
  EXPECT_EQ(UpDown(), "");
  EXPECT_EQ(p.REdtAnagrammes->toPlainText(), QString::fromUtf8("chien, mot d'essai\nNuméro 3"));
  Screenshot("panel-motscroises.png");
  Request("ab*");
  EXPECT_EQ(Message(), "Joker * interdit.");
  // A refused crossword resets the count to "(0)", whereas a refused anagram request leaves the
  // former count in place.
  EXPECT_EQ(Count(), "(0)");
  EXPECT_TRUE(Words().empty());
  EXPECT_TRUE(p.REdtAnagrammes->toPlainText().isEmpty());
  // Changing tool must leave nothing behind: the new combo box and the shared result list both
  // start empty.
  Choose(&PlaybenchComponents::ImgRimes);
  EXPECT_TRUE(p.CbBoxRimes->currentText().isEmpty());
  EXPECT_TRUE(Words().empty());
  Request("ab?");
  EXPECT_EQ(Message(), "Joker ? interdit.");
  // A rhyme request without * is refused as a whole, with another message than the one for the
  // forbidden ?.
  Request("abc");
  EXPECT_EQ(Message(), "Demande invalide.");
  EXPECT_EQ(Count(), "(0)");
  Request("*AME");
  // Neither case nor accents count in the comparison: "*AME" finds "rame" and "ramé" alike.
  EXPECT_EQ(Words(), (std::vector<std::string>{"rame", "ramé"}));
  EXPECT_EQ(Message(), "");
  Screenshot("panel-rimes.png");
}

class LongSearchTest : public SearchPanelTest {
 protected:
  // 676 words of five letters that the crossword ma??e finds.
  void PrepareInstallation() override {
    std::vector<DictionaryWord> words;
    for (char x = 'a'; x <= 'z'; ++x) {
      // The words come out in alphabetical order, numbered from 1, because size() is read before
      // the word is added. The word with letters x and y is therefore at index 26 * x + y,
      // counting a as 0; the damaged block test relies on this.
      for (char y = 'a'; y <= 'z'; ++y) words.push_back({std::string("ma") + x + y + "e", NumotOf(int(words.size()) + 1)});
    }
    install.WriteDictionary(words);
  }
  void SetUp() override {
    // The base SetUp has to run first, since Open uses the form that it prepares.
    SearchPanelTest::SetUp();
    Open(&PlaybenchComponents::ImgMotsCroises);
  }
};

TEST_F(LongSearchTest, FiveHundredLinesEndTheSearchWithANotice) {
  Request("ma??e");
  // 676 words match, so the list stops at its limit of 500 and the notice appears.
  EXPECT_EQ(Words().size(), 500u);
  EXPECT_EQ(Count(), "(500)");
  EXPECT_EQ(Message(), "Il existe d'autres mots qui pourraient correspondre mais votre demande n'est pas assez pertinente.");
  Screenshot("panel-500-lignes.png");
  Request("m??ze");
  // The first ? can only be "a" here and the second is free, so there are 26 words, and the notice
  // of the previous search must be gone.
  EXPECT_EQ(Words().size(), 26u);
  EXPECT_EQ(Message(), "");
}

TEST_F(LongSearchTest, AClickOnThePanelStopsTheSearchAndThenActs) {
  Combo()->setEditText("ma??e");
  // A click on the search button waits in the queue when the search begins,
  // as a click made while the words come in.
  PictureControl* button = panel->ImgAnagrammesChercher;
  const QPoint centre = button->rect().center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // Posted events wait in the queue until something processes events, which here is the search
    // itself. Qt takes ownership of a posted event, hence the new; sendEvent, used for keys
    // elsewhere, delivers at once and can take a local object.
    QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
  }
  panel->ImgAnagrammesChercherClick();
  // The first word is already listed when the search notices the click, so one line remains and
  // the count agrees with it.
  EXPECT_EQ(Words().size(), 1u) << "stopped after the first word";
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Count(), "(1)");
  // Then the click takes effect: the search runs again, to its end.
  QApplication::processEvents();
  EXPECT_EQ(Words().size(), 500u);
}

// Choosing another section in the menu, or Escape, stops a search as a click
// on the panel does; then the choice takes effect.
TEST_F(LongSearchTest, AnotherSectionOrEscapeStopsTheSearch) {
  PictureControl* rhymes = ui().ImgRimes;
  const QPoint centre = rhymes->rect().center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(rhymes, new QMouseEvent(type, centre, rhymes->mapToGlobal(centre), Qt::LeftButton,
                                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
  }
  Combo()->setEditText("ma??e");
  panel->ImgAnagrammesChercherClick();
  EXPECT_EQ(Words().size(), 1u) << "stopped after the first word";
  QApplication::processEvents();
  EXPECT_EQ(panel->Results.SearchMode, kSearchRhymes);

  // The click has moved the panel to rhymes. Crosswords must be chosen again before Combo() is
  // used, or the key and the request would go to the rhyme box.
  Choose(&PlaybenchComponents::ImgMotsCroises);
  QCoreApplication::postEvent(Combo(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  Combo()->setEditText("ma??e");
  panel->ImgAnagrammesChercherClick();
  EXPECT_EQ(Words().size(), 1u) << "Escape stops it too";
  EXPECT_EQ(Message(), "");
  QApplication::processEvents();
}

// The searches of the mode list and the filters, on the dictionary of the
// searches by meaning.
class OtherSearchesTest : public SearchPanelTest {
 protected:
  void PrepareInstallation() override { install.WriteMeaningDictionary(); }
  void SetUp() override {
    // The dictionary is in place before the window opens its panel; Open then leaves each test on
    // the anagram tool.
    SearchPanelTest::SetUp();
    Open(&PlaybenchComponents::ImgAnagrammes);
  }
  std::string Definition() const { return panel->REdtAnagrammes->toPlainText().toStdString(); }
};

TEST_F(OtherSearchesTest, ModesAndFiltersBesideWhatWasThere) {
  PnlAnagrammes& p = *panel;
  // Nothing placed before moves; the new controls sit in free room.
  EXPECT_EQ(p.CbBoxAnagrammes->geometry(), QRect(28, 9, 205, 21));
  EXPECT_EQ(p.ImgAnagrammesChercher->geometry(), QRect(245, 9, 87, 23));
  EXPECT_EQ(p.LstViewAnagrammes->geometry(), QRect(28, 129, 202, 188));
  EXPECT_EQ(p.REdtAnagrammes->geometry(), QRect(245, 128, 202, 188));
  for (QWidget* w : std::initializer_list<QWidget*>{p.CbBoxModeRecherche, p.CbBoxCategorie, p.CbBoxGenre, p.ChkFormesDeBase}) {
    EXPECT_TRUE(w->isVisibleTo(&p)) << w->objectName().toStdString();
    for (QWidget* old : std::initializer_list<QWidget*>{p.CbBoxAnagrammes, p.ImgAnagrammesChercher, p.LblAnagrammesMessages,
                                                        p.ImgAnagrammesPlus, p.ImgAnagrammesMoins, p.LstViewAnagrammes,
                                                        p.REdtAnagrammes, p.LblAnagrammesMotsTrouves}) {
      EXPECT_FALSE(w->geometry().intersects(old->geometry()))
          << w->objectName().toStdString() << " over " << old->objectName().toStdString();
    }
  }
  EXPECT_EQ(p.CbBoxModeRecherche->currentText().toStdString(), "Anagrammes");

  // By meaning: closest first, the definition of the first shown.
  p.CbBoxModeRecherche->setCurrentIndex(PnlAnagrammes::kByMeaning);
  Request("petit cheval");
  EXPECT_EQ(Words(), (std::vector<std::string>{"poney", "canasson", "\xc3\xa9talon", "jument", "poulain", "menu",
                                               "minuscule", "bidet"}));
  EXPECT_EQ(Count(), "(8)");
  // The first 25 characters are the 19 of the heading, the line break and "Forme"; the rest of the
  // definition is left out of the comparison.
  EXPECT_EQ(Definition().substr(0, 25), "poney, nom masculin\nForme");
  Screenshot("panel-par-le-sens.png");
  // With the filters: feminine nouns.
  p.CbBoxCategorie->setCurrentIndex(1);
  p.CbBoxGenre->setCurrentIndex(2);
  Request("cheval");
  EXPECT_EQ(Words(), (std::vector<std::string>{"jument"}));
  p.CbBoxGenre->setCurrentIndex(0);
  p.CbBoxCategorie->setCurrentIndex(0);

  // From English, in the order of the translations.
  p.CbBoxModeRecherche->setCurrentIndex(PnlAnagrammes::kFromEnglish);
  Request("nag");
  EXPECT_EQ(Words(), (std::vector<std::string>{"canasson", "bidet"}));
  Screenshot("panel-anglais.png");

  // In two words: each combination once, the definitions of its words.
  p.CbBoxModeRecherche->setCurrentIndex(PnlAnagrammes::kTwoWords);
  Request("poneybidet");
  // "poney bidet" is the same pair in the other order and must not be listed as a second result.
  EXPECT_EQ(Words(), (std::vector<std::string>{"bidet poney"}));
  const std::string both = Definition();
  EXPECT_EQ(both.find("bidet, nom masculin"), 0u) << both;
  // The definitions follow the order of the words in the line, separated by an empty line.
  EXPECT_NE(both.find("\n\nponey, nom masculin"), std::string::npos) << both;
  Screenshot("panel-deux-mots.png");

  // The tool's own search keeps its behaviour, filtered when asked.
  p.CbBoxModeRecherche->setCurrentIndex(PnlAnagrammes::kToolSearch);
  Request("mange");
  EXPECT_EQ(Words(), (std::vector<std::string>{"mange", "mang\xc3\xa9"}));
  p.ChkFormesDeBase->setChecked(true);
  Request("mangere");
  // The request has 7 letters and the result 6: the descent goes on until a length gives a word
  // that the filter accepts.
  EXPECT_EQ(Words(), (std::vector<std::string>{"manger"}));
  Screenshot("panel-formes-de-base.png");

  // Another section brings the mode back to its own tool.
  Choose(&PlaybenchComponents::ImgRimes);
  EXPECT_EQ(p.CbBoxModeRecherche->currentIndex(), PnlAnagrammes::kToolSearch);
  EXPECT_EQ(p.CbBoxModeRecherche->currentText().toStdString(), "Rimes");
}

// The 676 words fill two checksum blocks of RM.M04 (block 1 from record 575,
// "mawde"). A byte of block 1 changed while the program runs: a search that
// reads the block shows no word and a message naming the file and the block;
// a search on block 0 still answers.
// Tab follows the request with Chercher, the mode, the filters, the length
// buttons and the words found; each of them takes the keyboard by Tab.
TEST_F(OtherSearchesTest, TabReachesTheModeAndTheFiltersAfterChercher) {
  std::vector<std::string> reached;  // the accessible names, in the order Tab takes them
  QWidget* widget = panel->CbBoxAnagrammes;
  // The focus chain is a ring through the whole window, so the walk is bounded by 64 steps. It
  // starts on the request box itself, which makes "Demande" the first name.
  for (int step = 0; step < 64; ++step, widget = widget->nextInFocusChain()) {
    // An editable combo box has a child line edit in the chain; counting both would list the same
    // box twice.
    const bool insideABox = qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr;  // its text field
    if (panel->isAncestorOf(widget) && !insideABox && widget->isVisibleTo(panel) && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus)) {
      reached.push_back(widget->accessibleName().toStdString());
    }
  }
  const std::vector<std::string> first = {"Demande", "Chercher", "Recherche", "Cat\xc3\xa9gorie", "Genre",
                                          "Formes de base"};
  // Must hold before begin() + 6 is used below, and it also requires at least one stop after the
  // filters.
  ASSERT_GT(reached.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(reached.begin(), reached.begin() + 6), first);
  EXPECT_NE(std::find(reached.begin() + 6, reached.end(), "Mots trouv\xc3\xa9s"), reached.end());
}

TEST_F(LongSearchTest, ADamagedRhymeBlockIsNamedAndNoWordShown) {
  const std::string path = install.Path("VUVERURE/ARM/RM.M04");
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Letters z and k are 25 and 10, so "mazke" is record 25 * 26 + 10 = 660. The file's 38,532
    // bytes make 57 per record, which puts it at byte 37,620, inside block 1 (from 32,768).
    const std::streamoff at = 660 * kRhymeRecordLength + kRhymeFoldedAt;  // "mazke"
    file.seekg(at);
    // Flipping one bit always changes the byte, whatever it was. Reading moves the file position
    // on, so seekp has to return to the same place before writing.
    const char byte = static_cast<char>(file.get() ^ 0x01);
    file.seekp(at);
    file.put(byte);
  }
  // Messages of the opening steps are dropped, so that entry 0 below can only come from this
  // search.
  shown.clear();
  Request("maz?e");
  EXPECT_TRUE(Words().empty());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Problème d'ouverture de fichiers.: Le fichier de rimes « " + path +
                          " » est endommagé : bloc 1 (octets 32768 à 38531), somme de contrôle fausse.");
  // These 26 words are records 0 to 25, all within block 0, so the damage further on is not met
  // and no second message is added.
  Request("maa?e");
  EXPECT_EQ(Words().size(), 26u);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace wl
