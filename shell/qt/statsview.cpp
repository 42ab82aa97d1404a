/*
 * Turns the records of one game into a statistics dialog. The constructor does all the filling:
 * ComputeStatistics reduces the records and today's date to a GameStatistics, which Figures puts
 * into words and StatisticsChart draws, while RecordLine formats the newest records for the list.
 * The chart keeps its own copy of the statistics and paints from it, so the window does not follow
 * records added after it was built.
 */
#include "shell/qt/statsview.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "artwork/artwork.h"

namespace wl {

std::string RecordLine(const GameRecord& r) {
  // Positions 8, 5 and 11 pick day, month and time out of a text such as "2024-12-18 10:00",
  // giving "18/12 10:00". A text under 16 characters is shown whole, since substr throws when its
  // start lies past the end.
  std::string line = r.playedAt.size() >= 16 ? r.playedAt.substr(8, 2) + "/" + r.playedAt.substr(5, 2) + " " +
                                                   r.playedAt.substr(11, 5)
                                             : r.playedAt;
  line += " · " + std::to_string(r.points) + " points";
  if (!r.daily.empty()) line += r.counted ? " · défi du jour" : " · défi rejoué";
  if (!r.finished) line += " · abandonnée";
  line += " · " + r.played;
  for (std::size_t i = 0; i < r.words.size(); ++i) line += (i == 0 ? " : " : ", ") + r.words[i];
  return line;
}

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
  setObjectName("Chart");
  setMinimumSize(460, 150);
}

void StatisticsChart::SetStatistics(const GameStatistics& statistics) {
  // A copy, because paintEvent runs later from the event loop, when the caller's object may be
  // gone.
  statistics_ = statistics;
  update();
}

void StatisticsChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const QColor bar = art::ScoreColour();
  const int h = height() - 20, half = width() / 2;
  // From the bottom up: 20 pixels of captions, a gap of 4, 16 pixels for the labels under the
  // bars, then the bars. At the minimum height of 150, barBase is 110 and the bars have 100
  // pixels.
  const int base = h - 4, barBase = base - 16, top = 10;
  // Points of the last 30 days, oldest on the left: gains above the zero
  // line, losses below it, both to one scale within [top, barBase].
  std::int32_t gains = 0, losses = 0;
  for (std::int32_t v : statistics_.lastDays) {
    gains = std::max(gains, v);
    losses = std::max(losses, -v);
  }
  const double scale = static_cast<double>(barBase - top) / std::max(1, gains + losses);
  const int zero = barBase - static_cast<int>(losses * scale);
  // Whole pixels: at the minimum width of 460, half is 230 and a day gets 218 / 30 = 7, of which
  // the last pixel is the gap.
  const int dayWidth = (half - 12) / 30;
  for (std::size_t d = 0; d < statistics_.lastDays.size(); ++d) {
    const int len = static_cast<int>(statistics_.lastDays[d] * scale);
    const int x = 4 + static_cast<int>(d) * dayWidth;
    p.fillRect(QRect(x, len >= 0 ? zero - len : zero, dayWidth - 1, len >= 0 ? len : -len), bar);
  }
  p.setPen(palette().windowText().color());
  p.drawLine(4, zero, 4 + 30 * dayWidth, zero);
  p.drawText(QRect(4, barBase + 1, half - 12, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("il y a 29 jours"));
  p.drawText(QRect(4, barBase + 1, 30 * dayWidth, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("aujourd'hui"));
  p.drawText(QRect(0, h, half, 20), Qt::AlignCenter, QStringLiteral("Points des 30 derniers jours"));
  // The distribution of results: the bars stand on a line above their
  // buckets' names.
  int count = 1;
  for (int c : statistics_.distribution) count = std::max(count, c);
  const int w = (half - 12) / kResultBuckets;
  for (int b = 0; b < kResultBuckets; ++b) {
    // Multiplied before dividing, as the integer quotient alone would be 0 for all but the fullest
    // buckets.
    const int len = statistics_.distribution[static_cast<std::size_t>(b)] * (barBase - 10) / count;
    const int x = half + 4 + b * w;
    p.fillRect(QRect(x + 2, barBase - len, w - 4, len), bar);
    p.drawText(QRect(x, barBase + 1, w, 14), Qt::AlignCenter, QString::fromUtf8(kResultBucketNames[static_cast<std::size_t>(b)]));
  }
  p.drawLine(half + 4, barBase, width() - 4, barBase);
  p.drawText(QRect(half, h, half, 20), Qt::AlignCenter, QStringLiteral("Répartition des résultats"));
}

namespace {

QString Figures(const GameStatistics& s) {
  QString text = QStringLiteral("Parties jouées : %1    gagnées : %2\nMeilleur score : %3 points    moyenne : %4 points")
                     .arg(s.played)
                     .arg(s.won)
                     .arg(s.best)
                     .arg(QString::number(s.average, 'f', 1).replace(u'.', u','));  // French decimal comma
  if (!s.bestWord.empty()) text += QStringLiteral("\nMeilleur mot : %1").arg(QString::fromStdString(s.bestWord));
  // Zero means no time to show, so the line is left out; 125 seconds read "2 min 5 s".
  if (s.fastestSeconds > 0) {
    text += QStringLiteral("\nPartie la plus rapide : %1 min %2 s").arg(s.fastestSeconds / 60).arg(s.fastestSeconds % 60);
  }
  text += QStringLiteral("\nDéfis du jour d'affilée : %1 (record : %2)").arg(s.currentStreak).arg(s.longestStreak);
  return text;
}

}  // namespace

StatisticsView::StatisticsView(QWidget* parent, const std::string& game, const std::vector<GameRecord>& records,
                               const std::string& today, const std::string& shareLine, const std::string& rankLine)
    : QDialog(parent) {
  setObjectName("StatisticsView");
  setWindowTitle(QStringLiteral("Statistiques : %1").arg(QString::fromStdString(game)));
  auto* layout = new QVBoxLayout(this);
  LblFigures = new QLabel(Figures(ComputeStatistics(records, today)), this);
  LblFigures->setObjectName("LblFigures");
  Chart = new StatisticsChart(this);
  Chart->SetStatistics(ComputeStatistics(records, today));
  LstParties = new QListWidget(this);
  LstParties->setObjectName("LstParties");
  LstParties->setAccessibleName(QStringLiteral("Dernières parties"));
  for (std::size_t i = 0; i < records.size() && i < 20; ++i) {
    LstParties->addItem(QString::fromStdString(RecordLine(records[i])));
  }
  LblResultat = new QLabel(QString::fromStdString(shareLine), this);
  LblResultat->setObjectName("LblResultat");
  LblRang = new QLabel(QString::fromStdString(rankLine), this);
  LblRang->setObjectName("LblRang");
  // A child hidden explicitly stays hidden when the dialog is shown, and the layout gives it no
  // room.
  LblRang->setVisible(!rankLine.empty());
  BtnCopier = new QPushButton(QStringLiteral("Copier le résultat"), this);
  BtnCopier->setObjectName("BtnCopier");
  BtnCopier->setVisible(!shareLine.empty());
  // The lambda holds its own copy of shareLine: the parameter is a reference that may not outlive
  // the constructor, while clicks come later.
  connect(BtnCopier, &QPushButton::clicked, this,
          [shareLine] { QApplication::clipboard()->setText(QString::fromStdString(shareLine)); });
  layout->addWidget(LblFigures);
  layout->addWidget(Chart);
  layout->addWidget(new QLabel(QStringLiteral("Dernières parties :"), this));
  layout->addWidget(LstParties);
  layout->addWidget(LblResultat);
  layout->addWidget(LblRang);
  layout->addWidget(BtnCopier);
  resize(520, 520);
}

}  // namespace wl
