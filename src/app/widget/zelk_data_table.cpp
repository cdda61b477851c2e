/*
 * Shows rows in a QTableView through a thin model and one painting delegate, both of which ask
 * ZelkDataTableBase for a cell when they need it. Changes of data or loading state go through
 * refresh, which resets the model and calls relayout to choose rows or state line, heights and
 * column widths. Mouse input reaches an event filter on the viewport, which turns it into checkbox
 * toggles and row taps. attached_ is true only from the first refresh until teardown, because
 * counts and cells come from virtual methods of the derived class.
 */
#include "widget/zelk_data_table.hpp"

#include "widget/zelk_spinner.hpp"
#include "widget/zelk_theme.hpp"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

constexpr int kCellPadding = 12;
constexpr int kCheckboxSize = 16;

// Painting and hit testing share this rect, so the click area follows the drawn box. In a 48 px
// cell with its top at 0, center().y() is 23 and the box starts at 23 - 8 + 1 = 16, leaving 16 px
// above and below.
QRect checkboxRect(const QRect& cell) {
  return QRect(cell.left() + kCellPadding, cell.center().y() - kCheckboxSize / 2 + 1, kCheckboxSize,
               kCheckboxSize);
}

}  // namespace

// Holds no data of its own: counts and texts come from the table. While rows are hidden it still
// reports its columns, so the header stays.
class ZelkTableModel final : public QAbstractTableModel {
 public:
  explicit ZelkTableModel(ZelkDataTableBase* table) : QAbstractTableModel(table), table_(table) {}

  // The view learns of the change only through a following reset().
  void setRowsVisible(bool visible) { rowsVisible_ = visible; }
  void reset() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    // attached() is tested before dataRowCount(), which is pure virtual in the base and must not
    // be reached while the derived part does not exist. A valid parent has no children in a flat
    // table.
    return parent.isValid() || !rowsVisible_ || !table_->attached() ? 0 : table_->dataRowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() || !table_->attached() ? 0 : table_->columnCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
      return table_->cellAt(index.row(), index.column()).text;
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < table_->columnCount()) {
      return table_->headerLabel(section);
    }
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

 private:
  ZelkDataTableBase* table_;
  bool rowsVisible_ = true;
};

namespace {

// Draws a cell from its ZelkTableCell, fetched anew for each paint and tooltip. The column's
// builder runs each time, so a slow builder slows scrolling.
class ZelkTableDelegate final : public QStyledItemDelegate {
 public:
  ZelkTableDelegate(ZelkDataTableBase* table, QObject* parent) : QStyledItemDelegate(parent), table_(table) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    p->save();
    if (table_->isHighlighted(index.row())) {
      // A highlighted row replaces the usual hover tint and divider.
      p->fillRect(r, theme::accent());
    } else {
      if (index.row() == table_->hoveredRow()) {
        p->fillRect(r, theme::withOpacity(theme::muted(), 0.5));
      }
      p->setPen(theme::border());
      p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    const ZelkTableCell cell = table_->cellAt(index.row(), index.column());
    QRect content = contentRect(cell, r);
    // cell.checked tells whether there is a checkbox at all, *cell.checked whether it is ticked.
    if (cell.checked) {
      const QRect box = checkboxRect(r);
      p->setRenderHint(QPainter::Antialiasing);
      if (*cell.checked) {
        p->setPen(Qt::NoPen);
        p->setBrush(theme::primary());
        p->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        QPen tick(theme::primaryForeground(), 2);
        tick.setCapStyle(Qt::RoundCap);
        p->setPen(tick);
        const QPointF a(box.left() + 4, box.center().y() + 0.5);
        const QPointF b(box.left() + 7, box.bottom() - 4);
        const QPointF c(box.right() - 3.5, box.top() + 4.5);
        p->drawPolyline(QList<QPointF>{a, b, c});
      } else {
        p->setPen(QPen(theme::primary(), 1));
        p->setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1 px outline on pixel centres, which keeps it sharp and
        // inside the box.
        p->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
      }
    }
    // A painter takes the place of the text; the text then still serves the tooltip and the
    // model's display role.
    if (cell.paint) {
      cell.paint(p, content);
    } else if (!cell.text.isEmpty()) {
      p->setFont(option.font);
      p->setPen(cell.color.isValid() ? cell.color : theme::onSurface());
      if (cell.elide) {
        const QString shown = option.fontMetrics.elidedText(cell.text, Qt::ElideRight, content.width());
        p->drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
      } else {
        p->drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cell.text);
      }
    }
    p->restore();
  }

  // The width stays 0 because applyColumnWidths sets the columns, not their contents.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(0, ZelkDataTableBase::kRowHeight);
  }

  // A one-line text the cell cuts shows whole in its tooltip; one that fits needs none.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (!event || event->type() != QEvent::ToolTip || !index.isValid()) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const ZelkTableCell cell = table_->cellAt(index.row(), index.column());
    // A 120 px column without checkbox has 120 - 24 = 96 px of room; a textIndent of 20 leaves 76.
    const int room = contentRect(cell, option.rect).width() - cell.textIndent;
    if (cell.elide && !cell.text.isEmpty() && option.fontMetrics.horizontalAdvance(cell.text) > room) {
      QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    } else {
      // Takes down a tooltip left from a neighbouring cell.
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }

 private:
  // The cell's rect less its padding and checkbox: where its text or drawing goes.
  static QRect contentRect(const ZelkTableCell& cell, const QRect& r) {
    QRect content = r.adjusted(kCellPadding, 0, -kCellPadding, 0);
    // With the cell's left edge at 0 the box covers 12 to 27, so the content starts at 35.
    if (cell.checked) content.setLeft(checkboxRect(r).right() + 8);
    return content;
  }

  ZelkDataTableBase* table_;
};

}  // namespace

// Builds the widgets without asking for data: attached_ is still false, so the model given to the
// view reports no rows or columns and no pure virtual method is called before the derived
// constructor has run.
ZelkDataTableBase::ZelkDataTableBase(QWidget* parent) : QWidget(parent) {
  // Only differences between readings matter, so one timer, started at the first call, serves all
  // tables that keep the default clock.
  clock_ = [] {
    static QElapsedTimer timer = [] {
      QElapsedTimer t;
      t.start();
      return t;
    }();
    return timer.elapsed();
  };

  model_ = new ZelkTableModel(this);
  view_ = new QTableView(this);
  view_->setModel(model_);
  view_->setItemDelegate(new ZelkTableDelegate(this, view_));
  // The view selects nothing itself; the highlight comes from isHighlighted through the delegate.
  view_->setSelectionMode(QAbstractItemView::NoSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setShowGrid(false);
  view_->setWordWrap(false);
  view_->setFrameShape(QFrame::NoFrame);
  // Without tracking, moves would arrive only while a button is held, and the hover tint depends
  // on them.
  view_->setMouseTracking(true);
  view_->viewport()->setAttribute(Qt::WA_Hover);
  view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  view_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  QHeaderView* header = view_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  // The style's own minimum could otherwise widen narrow columns.
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(false);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setFixedHeight(kRowHeight);
  // The header's left padding equals kCellPadding, so labels line up with the cell texts.
  view_->setStyleSheet(QStringLiteral("QTableView{background:%1;border:none;}"
                                      "QHeaderView::section{background:%1;color:%2;border:none;"
                                      "border-bottom:1px solid %3;padding-left:%4px;font-weight:500;}")
                           .arg(theme::css(theme::surface()), theme::css(theme::mutedForeground()),
                                theme::css(theme::border()))
                           .arg(kCellPadding) +
                       theme::scrollBarStyle());
  // Mouse events go to the viewport, not to the view, so the filter sits there.
  view_->viewport()->installEventFilter(this);

  stateLine_ = new QWidget(this);
  stateLine_->setFixedHeight(kRowHeight);
  auto* stateLayout = new QHBoxLayout(stateLine_);
  stateLayout->setContentsMargins(0, 0, 0, 0);
  emptyLabel_ = new QLabel(QStringLiteral("暂无数据"), stateLine_);
  emptyLabel_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
  spinner_ = new ZelkSpinner(20, 2, stateLine_);
  stateLayout->addStretch();
  stateLayout->addWidget(emptyLabel_);
  stateLayout->addWidget(spinner_);
  stateLayout->addStretch();

  // relayout addresses these items by index: 0 is the view, 1 the state line, 2 the trailing
  // stretch. Keep the order.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 1);
  layout->addWidget(stateLine_);
  layout->addStretch(0);
}

// The derived part is already gone here. ZelkDataTable calls teardown in its own destructor, which
// makes this call a no-op.
ZelkDataTableBase::~ZelkDataTableBase() { teardown(); }

// The order matters: attached_ goes false first, so a dying view gets zero counts; view_ is nulled
// before the delete, so calls arriving meanwhile return early; the model goes after the view that
// reads it.
void ZelkDataTableBase::teardown() {
  if (!view_) return;
  attached_ = false;
  view_->viewport()->removeEventFilter(this);
  QTableView* view = view_;
  view_ = nullptr;
  delete view;
  delete model_;
  model_ = nullptr;
}

void ZelkDataTableBase::setLoading(bool loading) {
  if (loading_ == loading) return;
  loading_ = loading;
  refresh();
}

// The rows stay the same, so a new layout is enough and the model needs no reset.
void ZelkDataTableBase::setShrinkWrap(bool shrinkWrap) {
  shrinkWrap_ = shrinkWrap;
  relayout();
}

// The first key is only stored. Keys 1, 1, 2 in turn scroll to the top once, at the 2.
void ZelkDataTableBase::setResetKey(const QVariant& key) {
  if (view_ && resetKey_ && *resetKey_ != key) view_->verticalScrollBar()->setValue(0);
  resetKey_ = key;
}

// Exactly one of rows, empty text and spinner applies at a time. Loading hides rows that are
// already there.
bool ZelkDataTableBase::showsRows() const { return attached_ && dataRowCount() > 0 && !loading_; }
bool ZelkDataTableBase::showsEmptyText() const { return !showsRows() && !loading_; }
bool ZelkDataTableBase::showsSpinner() const { return !showsRows() && loading_; }

// Every setter that changes rows, columns or highlight ends here. attached_ must be set before
// showsRows() is asked, or the first data would stay hidden.
void ZelkDataTableBase::refresh() {
  if (!view_) return;
  attached_ = true;
  // The double-tap window belongs to the rows it was opened on.
  if (lastTappedIndex_ && *lastTappedIndex_ >= dataRowCount()) lastTappedIndex_.reset();
  // Another row may now lie under the pointer, so the tint waits for the next mouse move.
  hoveredRow_ = -1;
  // Must precede the reset, during which the view reads the row count again.
  model_->setRowsVisible(showsRows());
  model_->reset();
  relayout();
}

void ZelkDataTableBase::relayout() {
  if (!view_) return;
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  const bool rows = showsRows();
  stateLine_->setVisible(!rows);
  emptyLabel_->setVisible(showsEmptyText());
  spinner_->setVisible(showsSpinner());
  // Without rows the view shrinks to its header, the state line sits right below it, and the
  // trailing stretch takes the remaining height.
  if (!rows) {
    view_->setFixedHeight(kRowHeight);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->setStretch(0, 0);
    layout->setStretch(2, 1);
  } else if (shrinkWrap_) {
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The extra row is the header: 5 rows give 6 * 48 = 288 px.
    view_->setFixedHeight((dataRowCount() + 1) * kRowHeight);
    layout->setStretch(0, 0);
    layout->setStretch(2, 1);
  } else {
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Undoes setFixedHeight from the other branches, which pins both minimum and maximum.
    view_->setMinimumHeight(kRowHeight);
    view_->setMaximumHeight(QWIDGETSIZE_MAX);
    layout->setStretch(0, 1);
    layout->setStretch(2, 0);
  }
  // Comes last because the scroll bar policy set above can change the viewport's width.
  applyColumnWidths();
}

std::vector<double> ZelkDataTableBase::columnWidths(const std::vector<std::optional<double>>& widths,
                                                    const std::vector<double>& flexes, double available) {
  double fixed = 0;
  double weights = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (widths[i]) {
      fixed += *widths[i];
    } else {
      weights += i < flexes.size() ? flexes[i] : 1.0;
    }
  }
  // Widths {80, none, none} with flexes {0, 1, 3} in 480 px leave 400, giving 80, 100 and 300. In
  // 150 px the floor of 120 applies, giving 80, 30 and 90, wider than the view, which then scrolls
  // sideways.
  const double free = std::max(120.0, available - fixed);
  std::vector<double> out;
  // Only fixed columns and room to spare: they grow alike and fill the width,
  // rather than leave a bare strip beside the table.
  const bool allFixed = std::all_of(widths.begin(), widths.end(), [](const auto& w) { return w.has_value(); });
  // Fixed widths 100 and 300 in 800 px become 200 and 600. In a narrower view they keep their
  // size.
  if (allFixed && fixed > 0 && available > fixed) {
    for (const auto& width : widths) out.push_back(*width * available / fixed);
    return out;
  }
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (widths[i]) {
      out.push_back(*widths[i]);
    } else {
      const double flex = i < flexes.size() ? flexes[i] : 1.0;
      // With a weight sum of 0 the division is avoided and each flexible column takes the whole of
      // free.
      out.push_back(weights == 0 ? free : free * flex / weights);
    }
  }
  return out;
}

std::vector<double> ZelkDataTableBase::currentColumnWidths() const {
  std::vector<double> out;
  for (int c = 0; c < view_->horizontalHeader()->count(); ++c) out.push_back(view_->columnWidth(c));
  return out;
}

void ZelkDataTableBase::applyColumnWidths() {
  if (!view_ || !attached_) return;
  const double available = view_->viewport()->width();
  const auto widths = columnWidths(columnWidthSpecs(), columnFlexes(), available);
  // Whole pixels, with the rounding spread so the columns fill the width.
  double acc = 0;
  int placed = 0;
  for (std::size_t i = 0; i < widths.size() && int(i) < view_->horizontalHeader()->count(); ++i) {
    acc += widths[i];
    // Rounding the running edge rather than each width keeps errors from adding up: three columns
    // of 33.33 in 100 px have edges 33, 67 and 100, so widths 33, 34 and 33.
    const int edge = static_cast<int>(std::lround(acc));
    view_->setColumnWidth(int(i), edge - placed);
    placed = edge;
  }
}

// The first tap of a pair fires rowTapped at once; the second fires only rowDoubleTapped. Taps on
// one row at 1000 and 1250 ms make a pair; at 1000 and 1300 they are two single taps, since the
// limit itself is excluded.
void ZelkDataTableBase::handleRowTap(int kitRow) {
  const int i = kitRow - 1;
  if (i < 0 || i >= dataRowCount()) return;
  if (hasRowDoubleTap()) {
    const qint64 now = clock_();
    if (lastTappedIndex_ && *lastTappedIndex_ == i && now - lastTapAt_ < kDoubleTapMs) {
      // Forgotten before the callback, so a third quick tap starts a new pair instead of making
      // another double tap.
      lastTappedIndex_.reset();
      rowDoubleTapped(i);
      return;
    }
    lastTappedIndex_ = i;
    lastTapAt_ = now;
  }
  if (hasRowTap()) rowTapped(i);
}

// Only records where the right button went down; handleRowSecondaryTapDown reports it and does
// nothing until a position has been stored.
void ZelkDataTableBase::handlePointerDown(Qt::MouseButtons buttons, const QPointF& globalPosition) {
  if (!hasRowSecondaryTap()) return;
  if (buttons == Qt::RightButton) secondaryPosition_ = globalPosition;
}

void ZelkDataTableBase::handleRowSecondaryTapDown(int kitRow) {
  const int i = kitRow - 1;
  if (i < 0 || i >= dataRowCount()) return;
  if (!secondaryPosition_ || !hasRowSecondaryTap()) return;
  rowSecondaryTapped(i, ZelkTapDetails{*secondaryPosition_, *secondaryPosition_});
}

// A checkbox without onToggled is no hit, so a click on it counts as a row tap. The 6 px margin
// makes the 16 px box a 28 px target.
bool ZelkDataTableBase::checkboxHit(int row, int column, const QPoint& viewportPos) const {
  const ZelkTableCell cell = cellAt(row, column);
  if (!cell.checked || !cell.onToggled) return false;
  const QRect rect = view_->visualRect(model_->index(row, column));
  return checkboxRect(rect).adjusted(-6, -6, 6, 6).contains(viewportPos);
}

bool ZelkDataTableBase::eventFilter(QObject* watched, QEvent* event) {
  if (!view_ || !attached_ || watched != view_->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Resize: applyColumnWidths(); break;
    case QEvent::MouseMove:
    case QEvent::Leave: {
      // The hover tint covers the whole row under the pointer.
      int row = -1;
      // Leave carries no position, so row stays -1 and the tint is removed.
      if (event->type() == QEvent::MouseMove) {
        const QModelIndex index = view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        row = index.isValid() ? index.row() : -1;
      }
      if (row != hoveredRow_) {
        hoveredRow_ = row;
        view_->viewport()->update();
      }
      break;
    }
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press. Treating it as a press lets its
    // release count as a tap, and handleRowTap decides what is a double tap.
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QModelIndex index = view_->indexAt(mouse->position().toPoint());
      if (mouse->button() == Qt::LeftButton) {
        pressedRow_ = index.isValid() ? index.row() : -1;
        pressedOnCheckbox_ = index.isValid() && checkboxHit(index.row(), index.column(), mouse->position().toPoint());
      } else if (mouse->button() == Qt::RightButton) {
        // The position must be stored before the row is reported.
        handlePointerDown(mouse->buttons(), mouse->globalPosition());
        if (index.isValid()) handleRowSecondaryTapDown(index.row() + 1);
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      const QModelIndex index = view_->indexAt(mouse->position().toPoint());
      const int pressed = pressedRow_;
      pressedRow_ = -1;
      // A press dragged to another row, or off the rows, does nothing.
      if (!index.isValid() || index.row() != pressed) break;
      if (pressedOnCheckbox_) {
        // The cell is built again at release, so the toggle inverts the current state rather than
        // the one at the press.
        const ZelkTableCell cell = cellAt(index.row(), index.column());
        if (cell.checked && cell.onToggled) cell.onToggled(!*cell.checked);
      } else {
        handleRowTap(index.row() + 1);
      }
      break;
    }
    default: break;
  }
  // Handled events are watched, not consumed, so the view still gets them.
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelk
