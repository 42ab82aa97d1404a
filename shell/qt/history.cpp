// The main window's history of games played: each game a panel ends goes to
// the store, the day's challenge is started from the score board, and the
// statistics window reads the store.
#include "history/daily.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/statsview.h"

namespace wl {

// Opens the store at the first call only. If that fails the player is told once, and later calls
// quietly return null, so callers must check the pointer.
HistoryStore* TFormPlaybench::History() {
  if (!historyTried_) {
    historyTried_ = true;
    // A damaged file was kept aside (code 2): the new history is open.
    if (Status opened = history_.Open(HistoryStore::DefaultPath()); !opened.ok()) AppMessageBox(opened.message());
  }
  // Asks the store itself and not the status, because Open can report a problem and still leave a
  // usable history.
  return history_.IsOpen() ? &history_ : nullptr;
}

void TFormPlaybench::BuildHistoryButtons() {
  ui_.ImgDefiDuJour = Picture("ImgDefiDuJour", 316, 446, 130, 25);
  ui_.ImgDefiDuJour->Tag = 0;
  ui_.ImgStatistiques = Picture("ImgStatistiques", 468, 446, 130, 25);
  ui_.ImgStatistiques->Tag = 1;
  for (PictureControl* button : {ui_.ImgDefiDuJour, ui_.ImgStatistiques}) {
    WireButton(button, ImageListId::ILstHistorique, ButtonFamily::Tagged);
    button->onClick = [this](PictureControl* sender) { OpenHistoryDoor(*this, sender->Tag); };
    button->hide();
  }
}

// Starts the clock for the game and decides whether it is the day's challenge. If another section
// is opened, or the panel declines the daily seed, the challenge is dropped, so a later ordinary
// game is not recorded as one.
void TFormPlaybench::ShowGamePanel(int t, GamePanel* panel) {
  panel->show();
  panel->raise();
  gameStarted_ = std::chrono::steady_clock::now();
  const bool daily = dailyGame_ == t && panel->StartDaily(DailySeed(dailyDay_, BoardName(t)));
  if (!daily) {
    dailyGame_ = -1;
    panel->ShowSection(t);
  }
}

// The clock restarts here, so a further game in the same panel is timed from the end of this one:
// games ending 90 and 150 seconds after opening are stored as 90 and 60. The challenge mark is
// cleared before the store is touched, so it covers one game even when recording fails.
void TFormPlaybench::RecordGame(int game, const PlayedGame& played) {
  GameRecord record;
  record.pseudo = Cp1252ToUtf8(session_.pseudo());
  record.game = BoardName(game);
  record.points = played.points;
  const auto now = std::chrono::steady_clock::now();
  record.seconds = static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now - gameStarted_).count());
  gameStarted_ = now;
  record.finished = played.finished;
  record.played = Cp1252ToUtf8(played.played);
  for (const std::string& word : played.words) record.words.push_back(Cp1252ToUtf8(word));
  if (dailyGame_ == game) record.daily = dailyDay_;
  dailyGame_ = -1;
  HistoryStore* history = History();
  if (!history) return;
  if (Status recorded = history->Record(record); !recorded.ok()) {
    AppMessageBox(recorded.message());
    return;
  }
  // Tested after Record, for a challenge that does not count gets no share line or rank. The share
  // line needs no query; the rank does, and is set only if the query succeeds.
  if (!record.daily.empty() && record.counted) {
    DailyResult& result = dailyResults_.at(static_cast<size_t>(game));
    result.shareLine = ShareLine(record.game, record.daily, record.points, played.detail);
    lastShareLine_ = result.shareLine;
    std::vector<GameRecord> mine;
    if (history->Query({record.game, record.pseudo, false}, 0, mine).ok()) {
      result.rankLine = RankLine(RankInHistory(record.points, mine), CountedGames(mine));
    }
  }
}

// The game and day are set before ChooseSection, since ShowGamePanel compares them with the
// section it opens. The day is kept from the start, so a game that runs past midnight still
// belongs to the day it began. A repeat is announced but can be played.
void TFormPlaybench::StartDailyChallenge(int game) {
  dailyGame_ = game;
  dailyDay_ = Today();
  bool played = false;
  HistoryStore* history = History();
  if (history && history->HasCountedDaily(Cp1252ToUtf8(session_.pseudo()), BoardName(game), dailyDay_, played).ok() &&
      played) {
    AppMessageBox("Vous avez déjà joué le défi du jour : cette partie ne comptera pas.");
  }
  ChooseSection(game);
}

void TFormPlaybench::ShowStatistics(int game) {
  HistoryStore* history = History();
  if (!history) return;
  std::vector<GameRecord> records;
  if (Status read = history->Query({BoardName(game), Cp1252ToUtf8(session_.pseudo()), false}, 0, records); !read.ok()) {
    AppMessageBox(read.message());
    return;
  }
  const DailyResult& result = DailyResultOf(game);
  auto* view = new StatisticsView(this, BoardName(game), records, Today(), result.shareLine, result.rankLine);
  // The window is not modal and nobody keeps its pointer: it deletes itself when closed.
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->show();
}

}  // namespace wl
