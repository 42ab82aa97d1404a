/*
 * Runs the panel that searches for anagrams, crossword words and rhymes, with extra modes for
 * several words, meaning and English. ShowSection picks the tool and resets the panel; the button,
 * Enter and the plus and minus pictures all end in ImgAnagrammesChercherClick, which reads the
 * request, runs the search for the mode and selects the first word found. Words reach the list
 * through AddResultWord and the shared Results, and a selected line shows its definitions on the
 * right. LongestLength and ShownLength carry an anagram search from one click to the next:
 * LongestLength at 0 means a new request.
 */
#include "search/qt/pnlanagrammes.h"

#include <QApplication>
#include <algorithm>
#include <iterator>
#include <QLineEdit>
#include <QSignalBlocker>

#include "artwork/artwork.h"
#include "dict/qt/definitionview.h"
#include "dict/textnorm.h"
#include "platform/messages.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"
#include "search/rhymesearch.h"
#include "search/anagram.h"
#include "search/multianagram.h"
#include "search/qt/resultlist.h"

namespace wl {
namespace {

constexpr int kMaxRequestChars = 100;
constexpr int kMaxAnagramLetters = 26;
constexpr int kMinAnagramLetters = 3;
// Plus and minus: Tag and picture in ILstPlusMoins, usable and greyed.
constexpr int kPlusTag = 0, kPlusGreyTag = 10, kMinusTag = 1, kMinusGreyTag = 11;
constexpr int kPlusPicture = 0, kPlusGreyPicture = 1, kMinusPicture = 3, kMinusGreyPicture = 4;

// The hourglass for the life of a search.
struct WaitCursor {
  // Qt stacks override cursors, so each one set needs its own restore; the destructor gives it on
  // every way out of the search.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Builds the controls at fixed places and connects them, without choosing a tool: the three
// request boxes start hidden, and ShowSection shows one of them.
PnlAnagrammes::PnlAnagrammes(PanelHost& host, QWidget* parent, AnagramIndex& dictionary, RhymeFiles& rhymes, DefinitionStore& definitions)
    : GamePanel(host, parent, "PnlAnagrammes"), dictionary_(dictionary), rhymes_(rhymes), definitions_(definitions) {
  ImgFondAnagrammes = AddBackground("ImgFondAnagrammes", [](double ratio) { return art::PanelBackground(5, ratio); });
  CbBoxAnagrammes = Combo("CbBoxAnagrammes");
  CbBoxMotsCroises = Combo("CbBoxMotsCroises");
  CbBoxRimes = Combo("CbBoxRimes");
  ImgAnagrammesChercher = Picture("ImgAnagrammesChercher", 245, 9, 87, 23);
  ImgAnagrammesChercher->setScaledContents(true);
  host.WireButton(ImgAnagrammesChercher, ImageListId::ILstAnaRimes, ButtonFamily::Tagged);
  ImgAnagrammesChercher->onClick = [this](PictureControl*) { ImgAnagrammesChercherClick(); };
  // The position of an item is the kind of search read by ImgAnagrammesChercherClick, so the order
  // must agree with the constants kToolSearch to kFromEnglish. The blank text is replaced by
  // ShowSection with the name of the tool.
  CbBoxModeRecherche = Choices("CbBoxModeRecherche", QRect(245, 84, 105, 20),
                               {QString(), QString::fromUtf8("En 2 mots"), QString::fromUtf8("En 3 mots"),
                                QString::fromUtf8("Par le sens"), QString::fromUtf8("De l'anglais")});
  // Filter turns the position of an item here, and in CbBoxGenre, into a mask through a table in
  // the same order; a new item needs its entry there and a wider clamp.
  CbBoxCategorie = Choices("CbBoxCategorie", QRect(356, 84, 109, 20),
                           {QString::fromUtf8("Toute nature"), QString::fromUtf8("Noms"), QString::fromUtf8("Verbes"),
                            QString::fromUtf8("Adjectifs"), QString::fromUtf8("Adverbes"), QString::fromUtf8("Autres")});
  CbBoxGenre = Choices("CbBoxGenre", QRect(245, 106, 105, 20),
                       {QString::fromUtf8("Tous genres"), QString::fromUtf8("Masculin"), QString::fromUtf8("Féminin")});
  ChkFormesDeBase = new QCheckBox(QString::fromUtf8("Formes de base"), this);
  ChkFormesDeBase->setObjectName(QStringLiteral("ChkFormesDeBase"));
  ChkFormesDeBase->setGeometry(358, 106, 107, 20);
  ChkFormesDeBase->setToolTip(QString::fromUtf8("Ni pluriels, ni féminins, ni formes conjuguées"));
  ChkFormesDeBase->setFont(PixelFont(11, false));
  CbBoxModeRecherche->setAccessibleName(QStringLiteral("Recherche"));
  CbBoxCategorie->setAccessibleName(QString::fromUtf8("Catégorie"));
  CbBoxGenre->setAccessibleName(QStringLiteral("Genre"));
  // Two lines within the panel's frame, so that the longest notice is read whole.
  LblAnagrammesMessages = Label("LblAnagrammesMessages", QRect(28, 50, 437, 30), 12, true);
  LblAnagrammesMessages->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LblAnagrammesMessages->setWordWrap(true);
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown = Label("LblAnagrammesUpDown", QRect(112, 85, 22, 21), 16, true);
  ImgAnagrammesPlus = Picture("ImgAnagrammesPlus", 138, 83, 24, 23);
  ImgAnagrammesPlus->Tag = 0;
  ImgAnagrammesMoins = Picture("ImgAnagrammesMoins", 165, 83, 24, 23);
  ImgAnagrammesMoins->Tag = 1;
  for (PictureControl* button : {ImgAnagrammesPlus, ImgAnagrammesMoins}) {
    host.WireButton(button, ImageListId::ILstPlusMoins, ButtonFamily::PlusMinus);
    // Both buttons share one handler, which tells them apart by the sender's Tag.
    button->onClick = [this](PictureControl* sender) { ImgAnagrammesPlusClick(sender); };
  }
  LblAnagrammesMotsTrouves = Label("LblAnagrammesMotsTrouves", QRect(121, 111, 105, 15), 12, true);
  for (QLabel* label : {LblAnagrammesMessages, LblAnagrammesUpDown, LblAnagrammesMotsTrouves}) {
    art::SetScoreColour(label);
  }
  LstViewAnagrammes = MakeResultListView(this, QStringLiteral("LstViewAnagrammes"));
  LstViewAnagrammes->setGeometry(28, 129, 202, 188);
  LstViewAnagrammes->setColumnWidth(0, 150);
  LstViewAnagrammes->setFont(PixelFont(13, false));
  LstViewAnagrammes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The selection looks the same whether the list has the focus or not.
  QPalette palette = LstViewAnagrammes->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  LstViewAnagrammes->setPalette(palette);
  connect(LstViewAnagrammes, &QTreeWidget::itemClicked, this, [this] { LstViewAnagrammesClick(); });
  REdtAnagrammes = new QTextEdit(this);
  REdtAnagrammes->setObjectName(QStringLiteral("REdtAnagrammes"));
  REdtAnagrammes->setGeometry(245, 128, 202, 188);
  REdtAnagrammes->setReadOnly(true);
  REdtAnagrammes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Focus comes by a click and not by Tab, which is why this box is absent from the tab order
  // below.
  REdtAnagrammes->setFocusPolicy(Qt::ClickFocus);
  REdtAnagrammes->setFont(PixelFont(13, false));

  // Results hands the list and the count label to AddResultWord and FlushResultWords, which are
  // not members of the panel. It must be filled before the first search.
  Results.SearchMode = kSearchAnagrams;
  Results.LstViewAnagrammes = LstViewAnagrammes;
  Results.LblAnagrammesMotsTrouves = LblAnagrammesMotsTrouves;
  Results.PnlAnagrammes = this;

  ImgAnagrammesChercher->setAccessibleName(QStringLiteral("Chercher"));
  for (QComboBox* combo : {CbBoxAnagrammes, CbBoxMotsCroises, CbBoxRimes}) {
    combo->setAccessibleName(QStringLiteral("Demande"));
    if (combo->lineEdit()) combo->lineEdit()->setAccessibleName(QStringLiteral("Demande"));
  }
  LstViewAnagrammes->setAccessibleName(QStringLiteral("Mots trouvés"));
  REdtAnagrammes->setAccessibleName(QStringLiteral("Définition"));
  ChkFormesDeBase->setAccessibleName(QStringLiteral("Formes de base"));
  // Tab goes from the request (one box shown) to Chercher, the mode and the
  // filters, then the length buttons and the words found.
  QWidget* const order[] = {CbBoxAnagrammes,    CbBoxMotsCroises, CbBoxRimes, ImgAnagrammesChercher,
                            CbBoxModeRecherche, CbBoxCategorie,   CbBoxGenre, ChkFormesDeBase,
                            ImgAnagrammesPlus,  ImgAnagrammesMoins, LstViewAnagrammes};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

QComboBox* PnlAnagrammes::Combo(const char* name) {
  auto* box = new QComboBox(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(28, 9, 205, 21);
  box->setEditable(true);
  // The search inserts the requests itself; with duplicates allowed, Enter
  // on a request already listed does not count as picking it.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setDuplicatesEnabled(true);
  box->setFont(PixelFont(13, false));
  box->hide();
  // Typing and picking from the history both reset LongestLength, so the next anagram search
  // starts again from the full number of letters.
  connect(box, &QComboBox::editTextChanged, this, [this] { CbBoxAnagrammesChange(); });
  connect(box, &QComboBox::activated, this, [this] { CbBoxAnagrammesClick(); });
  return box;
}

QComboBox* PnlAnagrammes::Choices(const char* name, const QRect& rect, const QStringList& items) {
  auto* box = new QComboBox(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(rect);
  box->setFont(PixelFont(11, false));
  box->addItems(items);
  box->setFocusPolicy(Qt::StrongFocus);
  return box;
}

// Reads the three filter controls as they stand at the call. An index of -1, which Qt gives when
// nothing is selected, is clamped to 0 and so counts as the first item.
WordFilter PnlAnagrammes::Filter() const {
  static constexpr unsigned kCategories[] = {0, kCategoryNom, kCategoryVerbe, kCategoryAdjectif, kCategoryAdverbe,
                                             kCategoryOther};
  static constexpr unsigned kGenders[] = {0, kGenderMasculin, kGenderFeminin};
  return {kCategories[std::clamp(CbBoxCategorie->currentIndex(), 0, 5)],
          kGenders[std::clamp(CbBoxGenre->currentIndex(), 0, 2)], ChkFormesDeBase->isChecked()};
}

WordSink PnlAnagrammes::ResultSink() {
  // The filter is read once, when the sink is made, so one sink applies the same filter to the
  // whole search. The answer of AddResultWord goes back through it and can stop the search.
  return facts_.Filtered(Filter(), [this](std::string_view word, std::string_view numot) {
    return AddResultWord(Results, word, numot);
  });
}

QComboBox* PnlAnagrammes::CurrentCombo() const {
  switch (Results.SearchMode) {
    case kSearchCrosswords: return CbBoxMotsCroises;
    case kSearchRhymes: return CbBoxRimes;
    default: return CbBoxAnagrammes;
  }
}

// Opens the panel on one of its three tools and drops the previous request and its results.
// section must be from kFirstSection to kFirstSection + 2, since the difference indexes the tables
// below unchecked: kFirstSection + 1 gives tool 1, the crosswords.
void PnlAnagrammes::ShowSection(int section) {
  const int tool = section - kFirstSection;
  static constexpr int kModes[3] = {kSearchAnagrams, kSearchCrosswords, kSearchRhymes};
  Results.SearchMode = kModes[tool];
  QComboBox* const combos[3] = {CbBoxAnagrammes, CbBoxMotsCroises, CbBoxRimes};
  QComboBox* combo = combos[tool];
  ShowImageFromList(ImgFondAnagrammes, Host().Images(ImageListId::ILstFondAnaRimes), tool);
  // The é is written as its two UTF-8 bytes; the s that follows is no hexadecimal digit, so it
  // ends the escape.
  static const char* const kToolNames[3] = {"Anagrammes", "Mots crois\xc3\xa9s", "Rimes"};
  CbBoxModeRecherche->setItemText(kToolSearch, QString::fromUtf8(kToolNames[tool]));
  CbBoxModeRecherche->setCurrentIndex(kToolSearch);
  LstViewAnagrammes->setSortingEnabled(true);
  const bool plusMinus = section == kFirstSection;
  ImgAnagrammesPlus->setVisible(plusMinus);
  ImgAnagrammesMoins->setVisible(plusMinus);
  SetPlus(false);
  SetMinus(false);
  LblAnagrammesMotsTrouves->clear();
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown->hide();
  for (QComboBox* box : combos) box->setVisible(box == combo);
  combo->setEditText(QString());
  // Set here as well, because clearing a box that was already empty changes no text and sends no
  // signal.
  LongestLength = 0;
  LstViewAnagrammes->clear();
  REdtAnagrammes->clear();
  show();
  raise();
  combo->setFocus();
}

// An editable combo box types through its line edit, so a key may arrive with either of them as
// its target. Only the box of the current tool is heeded.
void PnlAnagrammes::KeyUp(QObject* target, int key) {
  QComboBox* combo = CurrentCombo();
  if (target == combo || target == combo->lineEdit()) CbBoxAnagrammesKeyUp(key);
  if (target == LstViewAnagrammes) LstViewAnagrammesKeyUp(key);
}

void PnlAnagrammes::CbBoxAnagrammesChange() { LongestLength = 0; }

void PnlAnagrammes::CbBoxAnagrammesClick() { LongestLength = 0; }

void PnlAnagrammes::CbBoxAnagrammesKeyUp(int key) {
  // Run once the key's own handling is over: the search watches the
  // application's input, which must not be started from inside its filters.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    QMetaObject::invokeMethod(this, [this] { ImgAnagrammesChercherClick(); }, Qt::QueuedConnection);
  }
}

void PnlAnagrammes::ShowMessageText(const QString& text) {
  LblAnagrammesMessages->setText(text);
  LblAnagrammesMessages->show();
}

// Changes the Tag and the picture together: ImgAnagrammesPlusClick trusts the Tag alone to know
// whether the button may be used.
void PnlAnagrammes::SetPlus(bool usable) {
  ImgAnagrammesPlus->Tag = usable ? kPlusTag : kPlusGreyTag;
  ShowImageFromList(ImgAnagrammesPlus, Host().Images(ImageListId::ILstPlusMoins),
                    usable ? kPlusPicture : kPlusGreyPicture);
}

void PnlAnagrammes::SetMinus(bool usable) {
  ImgAnagrammesMoins->Tag = usable ? kMinusTag : kMinusGreyTag;
  ShowImageFromList(ImgAnagrammesMoins, Host().Images(ImageListId::ILstPlusMoins),
                    usable ? kMinusPicture : kMinusGreyPicture);
}

// Adds the words of exactly this length to the list, through the current filters.
void PnlAnagrammes::SearchAnagrams(const std::string& letters, int length) {
  dictionary_.SearchWordsFromLetters(letters, length, ResultSink());
  FlushResultWords(Results);  // the caller reads the list under the search's guard
}

// Lists the ways to write the request in the given number of words, one line each. Spaces and
// other characters are dropped first, so chien niche searches the same letters as chienniche.
void PnlAnagrammes::SearchSeveralWords(const std::string& request, int words) {
  std::string letters;
  std::copy_if(request.begin(), request.end(), std::back_inserter(letters), [](char c) { return c >= 'a' && c <= 'z'; });
  // SearchMultiWordAnagrams gives an empty result above 26 letters without a reason, so the length
  // is checked here to show one.
  if (letters.size() > size_t(kMaxAnagramLetters)) {
    ShowMessageText(QString::fromUtf8("La recherche ne peut s'effectuer sur plus de 26 caractères."));
    return;
  }
  const WordFilter filter = Filter();
  // The filter is applied to each word before words are combined, so a combination appears only if
  // all its words pass. The limit is the number of lines the list may show.
  const MultiWordResult found = SearchMultiWordAnagrams(
      dictionary_, {letters, words, kShortestWordOfSeveral, size_t(kMaxResultLines)},
      [&](const WordMeaning& w) { return facts_.Accepts(filter, w.word, w.numot); });
  for (const WordCombination& c : found.combinations) {
    std::string joined, numots;
    for (const WordMeaning& w : c.words) {
      // The words share one line with spaces between, while their Numots are joined without a
      // separator; LstViewAnagrammesClick cuts them apart again by their fixed length.
      joined += (joined.empty() ? "" : " ") + w.word;
      numots += w.numot;  // five characters each
    }
    if (AddResultWord(Results, joined, numots) == SearchAnswer::Stop) break;
  }
}

// Searches by clue words, or from an English request when english is true. Words found are listed
// in the order received, which the caller keeps by turning sorting off.
void PnlAnagrammes::SearchMeaning(const std::string& request, bool english) {
  // Opened at the first search that needs it. After a failure IsOpen is still to be tested again,
  // so the next search makes a new attempt.
  if (!meanings_.IsOpen()) {
    if (Status opened = meanings_.Open(folder_); !opened.ok()) {
      ShowMessageText(QString::fromUtf8(opened.message()));
      return;
    }
  }
  MeaningSources sources{dictionary_, definitions_, meanings_};
  Status failure;
  std::vector<WordMeaning> found;
  if (english) {
    found = SearchEnglish(sources, request, Filter(), failure);
  } else {
    MeaningRequest meaning;
    std::string word;
    // The space added at the end closes the last word, so grand chien gives two clues without a
    // special case after the loop. Several spaces in a row give no empty clue.
    for (char c : request + ' ') {
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        meaning.clues.push_back(std::move(word));
        // A string that was moved from has an unspecified content, so it is cleared before the
        // next word is gathered.
        word.clear();
      }
    }
    meaning.filter = Filter();
    found = SearchByMeaning(sources, meaning, failure);
  }
  // The message does not end the method: words received along with a failure are still listed.
  if (!failure.ok()) ShowMessageText(QString::fromUtf8(failure.message()));
  for (const WordMeaning& m : found) {
    if (AddResultWord(Results, m.word, m.numot) == SearchAnswer::Stop) break;
  }
}

// Serves the modes other than the tool's own search. An empty request or one of spaces only is
// refused here, before any index or file is used.
void PnlAnagrammes::SearchOtherKind(int kind, const std::string& request) {
  if (request.find_first_not_of(' ') == std::string::npos) {
    ShowMessageText(QString::fromUtf8(PatternRefusalMessage(kPatternInvalid)));
    return;
  }
  if (kind == kTwoWords || kind == kThreeWords) {
    SearchSeveralWords(request, kind == kTwoWords ? 2 : 3);
  } else {
    SearchMeaning(request, kind == kFromEnglish);
  }
}

// Runs the anagram search and returns false when the request is refused, with the reason already
// shown. letters must hold only a to z, as the caller has cut it.
bool PnlAnagrammes::SearchAnagramRequest(const std::string& letters) {
  const int count = static_cast<int>(letters.size());
  if (count > kMaxAnagramLetters) {
    ShowMessageText(QString::fromUtf8("La recherche ne peut s'effectuer sur plus de 26 caractères."));
    return false;
  }
  if (count < kMinAnagramLetters) {
    ShowMessageText(QString::fromUtf8(PatternRefusalMessage(kPatternInvalid)));
    return false;
  }
  // The request has not changed since its first search, so only the length chosen with plus or
  // minus is searched, and LongestLength stays as the upper bound.
  if (LongestLength != 0) {
    SearchAnagrams(letters, ShownLength);
    LblAnagrammesUpDown->setNum(ShownLength);
    return true;
  }
  // The request's own length first, then each shorter one down to 4, until
  // one gives words; LongestLength ends at 3 when none does.
  LongestLength = ShownLength = count;
  LblAnagrammesUpDown->setNum(ShownLength);
  SearchAnagrams(letters, LongestLength);
  // With 7 letters and no word of 7 or 6, a word of 5 stops the loop with both lengths at 5. At 3
  // no search is made here; words of 3 letters are reached with the minus button, or at once by a
  // request of 3 letters.
  while (LstViewAnagrammes->topLevelItemCount() == 0 && LongestLength > kMinAnagramLetters) {
    ShownLength = --LongestLength;
    LblAnagrammesUpDown->setNum(ShownLength);
    if (LongestLength > kMinAnagramLetters) SearchAnagrams(letters, LongestLength);
  }
  // The search stands at the longest length, so there is nothing above it; minus is usable only if
  // a shorter length down to 3 remains.
  SetPlus(false);
  SetMinus(LongestLength > kMinAnagramLetters);
  if (LstViewAnagrammes->topLevelItemCount() > 0) {
    ShowMessageText(QString::fromUtf8("Le mot le plus long réalisable avec ce tirage est de %1 lettres.")
                        .arg(LongestLength));
  }
  return true;
}

// Runs the search for the current tool and mode. The old results are cleared first, because the
// number of lines afterwards serves as the count of words found.
void PnlAnagrammes::ImgAnagrammesChercherClick() {
  const int mode = Results.SearchMode;
  const bool anagrams = mode == kSearchAnagrams;
  LblAnagrammesMessages->clear();
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown->clear();
  LblAnagrammesUpDown->setVisible(anagrams);
  WaitCursor wait;
  LstViewAnagrammes->clear();
  REdtAnagrammes->clear();
  QComboBox* combo = CurrentCombo();
  const QString typed = combo->currentText().left(kMaxRequestChars);
  if (!typed.isEmpty()) {
    // The request becomes the current entry of the history, so that Enter on
    // it again does not count as picking it (which makes a new request).
    const QSignalBlocker quiet(combo);
    // The first test ignores case and the second does not: with Chien listed, typing chien adds no
    // entry and leaves the current one as it is.
    if (combo->findText(typed, Qt::MatchFixedString) < 0) combo->insertItem(0, typed);
    if (const int same = combo->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive); same >= 0) {
      combo->setCurrentIndex(same);
    }
  }
  const int kind = CbBoxModeRecherche->currentIndex();
  // The searches by meaning list their words closest first.
  LstViewAnagrammes->setSortingEnabled(kind != kByMeaning && kind != kFromEnglish);
  if (kind != kToolSearch) {
    LblAnagrammesUpDown->hide();
    {
      const SearchInputGuard guard(this);
      SearchOtherKind(kind, TypedForm(ToText1252(typed)));
    }
    const int lines = LstViewAnagrammes->topLevelItemCount();
    if (lines >= kMaxResultLines) {
      ShowMessageText(QString::fromUtf8(
          "Il existe d'autres mots qui pourraient correspondre mais votre demande n'est pas assez pertinente."));
    }
    LblAnagrammesMotsTrouves->setText(QStringLiteral("(%1)").arg(lines));
    LblAnagrammesMotsTrouves->show();
    if (lines > 0) {
      // Setting the current item sends no itemClicked signal, so the handler is called directly to
      // show the first definition.
      LstViewAnagrammes->setCurrentItem(LstViewAnagrammes->topLevelItem(0));
      LstViewAnagrammesClick();
    }
    return;
  }
  std::string request = FoldedLower(ToText1252(typed));
  {
    // A click on the panel while the words come stops the search.
    SearchInputGuard guard(this);
    if (anagrams) {
      // An anagram request ends at its first character outside a to z: chien loup is searched as
      // chien, and the box is then rewritten to show what was really used.
      const size_t letters = std::find_if(request.begin(), request.end(), [](char c) { return c < 'a' || c > 'z'; }) -
                             request.begin();
      request.resize(letters);
      if (static_cast<qsizetype>(request.size()) < combo->currentText().size()) {
        const QSignalBlocker quiet(combo);
        combo->setEditText(QString::fromLatin1(request.c_str()));
      }
      // The refusal is already on display, so the lines below, which report on a finished search,
      // are left out.
      if (!SearchAnagramRequest(request)) return;
    } else {
      // One call serves crosswords and rhymes, told apart by mode. The message set here is shown
      // further down, unless the notice of a full list takes its place.
      const int refused = rhymes_.SearchPattern(request, mode, ResultSink(), PatternRepeats::kLeftmostPlace);
      LblAnagrammesMessages->setText(QString::fromUtf8(PatternRefusalMessage(refused)));
      if (const Status damaged = rhymes_.Failure(); !damaged.ok()) {
        // An incomplete list would pass for the whole answer.
        LstViewAnagrammes->clear();
        ShowMessage({kRhymeFilesProblemTitle, damaged.message(), MsgButtons::Ok, MsgIcon::Information});
      }
    }
  }
  const int lines = LstViewAnagrammes->topLevelItemCount();
  if (lines >= kMaxResultLines) {
    ShowMessageText(QString::fromUtf8(
        "Il existe d'autres mots qui pourraient correspondre mais votre demande n'est pas assez pertinente."));
  } else if (!anagrams) {
    LblAnagrammesMessages->show();
  } else if (lines == 0) {
    // No length gave a word, so no number is left beside the buttons.
    LblAnagrammesUpDown->clear();
  }
  // An anagram search without words shows no count, while the other tools show (0).
  LblAnagrammesMotsTrouves->setText(anagrams && lines == 0 ? QString() : QStringLiteral("(%1)").arg(lines));
  LblAnagrammesMotsTrouves->show();
  if (lines > 0) {
    LstViewAnagrammes->setCurrentItem(LstViewAnagrammes->topLevelItem(0));
    LstViewAnagrammesClick();
  }
}

// Moves ShownLength by one and searches again. With LongestLength at 7 and 6 shown, plus goes to 7
// and is greyed; minus is greyed on reaching 3, and each step away from an end makes the opposite
// button usable again.
void PnlAnagrammes::ImgAnagrammesPlusClick(PictureControl* sender) {
  if (sender->Tag >= kPlusGreyTag) return;
  if (sender->Tag == kPlusTag) {
    ++ShownLength;
    if (ShownLength == LongestLength) SetPlus(false);
    if (ImgAnagrammesMoins->Tag >= kPlusGreyTag) SetMinus(true);
  } else {
    --ShownLength;
    if (ShownLength == kMinAnagramLetters) SetMinus(false);
    if (ImgAnagrammesPlus->Tag >= kPlusGreyTag) SetPlus(true);
  }
  LblAnagrammesUpDown->setNum(ShownLength);
  LblAnagrammesUpDown->show();
  // While LongestLength is set, this searches ShownLength alone; if the request was edited in
  // between, it starts over from the full length.
  ImgAnagrammesChercherClick();
}

// Also called after a search and on the arrow keys, so the current item may be missing and is
// tested first.
void PnlAnagrammes::LstViewAnagrammesClick() {
  const QTreeWidgetItem* item = LstViewAnagrammes->currentItem();
  if (!item) return;
  // A combination of several words holds their Numots one after the other.
  const std::string numots = NumotOf(item);
  std::vector<std::string> each;
  // Takes whole Numots only: with a length of five, ten characters give those at 0 and 5. A text
  // too short for one leaves the list empty and is passed on as it stands.
  for (size_t at = 0; at + kNumotLength <= numots.size(); at += kNumotLength) each.push_back(numots.substr(at, kNumotLength));
  if (each.empty()) each.push_back(numots);
  ShowDefinitions(definitions_, each, REdtAnagrammes);
}

// Runs on the release of the key, when the list has already moved its current item.
void PnlAnagrammes::LstViewAnagrammesKeyUp(int key) {
  if (key == Qt::Key_Up || key == Qt::Key_Down) LstViewAnagrammesClick();
}

}  // namespace wl
