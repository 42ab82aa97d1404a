#include "search/qt/resultlist.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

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

// Whether item's caption is word, compared exactly.
bool HasCaption(const QTreeWidgetItem* item, std::string_view word) {
  if (const auto* result = dynamic_cast<const ResultItem*>(item)) return result->caption() == word;
  return CaptionOf(item) == word;
}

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

}  // namespace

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
  QTreeWidget* list = targets.SearchMode == kSearchRuviZoru ? targets.LstViewRuviZoru : targets.LstViewAnagrammes;
  for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
    if (HasCaption(list->topLevelItem(i), word)) return SearchAnswer::Continue;
  }
  list->addTopLevelItem(new ResultItem(word, numot));
  const int lines = list->topLevelItemCount();
  if (ReportSearchProgress(targets, lines)) return SearchAnswer::Stop;
  return lines >= kMaxResultLines ? SearchAnswer::Stop : SearchAnswer::Continue;
}

bool ReportSearchProgress(ResultTargets& targets, int lines) {
  if (targets.SearchMode >= 0 && targets.LblAnagrammesMotsTrouves) {
    targets.LblAnagrammesMotsTrouves->setText(QStringLiteral("(%1)").arg(lines));
  }
  SearchInputGuard* guard = SearchInputGuard::Current();
  if (!guard) {
    if (targets.PnlAnagrammes && targets.PnlAnagrammes->isVisible()) targets.PnlAnagrammes->repaint();
    return false;
  }
  guard->ProcessEvents();
  return guard->clickWaiting();
}

SearchInputGuard::SearchInputGuard(QWidget* watchedPanel) : panel_(watchedPanel), previous_(CurrentGuard()) {
  CurrentGuard() = this;
  qApp->installEventFilter(this);
  frame_.start();
}

void SearchInputGuard::ProcessEvents() {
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
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      panel_ && (receiver == panel_ || panel_->isAncestorOf(static_cast<QWidget*>(receiver)))) {
    clickWaiting_ = true;
  }
  held_.emplace_back(QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone()));
  event->ignore();  // a close request held back must not close the window now
  return true;
}

}  // namespace wl
