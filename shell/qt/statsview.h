// The « Statistiques » window of one game, opened from the score board: the
// figures of the player's games of that game (played, won, best and average
// points, best word, fastest game, daily streaks), a chart of the points of
// the last 30 days beside the distribution of results, the last 20 games with
// what was played, and the result line of the last day's challenge with a
// button that copies it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "history/daily.h"

namespace wl {

// Bars of the points of each of the last 30 days (left) and of the count of
// games in each bucket of results (right), in the score board's colour.
class StatisticsChart : public QWidget {
 public:
  explicit StatisticsChart(QWidget* parent);
  void SetStatistics(const GameStatistics& statistics);
  const GameStatistics& statistics() const { return statistics_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GameStatistics statistics_;
};

class StatisticsView : public QDialog {
 public:
  // game is the board name; records the player's games of it, newest first;
  // shareLine the last challenge's result line (empty: no copy button) and
  // rankLine its rank in the player's history (RankLine, shown under it).
  StatisticsView(QWidget* parent, const std::string& game, const std::vector<GameRecord>& records,
                 const std::string& today, const std::string& shareLine, const std::string& rankLine = "");

  QLabel* LblFigures;
  StatisticsChart* Chart;
  QListWidget* LstParties;
  QLabel* LblResultat;
  QLabel* LblRang;
  QPushButton* BtnCopier;
};

// One line of the list: "18/12 10:00 · 96 points · ECRTAISONL : RECTIONS, CORSET"
// (with « défi du jour » or « abandonnée » when it applies).
std::string RecordLine(const GameRecord& record);

}  // namespace wl
