/*
 * Gathers puzzles for the print preview and starts panels on puzzles made from a player's word
 * list. The print functions ask for a choice with AskPrintChoice, fill a vector of grid records or
 * TextPuzzles from the screen, from new draws or from a list, and hand the resulting sheet to
 * ShowPrintPreview; the three text games share PrintTextGame for this. New puzzles come from a
 * local game object built on the same data and generator, which leaves the panel's game alone.
 * Word lists pass through AskWordList, then ListGridsOf or ListItemsOf, which report a failure
 * themselves, so that their callers simply return on false.
 */
#include "app/printing.h"

#include <functional>

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "print/gamesheets.h"
#include "print/gridsheet.h"
#include "print/listgrids.h"
#include "print/listpuzzles.h"
#include "print/qt/printpreview.h"
#include "print/wordlist.h"

namespace wl {
namespace {

// The upper bound of the number box in AskPrintChoice, for the text games as well as the grids.
constexpr int kMostNewGrids = 50;
// How many refused words RefusalText spells out; the number in its heading still counts them all.
constexpr size_t kRefusalsShown = 12;

// Asks for a word list; an empty path when the player gives none.
QString AskWordList(QWidget* window) {
  // Qt's own dialog rather than the desktop's. Cancelling gives a null string, which the callers
  // test with isEmpty() and take as a silent end.
  return QFileDialog::getOpenFileName(window, "Ma liste de mots", QDir::homePath(),
                                      "Listes de mots (*.txt *.lst);;Tous les fichiers (*)", nullptr,
                                      QFileDialog::DontUseNativeDialog);
}

// The grids of the list at path as the game plays them: the records (for
// GridGame::StartGrid) and the refused words. False, after saying why, when
// the list cannot be used.
bool ListGridsOf(const QString& path, int count, ProgramData& data, ListGrids& made) {
  std::vector<ListWord> list;
  Status status = ReadWordList(path.toStdString(), list);
  if (status.ok()) {
    // FindWordNumot answers 0 for a word it found, which the lookup turns into true. The data is
    // captured by reference, which holds because the lookup lives only as long as this call.
    const WordLookup lookup = [&data](const std::string& word, std::string& numot) {
      return data.anagrams.FindWordNumot(word, numot) == 0;
    };
    // The list is named by its file name without the folder: a/b/mots.txt gives mots.txt. One
    // number from the program's generator serves as the seed, so making grids also advances the
    // sequence the games draw from.
    status = MakeGridsFromList(list, QFileInfo(path).fileName().toStdString(), lookup, count,
                               static_cast<std::uint32_t>(data.random.Next()), made);
  }
  // Both steps end here: when the reading fails, the making is skipped and the reading's message
  // is the one shown.
  if (!status.ok()) AppMessageBox(status.message());
  return status.ok();
}

// Each record loaded as the game loads it.
std::vector<GridRecord> PlayedGrids(const std::vector<std::string>& records, ProgramData& data) {
  // A game of its own, so that loading the records does not replace the grid in play.
  GridGame game(data.grids, data.random);
  std::vector<GridRecord> grids;
  for (const std::string& record : records) {
    // A record that does not load is left out and the others keep their order, so the result can
    // be shorter than records, or empty.
    if (game.LoadRecord(record).ok()) grids.push_back(game.Record());
  }
  return grids;
}

// The words left out of where (« les grilles », « les questions »…), with
// their reasons.
std::string RefusalText(const std::vector<RefusedWord>& refused, const std::string& where) {
  // The verb follows the count: 1 gives "1 mot de la liste n'entre pas dans…", 3 gives "3 mots de
  // la liste n'entrent pas dans…".
  std::string text = std::to_string(refused.size()) +
                     (refused.size() == 1 ? " mot de la liste n'entre" : " mots de la liste n'entrent") +
                     " pas dans " + where + " :";
  for (size_t i = 0; i < refused.size() && i < kRefusalsShown; ++i) {
    text += "\n« " + refused[i].word.word + " » : " + refused[i].reason;
  }
  // With 15 refused words the heading says 15, twelve lines follow and the ellipsis stands for the
  // other three; with exactly 12 there is no ellipsis.
  if (refused.size() > kRefusalsShown) text += "\n…";
  return text;
}

// The items (puzzles to print, words or questions to play) that make
// (MakeVixoMotsFromList, MakeQuizFromList… through its caller) draws from the
// list at path; the words left out of where are listed first. False, after
// saying why, when the list cannot be used.
template <typename Item>
using ListItemMaker = std::function<Status(const std::vector<ListWord>& list, const std::string& name,
                                           std::vector<Item>& items, std::vector<RefusedWord>& refused)>;
using ListPuzzleMaker = ListItemMaker<TextPuzzle>;
// Item is deduced from make as well as from items, so make has to be a std::function already: a
// bare lambda would not compile here, which is why the callers name a ListItemMaker or
// ListPuzzleMaker first.
template <typename Item>
bool ListItemsOf(const QString& path, const ListItemMaker<Item>& make, const std::string& where,
                 std::vector<Item>& items) {
  std::vector<ListWord> list;
  std::vector<RefusedWord> refused;
  Status status = ReadWordList(path.toStdString(), list);
  if (status.ok()) status = make(list, QFileInfo(path).fileName().toStdString(), items, refused);
  if (!status.ok()) {
    AppMessageBox(status.message());
    return false;
  }
  // Refused words are not a failure: the items that could be made are kept, and the player is told
  // before the caller prints or plays them.
  if (!refused.empty()) AppMessageBox(RefusalText(refused, where));
  return true;
}

// The questions of a list (MakeQuizFromList), their answers drawn from the
// program's generator.
ListItemMaker<QuizItem> ListQuestionMaker(ProgramData& data) {
  // The function returned keeps a reference to data and must not outlive it. It draws a seed each
  // time it runs, not when it is created.
  return [&data](const std::vector<ListWord>& list, const std::string& name, std::vector<QuizItem>& items,
                 std::vector<RefusedWord>& refused) {
    ListQuiz quiz;
    const Status made = MakeQuizFromList(list, name, DictionaryDescriber(data.anagrams, data.definitions),
                                         static_cast<std::uint32_t>(data.random.Next()), quiz);
    // Both vectors are replaced whatever the status; ListItemsOf looks at the status before it
    // uses either.
    items = std::move(quiz.questions);
    refused = std::move(quiz.refused);
    return made;
  };
}

// What the player chose to print.
enum class PrintChoice { Cancelled, OnScreen, NewGrids, WordList };

// The texts of the choices: the puzzle on screen, new ones, what a count
// counts, and the word list's (empty: no word list).
struct ChoiceTexts {
  // Pointers to texts owned elsewhere, string literals in the callers. wordList must be an empty
  // string and not null, since AskPrintChoice reads its first character.
  const char *onScreen, *fresh, *unit, *wordList;
};

// Runs the dialog and returns the choice. count is written only when the dialog is accepted; on a
// cancel it keeps the caller's value.
PrintChoice AskPrintChoice(QWidget* window, const ChoiceTexts& texts, bool puzzleShown, int& count) {
  // The dialog lives on the stack and is the parent of the widgets made below with new, so they
  // are destroyed with it on every return.
  QDialog dialog(window);
  dialog.setObjectName("ChoixImpression");
  dialog.setWindowTitle("Imprimer");
  auto* layout = new QVBoxLayout(&dialog);
  auto* onScreen = new QRadioButton(texts.onScreen, &dialog);
  auto* newGrids = new QRadioButton(texts.fresh, &dialog);
  auto* number = new QSpinBox(&dialog);
  number->setRange(1, kMostNewGrids);
  number->setValue(4);
  // The unit brings its own leading space: the starting value reads "4 grille(s)".
  number->setSuffix(texts.unit);
  auto* wordList = new QRadioButton(texts.wordList, &dialog);
  // Made even when the game has no word list, only hidden, so that the layout and the reading of
  // the choice stay the same for all the games.
  wordList->setVisible(*texts.wordList != 0);
  // With nothing on screen the first choice is greyed and the second is checked instead, so the
  // dialog opens on a choice that can be carried out.
  onScreen->setEnabled(puzzleShown);
  (puzzleShown ? onScreen : newGrids)->setChecked(true);
  // The order here is the order from top to bottom. The casts give the braced list a single
  // element type.
  for (QWidget* w : {static_cast<QWidget*>(onScreen), static_cast<QWidget*>(newGrids), static_cast<QWidget*>(number),
                     static_cast<QWidget*>(wordList)}) {
    layout->addWidget(w);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText("Aperçu…");
  buttons->button(QDialogButtonBox::Cancel)->setText("Annuler");
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
  if (dialog.exec() != QDialog::Accepted) return PrintChoice::Cancelled;
  count = number->value();
  // Radio buttons with the same parent exclude each other and one is checked from the start, so
  // when neither of the first two is checked the word list is.
  return onScreen->isChecked() ? PrintChoice::OnScreen : newGrids->isChecked() ? PrintChoice::NewGrids : PrintChoice::WordList;
}

}  // namespace

void PrintGridGame(PnlZeravezErav& panel, QWidget* window, ProgramData& data) {
  // A reference into the panel's game; a row count of 0 means that no grid is shown. The choice on
  // screen copies the record into grids.
  const GridRecord& shown = panel.Game().Record();
  int count = 1;
  std::vector<GridRecord> grids;
  std::vector<RefusedWord> refused;
  const ChoiceTexts texts{"La grille affichée et sa solution", "De nouvelles grilles et leurs solutions :", " grille(s)",
                          "Les grilles de ma liste de mots…"};
  switch (AskPrintChoice(window, texts, shown.rows > 0, count)) {
    case PrintChoice::Cancelled:
      return;
    case PrintChoice::OnScreen:
      grids.push_back(shown);
      break;
    case PrintChoice::NewGrids: {
      GridGame game(data.grids, data.random);
      for (int i = 0; i < count; ++i) {
        // One failed draw gives up the whole print, including the grids already drawn.
        if (Status loaded = game.LoadRandomGrid(); !loaded.ok()) {
          AppMessageBox(loaded.message());
          return;
        }
        grids.push_back(game.Record());
      }
      break;
    }
    case PrintChoice::WordList: {
      const QString path = AskWordList(window);
      ListGrids made;
      // The empty path is tested first, so a cancelled file dialog ends without a message. The
      // number box has no part in this choice: 1 is passed as the count.
      if (path.isEmpty() || !ListGridsOf(path, 1, data, made)) return;
      grids = PlayedGrids(made.records, data);
      // The refused words go onto the printed sheet, whereas PlayGridWordList shows them in a
      // message box. For the other choices the vector stays empty.
      refused = made.refused;
      break;
    }
  }
  ShowPrintPreview(GridSheet(grids, refused), window, "grilles.pdf");
}

// The common course of the text games. draw fills one new puzzle from game or returns false when
// it cannot; sheetOf lays the puzzles out; fromList may be null for a game whose texts have an
// empty wordList. onScreen is built by the caller before the dialog opens and is used only when
// that choice is made.
template <typename Game>
void PrintTextGame(QWidget* window, const ChoiceTexts& texts, bool puzzleShown, TextPuzzle onScreen,
                   const std::function<bool(Game&, TextPuzzle&)>& draw, Game& game,
                   Sheet (*sheetOf)(const std::vector<TextPuzzle>&), const QString& file,
                   const ListPuzzleMaker& fromList, const std::string& where) {
  int count = 1;
  std::vector<TextPuzzle> puzzles;
  switch (AskPrintChoice(window, texts, puzzleShown, count)) {
    case PrintChoice::OnScreen:
      puzzles.push_back(std::move(onScreen));
      break;
    case PrintChoice::NewGrids:
      for (int i = 0; i < count; ++i) {
        TextPuzzle puzzle;
        // As for the grids, one failed draw ends the print with no preview, even after earlier
        // successes.
        if (!draw(game, puzzle)) {
          AppMessageBox("Jeu impossible");
          return;
        }
        puzzles.push_back(std::move(puzzle));
      }
      break;
    case PrintChoice::WordList: {
      const QString path = AskWordList(window);
      // ListItemsOf shows the refused words in a box before the preview opens; the sheets of text
      // have no place for them.
      if (path.isEmpty() || !ListItemsOf(path, fromList, where, puzzles)) return;
      break;
    }
    case PrintChoice::Cancelled:
      return;
  }
  ShowPrintPreview(sheetOf(puzzles), window, file);
}

void PrintQuotationGame(PnlCrypto& panel, QWidget* window, ProgramData& data) {
  const Quotation& shown = panel.Game().Current();
  QuotationGame game(data.crypto, data.random);  // new quotations, leaving the one on screen
  const std::function<bool(QuotationGame&, TextPuzzle&)> draw = [](QuotationGame& g, TextPuzzle& out) {
    // A result of 0 or less means that no quotation was drawn, and Current() is then not read.
    if (g.NewQuotation() <= 0) return false;
    out = QuotationPuzzle(g.Current());
    return true;
  };
  // The empty word list text and the null maker go together: the choice is hidden, so the maker is
  // not called.
  PrintTextGame(window, {"La citation affichée et sa solution", "De nouvelles citations et leurs solutions :",
                         " citation(s)", ""},
                shown.lineCount > 0, QuotationPuzzle(shown), draw, game, QuotationSheet, "citations.pdf", nullptr, "");
}

void PrintVixoMotsGame(PnlVixoMots& panel, QWidget* window, ProgramData& data) {
  VixoMotsGame game(data.pendu, data.random);
  const std::function<bool(VixoMotsGame&, TextPuzzle&)> draw = [](VixoMotsGame& g, TextPuzzle& out) {
    if (g.NewGame() <= 0) return false;
    out = VixoMotsPuzzle(g);
    return true;
  };
  const ListPuzzleMaker fromList = [&data](const std::vector<ListWord>& list, const std::string& name,
                                          std::vector<TextPuzzle>& puzzles, std::vector<RefusedWord>& refused) {
    // Only the printable puzzles are made here; PlayVixoMotsWordList makes items the panel can
    // play from the same kind of list.
    return MakeVixoMotsFromList(list, name, DictionaryDescriber(data.anagrams, data.definitions), puzzles, refused);
  };
  PrintTextGame(window, {"Le mot affiché et sa solution", "De nouveaux mots et leurs solutions :", " mot(s)",
                         "Les mots de ma liste de mots…"},
                panel.Game().Entry().wordLineCount > 0, VixoMotsPuzzle(panel.Game()), draw, game, VixoMotsSheet,
                "vixomots.pdf", fromList, "les mots à trouver");
}

void PrintQuizGame(PnlQuizz& panel, QWidget* window, ProgramData& data) {
  QuizGame game(data.quizz, data.random);
  const std::function<bool(QuizGame&, TextPuzzle&)> draw = [](QuizGame& g, TextPuzzle& out) {
    // The result is the number of the right answer, which QuizPuzzle needs beside the game; a
    // negative one means that no question could be picked.
    const int right = g.PickQuestion();
    if (right < 0) return false;
    out = QuizPuzzle(g, right);
    return true;
  };
  const ListPuzzleMaker fromList = [questions = ListQuestionMaker(data)](
                                       const std::vector<ListWord>& list, const std::string& name,
                                       std::vector<TextPuzzle>& puzzles, std::vector<RefusedWord>& refused) {
    std::vector<QuizItem> items;
    const Status made = questions(list, name, items, refused);
    // The questions are made as for play, then turned into printable puzzles. The status is passed
    // on unchanged, and on an error PrintTextGame drops whatever was added.
    for (const ListQuizQuestion& question : items) puzzles.push_back(ListQuizPuzzle(question));
    return made;
  };
  // Answers are numbered from 1, so a lower value means that no question is on screen. QuizPuzzle
  // is then not called: an empty puzzle fills the argument, and its choice is disabled in the
  // dialog.
  const bool shown = panel.RightAnswer >= 1;
  PrintTextGame(window, {"La question affichée et sa réponse", "De nouvelles questions et leurs réponses :",
                         " question(s)", "Les questions de ma liste de mots…"},
                shown, shown ? QuizPuzzle(panel.Game(), panel.RightAnswer) : TextPuzzle(), draw, game, QuizSheet,
                "questions.pdf", fromList, "les questions");
}

void PlayGridWordList(PnlZeravezErav& panel, QWidget* window, ProgramData& data) {
  const QString path = AskWordList(window);
  ListGrids made;
  if (path.isEmpty() || !ListGridsOf(path, 1, data, made)) return;
  // Read before the move below. The panel receives the records themselves and not the loaded grids
  // PlayedGrids makes for printing.
  if (!made.refused.empty()) AppMessageBox(RefusalText(made.refused, "les grilles"));
  panel.PlayListGrids(std::move(made.records));
}

void PlayVixoMotsWordList(PnlVixoMots& panel, QWidget* window, ProgramData& data) {
  const ListItemMaker<VixoMotsItem> make = [&data](const std::vector<ListWord>& list, const std::string& name,
                                                   std::vector<VixoMotsItem>& items,
                                                   std::vector<RefusedWord>& refused) {
    return MakeVixoMotsItemsFromList(list, name, DictionaryDescriber(data.anagrams, data.definitions), items, refused);
  };
  const QString path = AskWordList(window);
  std::vector<VixoMotsItem> items;
  // On a cancel or a failed list the panel is not called at all.
  if (path.isEmpty() || !ListItemsOf(path, make, "les mots à trouver", items)) return;
  panel.PlayListWords(std::move(items));
}

void PlayQuizWordList(PnlQuizz& panel, QWidget* window, ProgramData& data) {
  const QString path = AskWordList(window);
  std::vector<QuizItem> items;
  // The maker is created only once a path was given, so cancelling draws no number from the
  // generator.
  if (path.isEmpty() || !ListItemsOf(path, ListQuestionMaker(data), "les questions", items)) return;
  panel.PlayListQuestions(std::move(items));
}

}  // namespace wl
