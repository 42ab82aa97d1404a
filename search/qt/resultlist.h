// The result list that every search fills: one line per distinct word, its
// Numot in a hidden second column, sorted by caption in French order, at most
// 500 lines; a left click on the search panel during a search stops it, and
// the click then takes effect once the search has returned. During a search
// the windows are painted once a frame (16 ms), not at every word.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QTreeWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "search/anagram.h"

namespace wl {

constexpr int kMaxResultLines = 500;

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

// Files word with its Numot in the list of the screen, unless a line has that
// caption already (compared exactly); Stop once a click waits on the search
// panel or the list holds 500 lines.
SearchAnswer AddResultWord(ResultTargets& targets, std::string_view word, std::string_view numot);

// Shows the count and tells whether a left click on the search panel is
// waiting. Under a SearchInputGuard it looks at the events that arrived (a
// click is seen at the next word) and lets the windows paint once a frame;
// without one it repaints the search panel at once.
bool ReportSearchProgress(ResultTargets& targets, int lines);

// While it lives, user input that arrives during a search is held back and
// replayed, in order, when it ends; a left press on the watched panel (or a
// control on it) marks the search to stop. Closing requests are held back
// too, so nothing closes the data while a search reads it. The windows'
// paints are held back between frames and made when it ends.
class SearchInputGuard : public QObject {
 public:
  explicit SearchInputGuard(QWidget* watchedPanel);
  ~SearchInputGuard() override;
  bool clickWaiting() const { return clickWaiting_; }
  // Delivers the events that arrived; the held paints too once a frame has
  // passed since the last ones.
  void ProcessEvents();
  // The guard of the search under way, or none.
  static SearchInputGuard* Current();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  // Posts the paints held back.
  void ReleasePaints();

  QWidget* panel_;
  bool clickWaiting_ = false;
  bool painting_ = false;  // the paints pass (ProcessEvents, a frame after the last)
  QElapsedTimer frame_;    // since the last paints
  std::vector<QPointer<QObject>> heldPaints_;
  SearchInputGuard* previous_;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace wl
