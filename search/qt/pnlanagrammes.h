// The search panel serving the three dictionary tools: anagrams, crosswords
// and rhymes. Each tool has its own combo box (and history) and background;
// they share the result list, the definition box and the labels. A mode list
// offers, besides the tool shown, anagrams in two or
// three words, the search by meaning and English to French; filters by
// category, gender and base form apply to every search. They sit above the
// definition box, where the panel had nothing.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <string>

#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "search/anagram.h"
#include "search/meaning.h"
#include "search/rhymesearch.h"
#include "search/wordfilter.h"
#include "search/qt/resultlist.h"
#include "games/qt/gamepanel.h"

namespace wl {

class PnlAnagrammes : public GamePanel {
 public:
  // The menu tags of its three tools: anagrams, then crosswords and rhymes.
  static constexpr int kFirstSection = 5;

  // The panel keeps the references it is given for its whole life.
  PnlAnagrammes(PanelHost& host, QWidget* parent, AnagramIndex& dictionary, RhymeFiles& rhymes, DefinitionStore& definitions);

  // Resets the panel for the tool of section (5 anagrams, 6 crosswords,
  // 7 rhymes): its background, its combo box emptied and focused, the plus
  // and minus buttons for anagrams only (greyed until a search gives a
  // length), lists and labels cleared; the next anagram search is a new request.
  void ShowSection(int section) override;
  void KeyUp(QObject* target, int key) override;

  // The search of the tool shown (Results.SearchMode): an anagram
  // request is searched at its own length, then at each shorter length down
  // to 4 until one gives words, or again at ShownLength when the request is
  // unchanged; a crossword or rhyme request goes to the pattern search. The
  // refusals, the longest length found and the 500-line notice are shown in
  // LblAnagrammesMessages, the count in LblAnagrammesMotsTrouves; the first
  // word's definition is shown. A left click on the panel during the search
  // stops it, and then takes effect.
  void ImgAnagrammesChercherClick();
  // The request was typed or picked from the history: the next anagram
  // search is a new request.
  void CbBoxAnagrammesChange();
  void CbBoxAnagrammesClick();
  // Enter runs the search.
  void CbBoxAnagrammesKeyUp(int key);
  // Plus (Tag 0) lists the words one letter longer, minus (Tag 1) one letter
  // shorter, down to 3 and up to LongestLength; greyed (Tag 10 or more) they
  // do nothing.
  void ImgAnagrammesPlusClick(PictureControl* sender);
  // The definition of the selected word, on a click or an arrow key.
  void LstViewAnagrammesClick();
  void LstViewAnagrammesKeyUp(int key);

  // The entries of CbBoxModeRecherche: the tool of the section shown, then
  // the other searches.
  enum SearchKind : int { kToolSearch = 0, kTwoWords = 1, kThreeWords = 2, kByMeaning = 3, kFromEnglish = 4 };
  // The shortest word of a combination in two or three words.
  static constexpr int kShortestWordOfSeveral = 2;

  // The filter that the category and gender lists and the base-form box ask.
  WordFilter Filter() const;

  // Length at which the last new anagram request found words (0: the next
  // search is a new request), and the length listed now.
  int LongestLength = 0;
  int ShownLength = 0;

  PictureControl* ImgFondAnagrammes;
  QComboBox *CbBoxAnagrammes, *CbBoxMotsCroises, *CbBoxRimes;
  PictureControl* ImgAnagrammesChercher;
  // The search kind and the filters, above the definition box.
  QComboBox *CbBoxModeRecherche, *CbBoxCategorie, *CbBoxGenre;
  QCheckBox* ChkFormesDeBase;
  QLabel *LblAnagrammesMessages, *LblAnagrammesUpDown, *LblAnagrammesMotsTrouves;
  PictureControl *ImgAnagrammesPlus, *ImgAnagrammesMoins;
  QTreeWidget* LstViewAnagrammes;
  QTextEdit* REdtAnagrammes;
  // Where the searches list their words; SearchMode is the tool shown.
  ResultTargets Results;

 private:
  AnagramIndex& dictionary_;
  RhymeFiles& rhymes_;
  DefinitionStore& definitions_;
  WordFactsReader facts_{definitions_};
  DataFolder folder_;       // the registry's, for the meaning index
  MeaningIndex meanings_;   // opened at the first search that needs it
  QComboBox* Combo(const char* name);
  // A list of choices at rect, with items.
  QComboBox* Choices(const char* name, const QRect& rect, const QStringList& items);
  // The sink of every search: the words the filter accepts, to the list.
  WordSink ResultSink();
  // The searches of the mode list other than the tool's, on the typed
  // request; the refusals and failures in LblAnagrammesMessages.
  void SearchOtherKind(int kind, const std::string& request);
  void SearchSeveralWords(const std::string& request, int words);
  void SearchMeaning(const std::string& request, bool english);
  // The combo box of the tool shown.
  QComboBox* CurrentCombo() const;
  // Shows text in LblAnagrammesMessages.
  void ShowMessageText(const QString& text);
  // Lists the words of length letters that the request makes.
  void SearchAnagrams(const std::string& letters, int length);
  // The anagram search of the request (letters a-z); false when refused.
  bool SearchAnagramRequest(const std::string& letters);
  // Sets the plus and minus buttons: greyed or not, with their pictures.
  void SetPlus(bool usable);
  void SetMinus(bool usable);
};

}  // namespace wl
