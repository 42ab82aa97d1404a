// The result list that every search fills: one line per distinct word, its
// Numot in a hidden second column, sorted by caption in French order, at most
// 500 lines. During a search the words reach the list in batches, and the
// windows are painted, once a frame (16 ms); a left click in the search
// panel's window (the panel, the menu) or Escape stops the search at its next
// look at the events, and then takes effect once the search has returned.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTreeWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "search/anagram.h"

namespace wl {

constexpr int kMaxResultLines = 500;
// A search looks at the events at its first word, then whenever a frame
// (16 ms) has passed or this many words were found since its last look.
constexpr int kWordsBetweenLooks = 64;

// A list view as result lists use it: two columns, header hidden, the Numot
// column hidden, sorted by caption.
QTreeWidget* MakeResultListView(QWidget* parent, const QString& objectName);

// The caption (Windows-1252) and Numot of a line.
std::string CaptionOf(const QTreeWidgetItem* item);
std::string NumotOf(const QTreeWidgetItem* item);

// Which screen a search serves: -1 RuviZoru, 0 crosswords, 1 rhymes, 2 anagrams.
enum SearchModes : int { kSearchRuviZoru = -1, kSearchCrosswords = 0, kSearchRhymes = 1, kSearchAnagrams = 2 };

// The widgets a search writes to: each panel that lists words keeps its own,
// filled when it builds them; the search panel sets SearchMode to the tool it
// shows.
struct ResultTargets {
  int SearchMode = kSearchRuviZoru;
  QTreeWidget* LstViewRuviZoru = nullptr;
  QTreeWidget* LstViewAnagrammes = nullptr;
  QLabel* LblAnagrammesMotsTrouves = nullptr;
  QWidget* PnlAnagrammes = nullptr;
};

// Files word with its Numot for the list of the screen, unless a line or a
// word waiting has that caption already (compared exactly); Stop once the
// search was asked to stop or the list holds 500 lines. Without a
// SearchInputGuard the word is listed, the count shown and the search panel
// repainted at once; under one the words wait and are listed in a batch at
// each look at the events, at the 500th line and when the guard ends. A
// word that comes once the stop was asked is not filed.
SearchAnswer AddResultWord(ResultTargets& targets, std::string_view word, std::string_view numot);

// Lists at once the words waiting for the list of the screen, and shows the
// count: for a caller that reads the list while its guard lives. Clearing a
// list drops the words waiting for it.
void FlushResultWords(ResultTargets& targets);

class ResultBatch;

// While it lives, user input that arrives during a search is held back and
// replayed, in order, when it ends; a left press on any widget of the
// watched panel's window (the panel, its controls, the menu beside it) or
// Escape marks the search to stop. Closing requests are held back
// too, so nothing closes the data while a search reads it. The windows'
// paints are held back between frames and made when it ends.
class SearchInputGuard : public QObject {
 public:
  explicit SearchInputGuard(QWidget* watchedPanel);
  ~SearchInputGuard() override;
  bool stopAsked() const { return stopAsked_; }
  // Counts a word found; true when the search should look at the events now
  // (its first word, a frame since the last look, or kWordsBetweenLooks words).
  bool WordFound();
  // Lists the words waiting in the batches filled under this guard, then
  // delivers the events that arrived; the held paints too once a frame has
  // passed since the last ones.
  void ProcessEvents();
  // A batch whose words are listed at each look and when the guard ends.
  void Hold(ResultBatch* batch);
  // The guard of the search under way, or none.
  static SearchInputGuard* Current();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  // Posts the paints held back.
  void ReleasePaints();

  // Lists the words of every batch held.
  void FlushBatches();
  // Whether event, bound for receiver, asks the search to stop.
  bool AsksToStop(QObject* receiver, QEvent* event) const;

  QWidget* panel_;
  bool stopAsked_ = false;
  bool painting_ = false;  // the paints pass (ProcessEvents, a frame after the last)
  QElapsedTimer frame_;    // since the last paints
  QElapsedTimer look_;     // since the last look at the events; invalid before the first
  int wordsSinceLook_ = 0;
  std::vector<QPointer<ResultBatch>> batches_;
  std::vector<QPointer<QObject>> heldPaints_;
  SearchInputGuard* previous_;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace wl
