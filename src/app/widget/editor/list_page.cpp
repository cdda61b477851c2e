/*
 * Builds the shared frame of the table list pages and runs their confirmed copies and deletes. The
 * constructor makes the heading and the filter card, addFilterInput fills that card, and
 * finishLayout adds the buttons and the table card; connectActions and the state setters use
 * widgets that finishLayout makes, so they come after it. State enters through showState, and
 * showError decides whether the kept error text is on the line or held back because a dialog tells
 * it. A menu action passes through confirmWrite to a toast or to reportWriteFailure, sharing
 * writing_, telling_ and toldSaid_ with showError.
 */
#include "widget/editor/list_page.hpp"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "di/service_locator.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "router/router_facade.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_context_menu.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/save_failure_banner.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_inline_notice.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_theme.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {
namespace {

// Layout numbers of every list page.
constexpr int kPagePadding = 16;
constexpr int kGap = 16;
constexpr int kCardPadding = 16;
constexpr int kButtonGap = 8;

// The selector names the one frame, so frames and labels inside the card do not inherit its border
// and background.
QFrame* card(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border:1px solid %3;border-radius:8px;}")
                           .arg(QString::fromLatin1(name), theme::css(theme::surface()), theme::css(theme::border())));
  return frame;
}

QPushButton* button(QWidget* parent, const QString& text, theme::ButtonStyle style, bool small) {
  auto* b = new QPushButton(text, parent);
  b->setStyleSheet(theme::buttonStyle(style, small));
  b->setCursor(Qt::PointingHandCursor);
  // Inside a dialog, Enter would otherwise press an auto-default button.
  b->setAutoDefault(false);
  return b;
}

std::optional<char32_t> glyph(const char* name) { return ZelkIcons::codePointOf(QString::fromLatin1(name)); }

// Reloads a list page's current page each time the application shows it again
// (back from a detail page, whose saves may have changed its rows); the first
// show was loaded when the page was built, and a window restored from the task
// bar shows the same rows.
class ReloadWhenShownAgain final : public QObject {
 public:
  // The page is the parent and deletes this filter with itself, so the reload function may capture
  // the page.
  ReloadWhenShownAgain(QWidget* page, std::function<void()> reload) : QObject(page), reload_(std::move(reload)) {
    page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt marks a Show event as spontaneous when it comes from the window system and not from the
    // application.
    if (watched == parent() && event->type() == QEvent::Show && !event->spontaneous()) {
      if (shownBefore_) reload_();
      shownBefore_ = true;
    }
    // False hands the event on, so the page still handles its own Show.
    return false;
  }

 private:
  std::function<void()> reload_;
  bool shownBefore_ = false;
};

}  // namespace

// The optional is tested, not the number: a key of 0 still opens as a record key, and only an
// empty optional gives the invalid QVariant of a new record. The facade is looked up at each call,
// so it need not be registered when the function is made.
std::function<void(std::optional<std::int64_t>)> openDetailRoute(RouterMenu menu, RouteName detail) {
  return [menu, detail](std::optional<std::int64_t> key) {
    ServiceLocator::instance().get<RouterFacade>().navigateToDetail(
        menu, Route::detail(detail, key ? QVariant::fromValue<qint64>(*key) : QVariant()));
  };
}

ListWriteTexts ListWriteTexts::copy() {
  return {.title = QStringLiteral("确认复制"),
          .message = QStringLiteral("确定要复制这条记录吗？"),
          .confirmLabel = QStringLiteral("复制"),
          .destructive = false,
          .success = QStringLiteral("复制成功"),
          .failurePrefix = QStringLiteral("复制失败：")};
}

// The success text is what confirmWrite falls back on when its caller gives no successText.
ListWriteTexts ListWriteTexts::destroy() {
  return {.title = QStringLiteral("确认删除"),
          .message = QStringLiteral("确定要删除这条记录吗？此操作不可撤销。"),
          .confirmLabel = QStringLiteral("删除"),
          .destructive = true,
          .success = QStringLiteral("删除成功"),
          .failurePrefix = QStringLiteral("删除失败：")};
}

ListPageBase::ListPageBase(const QString& heading, QWidget* parent) : QWidget(parent) {
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(kPagePadding, kPagePadding, kPagePadding, kPagePadding);
  column_->setSpacing(kGap);
  column_->addWidget(new ZelkHeader(heading, this));

  filterCard_ = card(this, "listFilterCard");
  filterRow_ = new QHBoxLayout(filterCard_);
  filterRow_->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  filterRow_->setSpacing(kGap);
  column_->addWidget(filterCard_);
}

// The number of inputs sets the width of the buttons in finishLayout, and an input added after
// that would land to the right of them.
void ListPageBase::addFilterInput(StringFieldController& controller, const QString& placeholder) {
  auto* input = new ZelkStringInput(controller, placeholder, false, filterCard_);
  filterInputs_.push_back(input);
  filterRow_->addWidget(input, 1);
}

void ListPageBase::finishLayout(ZelkDataTableBase* table) {
  // Each input takes a quarter of the row; the buttons the rest (one share at least).
  auto* buttons = new QWidget(filterCard_);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->setSpacing(kButtonGap);
  searchButton_ = button(buttons, QStringLiteral("查询"), theme::ButtonStyle::primary, true);
  resetButton_ = button(buttons, QStringLiteral("重置"), theme::ButtonStyle::ghost, true);
  buttonRow->addWidget(searchButton_);
  buttonRow->addWidget(resetButton_);
  buttonRow->addStretch();
  // Two inputs leave the buttons a stretch of 2, four leave max(1, 0) = 1. The cast to int
  // matters: with five inputs an unsigned 4 - 5 would wrap to a huge stretch instead of giving -1
  // and then 1.
  filterRow_->addWidget(buttons, std::max(1, 4 - int(filterInputs_.size())));

  auto* tableCard = card(this, "listTableCard");
  auto* tableColumn = new QVBoxLayout(tableCard);
  tableColumn->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  tableColumn->setSpacing(kGap);
  noticeLine_ = new ZelkInlineNotice(tableCard);
  tableColumn->addWidget(noticeLine_);
  // The error line sits in the toolbar, whose height never changes: a message
  // that comes or goes never moves the rows under the pointer.
  auto* toolbarRow = new QWidget(tableCard);
  auto* toolbar = new QHBoxLayout(toolbarRow);
  toolbar->setContentsMargins(0, 0, 0, 0);
  toolbar->setSpacing(kGap);
  addButton_ = button(toolbarRow, QStringLiteral("新增"), theme::ButtonStyle::primary, false);
  // Without a glyph of that name the button keeps its text alone.
  if (auto plus = glyph("plus")) addButton_->setIcon(ZelkIcons::icon(*plus, 16, theme::primaryForeground()));
  toolbar->addWidget(addButton_);
  errorLine_ = new ZelkInlineError(std::nullopt, toolbarRow);
  errorLine_->setObjectName(QStringLiteral("listErrorLine"));
  errorLine_->setOneLine();
  toolbar->addWidget(errorLine_, 1);
  toolbar->addStretch();
  pagination_ = new ZelkPagination(toolbarRow);
  toolbar->addWidget(pagination_);
  // Polishing applies the style sheet first, so that the size hint is measured with the final
  // font. The sample character stands in for a message during the measurement and is cleared right
  // after it.
  errorLine_->ensurePolished();
  errorLine_->setText(QStringLiteral("错"));
  const int lineHeight = errorLine_->sizeHint().height();
  errorLine_->setMessage(std::nullopt);
  addButton_->ensurePolished();
  pagination_->ensurePolished();
  // The taller of the two wins: a toolbar hint of 36 and a line of 20 fix the row at 36. The
  // buttons and the pager must be in the layout and polished by now, or their heights would be
  // missed.
  toolbarRow->setFixedHeight(std::max(toolbar->sizeHint().height(), lineHeight));
  tableColumn->addWidget(toolbarRow);
  table->setParent(tableCard);
  tableColumn->addWidget(table, 1);
  // The table card alone has a stretch, so it takes the spare height of the page.
  column_->addWidget(tableCard, 1);
}

void ListPageBase::connectActions(std::function<void()> search, std::function<void()> reset,
                                  std::function<void()> add, std::function<void(int)> paginate) {
  connect(searchButton_, &QPushButton::clicked, this, [search = std::move(search)] { search(); });
  connect(resetButton_, &QPushButton::clicked, this, [reset = std::move(reset)] { reset(); });
  connect(addButton_, &QPushButton::clicked, this, [add = std::move(add)] { add(); });
  // This copies paginate, so it must stay ahead of the move into the pager below. The page number
  // is read at each reload, not now.
  new ReloadWhenShownAgain(this, [this, paginate] { paginate(pagination_->page()); });
  pagination_->setOnChange(std::move(paginate));
}

void ListPageBase::showNotice(const std::optional<QString>& note) { noticeLine_->setMessage(note); }

// Both conditions are stored and combined here and in setClientTableAbsent, so the calls may come
// in either order: offering the button again while the table is absent leaves it disabled.
void ListPageBase::setAddOffered(bool offered) {
  addOffered_ = offered;
  addButton_->setEnabled(addOffered_ && !clientTableAbsent_);
}

void ListPageBase::setClientTableAbsent(bool absent) {
  clientTableAbsent_ = absent;
  addButton_->setEnabled(addOffered_ && !clientTableAbsent_);
}

// The error is stored first because showError reads it from the field. The total is clamped before
// it is narrowed: -1 becomes 0, and 3000000000 becomes 2147483647 instead of overflowing the int.
void ListPageBase::showState(const std::optional<QString>& error, int page, std::int64_t total) {
  error_ = error;
  showError();
  pagination_->setState(page, kPageSize, static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX)));
}

// The line is not owned. Without one, showError goes by running writes and open messages only.
void ListPageBase::showsLine(WriteLine* line) {
  line_ = line;
  shownLine_ = std::make_unique<ShownLine>(line);
}

// A write's outcome is told by its message: while the write runs and once its
// message has said it, the line does not say it too (it shows what the view
// model says next). While the message of a write of unknown outcome is open,
// the decision takes the place of "…正在确认…" there.
void ListPageBase::showError() {
  const bool telling = telling_ && !telling_->isClosed();
  // The decision arrived while the dialog was open, so the dialog is rewritten with it. Clearing
  // telling_ makes this happen once, and toldSaid_ keeps the same text off the line.
  if (telling && line_ && line_->decision()) {
    DialogUtil::retell(telling_, error_.value_or(QString()));
    toldSaid_ = line_->said();
    telling_.clear();
  }
  // With toldSaid_ at 5 the line stays quiet while said() gives 5, and speaks again at any other
  // value. An empty toldSaid_ matches no value.
  const bool told = line_ && toldSaid_ == line_->said();
  const bool quiet = writing_ > 0 || (telling_ && !telling_->isClosed()) || told;
  errorLine_->setMessage(quiet ? std::nullopt : error_);
}

// Called once writing_ has been lowered for this write. Each path ends in showError, so the line
// is brought up to date whether or not the dialog takes over the telling.
void ListPageBase::reportWriteFailure(const QString& text, const std::exception_ptr& failure,
                                      std::optional<std::uint64_t> saidBefore) {
  QPointer<ZelkDialog> shown;
  QFuture<void> closed = DialogUtil::instance().error(text, &shown);
  // What the write put on the line is in the message (a write refused before
  // it began, as while another runs, put nothing there).
  if (line_ && line_->said() != saidBefore) toldSaid_ = line_->said();
  if (!isWriteOutcomeUnknown(failure) || !shown || !line_) return showError();
  if (!line_->looking()) {
    // Decided already, before the page heard of the write's end.
    if (line_->decision()) DialogUtil::retell(shown, error_.value_or(QString()));
    return showError();
  }
  // Set before showError, which stays quiet only if it finds the dialog here.
  telling_ = shown;
  showError();
  // Gone undecided: the line tells it from now on.
  closed.then(this, [this, shown] {
    // A later failure may have put another dialog in telling_, and closing this one must not end
    // that one's telling.
    if (telling_ == shown) {
      telling_.clear();
      toldSaid_.reset();
    }
    showError();
  });
}

// The busy flag is taken as it is when the menu opens. An empty copy function leaves its entry
// out, while destroy is not checked and must be given.
QMenu* ListPageBase::openRowMenu(const QPointF& globalPosition, bool busy, RowActions actions) {
  auto copy = std::move(actions.copy);
  auto destroy = std::move(actions.destroy);
  std::vector<ZelkContextMenuItem> items{{QStringLiteral("编辑"), glyph("pencil"), true, std::move(actions.edit)}};
  if (copy) {
    items.push_back(
        {QStringLiteral("复制"), glyph("copy"), !busy,
         [this, copy, copiedText = std::move(actions.copiedText)] {
           confirmWrite(ListWriteTexts::copy(), copy, copiedText);
         }});
  }
  items.push_back({QStringLiteral("删除"), glyph("trash2"), !busy,
                   [this, destroy, deletedText = std::move(actions.deletedText)] {
                     confirmWrite(ListWriteTexts::destroy(), destroy, deletedText);
                   }});
  return showZelkContextMenu(this, items, globalPosition.toPoint());
}

void ListPageBase::confirmWrite(const ListWriteTexts& texts, std::function<QFuture<void>()> write,
                                std::function<QString()> successText) {
  DialogUtil::instance()
      .confirm(texts.confirmLabel, texts.message, texts.title, texts.destructive)
      .then(QCoreApplication::instance(),
            guardedBy(this, [this, texts, write = std::move(write), successText = std::move(successText)](bool confirmed) {
              if (!confirmed) return;
              // Read before write() is called, since the write may put its own text on the line; a
              // later reading would make that text look like an old one to reportWriteFailure.
              const std::optional<std::uint64_t> saidBefore =
                  line_ ? std::optional<std::uint64_t>(line_->said()) : std::nullopt;
              // Counted before the start too, so the line is already quiet when the write first
              // speaks.
              ++writing_;
              showError();
              // The continuation takes the future itself, so it also runs after a failure; one
              // without that parameter would be skipped when an exception is stored.
              write().then(QCoreApplication::instance(),
                           guardedBy(this, [this, texts, successText, saidBefore](QFuture<void> done) {
                             // Lowered before either ending, because both call showError, which
                             // holds the line back while the count is above zero.
                             --writing_;
                             try {
                               // The future has finished, so this does not block; it rethrows the
                               // stored exception.
                               done.waitForFinished();
                             } catch (...) {
                               const std::exception_ptr failure = std::current_exception();
                               reportWriteFailure(kit::failureText(texts.failurePrefix, failure), failure,
                                                  saidBefore);
                               return;
                             }
                             showError();
                             // The text is asked for only now, because it can depend on the
                             // result, such as the key of the new copy.
                             DialogUtil::instance().success(successText ? successText() : texts.success);
                           }));
            }));
}

}  // namespace zelk
