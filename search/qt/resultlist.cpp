#include "search/qt/resultlist.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <unordered_set>

#include "platform/qt/qtext.h"
#include "search/captions.h"

namespace wl {

namespace {

// Captions hold their Windows-1252 bytes in the item's data, so that sorting
// and comparisons work on exactly what the dictionary gave.
constexpr int kBytesRole = Qt::UserRole + 1;

// The item also keeps its caption's bytes and sort key as plain strings, so
// that the comparisons of a sort or of a search for a caption already listed
// cost no conversion and no folding.
class ResultItem : public QTreeWidgetItem {
 public:
  ResultItem(std::string_view word, std::string_view numot) : caption_(word), key_(CaptionSortKey(word)) {
    setText(0, FromText1252(word));
    setText(1, FromText1252(numot));
    setData(0, kBytesRole, QByteArray(word.data(), static_cast<qsizetype>(word.size())));
  }
  const std::string& caption() const { return caption_; }
  bool operator<(const QTreeWidgetItem& other) const override {
    if (const auto* item = dynamic_cast<const ResultItem*>(&other)) return key_ < item->key_;
    return CompareCaptions(caption_, CaptionOf(&other)) < 0;
  }

 private:
  std::string caption_;
  std::string key_;  // CaptionSortKey(caption_)
};

// The time between two paints of the lists during a search: one frame.
constexpr qint64 kFrameMilliseconds = 16;

// Process-wide on purpose: the guard filters the application's events, and
// one search at a time runs on the one event loop.
SearchInputGuard*& CurrentGuard() {
  static SearchInputGuard* guard = nullptr;
  return guard;
}

bool IsHeldInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The name of a list's batch among its children.
const QString kBatchName = QStringLiteral("ResultBatch");

QTreeWidget* ListOf(const ResultTargets& targets) {
  return targets.SearchMode == kSearchRuviZoru ? targets.LstViewRuviZoru : targets.LstViewAnagrammes;
}

}  // namespace

// The words found for one list and not listed yet, and the captions of the
// list and of those words, so that a duplicate is known at once. A child of
// its list; the list's clearing drops the words waiting.
class ResultBatch : public QObject {
 public:
  static ResultBatch& Of(QTreeWidget* list) {
    if (auto* batch = list->findChild<QObject*>(kBatchName, Qt::FindDirectChildrenOnly)) {
      return *static_cast<ResultBatch*>(batch);
    }
    return *new ResultBatch(list);
  }
  ~ResultBatch() override { qDeleteAll(waiting_); }

  // False when word is listed or waiting already.
  bool Add(std::string_view word, std::string_view numot) {
    // Lines removed or added past the batch: its captions are learnt again.
    if (list_->topLevelItemCount() != listed_) Relearn();
    if (!captions_.emplace(word).second) return false;
    waiting_.push_back(new ResultItem(word, numot));
    return true;
  }
  // The lines of the list once the words waiting are listed.
  int lines() const { return listed_ + static_cast<int>(waiting_.size()); }
  // Where the count is shown at each flush; none for a game's list.
  void ShowCountIn(QLabel* label) { count_ = label; }

  // Lists the words waiting: one goes to its sorted place; several are added
  // together with the sorting off, then sorted once.
  void Flush() {
    if (waiting_.size() == 1) {
      list_->addTopLevelItem(waiting_.front());
    } else if (!waiting_.empty()) {
      const bool sorted = list_->isSortingEnabled();
      list_->setSortingEnabled(false);
      list_->addTopLevelItems(waiting_);
      list_->setSortingEnabled(sorted);
    }
    waiting_.clear();
    listed_ = list_->topLevelItemCount();
    if (count_) count_->setText(QStringLiteral("(%1)").arg(listed_));
  }

 private:
  explicit ResultBatch(QTreeWidget* list) : QObject(list), list_(list) {
    setObjectName(kBatchName);
    connect(list->model(), &QAbstractItemModel::modelReset, this, [this] {
      qDeleteAll(waiting_);
      waiting_.clear();
      listed_ = -1;
    });
  }
  void Relearn() {
    captions_.clear();
    listed_ = list_->topLevelItemCount();
    for (int i = 0; i < listed_; ++i) captions_.insert(CaptionOf(list_->topLevelItem(i)));
  }

  QTreeWidget* list_;
  QPointer<QLabel> count_;
  QList<QTreeWidgetItem*> waiting_;  // owned until listed
  int listed_ = 0;                   // the list's lines at the last flush; -1 once cleared
  std::unordered_set<std::string> captions_;
};

QTreeWidget* MakeResultListView(QWidget* parent, const QString& objectName) {
  auto* view = new QTreeWidget(parent);
  view->setObjectName(objectName);
  view->setColumnCount(2);
  view->setHeaderLabels({QStringLiteral("Mot"), QStringLiteral("Numot")});
  view->setHeaderHidden(true);
  view->setColumnHidden(1, true);
  view->setRootIsDecorated(false);
  view->setSortingEnabled(true);
  view->sortByColumn(0, Qt::AscendingOrder);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  return view;
}

std::string CaptionOf(const QTreeWidgetItem* item) {
  const QByteArray bytes = item->data(0, kBytesRole).toByteArray();
  return bytes.isNull() ? ToText1252(item->text(0)) : std::string(bytes.constData(), size_t(bytes.size()));
}

std::string NumotOf(const QTreeWidgetItem* item) { return ToText1252(item->text(1)); }

SearchAnswer AddResultWord(ResultTargets& targets, std::string_view word, std::string_view numot) {
  SearchInputGuard* guard = SearchInputGuard::Current();
  if (guard && guard->stopAsked()) return SearchAnswer::Stop;
  ResultBatch& batch = ResultBatch::Of(ListOf(targets));
  if (!batch.Add(word, numot)) return SearchAnswer::Continue;
  batch.ShowCountIn(targets.SearchMode >= 0 ? targets.LblAnagrammesMotsTrouves : nullptr);
  const bool full = batch.lines() >= kMaxResultLines;
  if (!guard) {
    batch.Flush();
    if (targets.PnlAnagrammes && targets.PnlAnagrammes->isVisible()) targets.PnlAnagrammes->repaint();
  } else {
    guard->Hold(&batch);
    if (guard->WordFound()) {
      guard->ProcessEvents();
      if (guard->stopAsked()) return SearchAnswer::Stop;
    }
    if (full) batch.Flush();
  }
  return full ? SearchAnswer::Stop : SearchAnswer::Continue;
}

void FlushResultWords(ResultTargets& targets) {
  ResultBatch& batch = ResultBatch::Of(ListOf(targets));
  batch.ShowCountIn(targets.SearchMode >= 0 ? targets.LblAnagrammesMotsTrouves : nullptr);
  batch.Flush();
}

SearchInputGuard::SearchInputGuard(QWidget* watchedPanel) : panel_(watchedPanel), previous_(CurrentGuard()) {
  CurrentGuard() = this;
  qApp->installEventFilter(this);
  frame_.start();
}

bool SearchInputGuard::WordFound() {
  ++wordsSinceLook_;
  return !look_.isValid() || wordsSinceLook_ >= kWordsBetweenLooks || look_.hasExpired(kFrameMilliseconds);
}

void SearchInputGuard::Hold(ResultBatch* batch) {
  if (std::find(batches_.begin(), batches_.end(), batch) == batches_.end()) batches_.emplace_back(batch);
}

void SearchInputGuard::FlushBatches() {
  for (const QPointer<ResultBatch>& batch : batches_) {
    if (batch) batch->Flush();
  }
}

void SearchInputGuard::ProcessEvents() {
  look_.start();
  wordsSinceLook_ = 0;
  FlushBatches();
  painting_ = frame_.hasExpired(kFrameMilliseconds);
  if (painting_) {
    frame_.restart();
    ReleasePaints();
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  painting_ = false;
}

void SearchInputGuard::ReleasePaints() {
  for (const QPointer<QObject>& window : heldPaints_) {
    if (window) QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
  heldPaints_.clear();
}

SearchInputGuard::~SearchInputGuard() {
  qApp->removeEventFilter(this);
  CurrentGuard() = previous_;
  FlushBatches();
  ReleasePaints();
  // Replay after the handler that ran the search has returned. A held close
  // request is made again as a close, so that the window really closes.
  for (auto& [receiver, event] : held_) {
    if (!receiver) continue;
    if (event->type() == QEvent::Close) {
      QMetaObject::invokeMethod(static_cast<QWidget*>(receiver.data()), &QWidget::close, Qt::QueuedConnection);
    } else {
      QCoreApplication::postEvent(receiver, event.release());
    }
  }
}

SearchInputGuard* SearchInputGuard::Current() { return CurrentGuard(); }

bool SearchInputGuard::eventFilter(QObject* receiver, QEvent* event) {
  if (receiver->isWidgetType() && event->type() == QEvent::UpdateRequest && !painting_) {
    // A window's paint between two frames: made at the next frame. The window
    // asks for no other paint until this one is made, and its dirty regions
    // add up meanwhile.
    if (std::find(heldPaints_.begin(), heldPaints_.end(), receiver) == heldPaints_.end()) {
      heldPaints_.emplace_back(receiver);
    }
    return true;
  }
  if (!receiver->isWidgetType() || !IsHeldInput(event->type())) return false;
  if (AsksToStop(receiver, event)) stopAsked_ = true;
  held_.emplace_back(QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone()));
  event->ignore();  // a close request held back must not close the window now
  return true;
}

bool SearchInputGuard::AsksToStop(QObject* receiver, QEvent* event) const {
  if (event->type() == QEvent::KeyPress) return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  return event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
         panel_ && static_cast<QWidget*>(receiver)->window() == panel_->window();
}

}  // namespace wl
