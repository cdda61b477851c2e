#include "widget/zelk_form_section.hpp"

#include "widget/zelk_theme.hpp"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

namespace {

constexpr int kCellGap = 16;

}  // namespace

ZelkFormColumns::ZelkFormColumns(QWidget* owner) : QObject(owner) {}

namespace {

// The shared columns among the direct children of `owner`. The class has no
// meta-object of its own, so it is told by its type, not by findChild.
ZelkFormColumns* ownColumns(QWidget* owner) {
  for (QObject* child : owner->children()) {
    if (auto* columns = dynamic_cast<ZelkFormColumns*>(child)) return columns;
  }
  return nullptr;
}

}  // namespace

ZelkFormColumns* ZelkFormColumns::of(QWidget* owner) {
  if (ZelkFormColumns* existing = ownColumns(owner)) return existing;
  return new ZelkFormColumns(owner);
}

ZelkFormColumns* ZelkFormColumns::around(QWidget* widget) {
  ZelkFormColumns* found = nullptr;
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (ZelkFormColumns* columns = ownColumns(w)) found = columns;
  }
  return found;
}

void ZelkFormColumns::addGrid(QWidget* host, QGridLayout* grid, QObject* member) {
  grids_.push_back({host, grid, member});
  host->installEventFilter(this);
  for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnMinimumWidth(c, width_);
}

void ZelkFormColumns::addCell(QWidget* cell, int span, int spacing, QObject* member) {
  // The column decides the width, not the cell's own wish: equal columns stay equal.
  cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
  cells_.push_back({cell, std::max(1, span), spacing, member});
  refit();
}

void ZelkFormColumns::removeMember(QObject* member) {
  std::erase_if(grids_, [&](const Grid& g) {
    if (g.member != member) return false;
    if (g.host) g.host->removeEventFilter(this);
    return true;
  });
  std::erase_if(cells_, [&](const Cell& c) { return c.member == member; });
}

void ZelkFormColumns::refit() {
  if (fitting_) return;
  std::erase_if(cells_, [](const Cell& c) { return !c.widget; });
  std::erase_if(grids_, [](const Grid& g) { return !g.host; });
  int need = 0;
  for (const Cell& cell : cells_) {
    if (cell.widget->isHidden()) continue;
    const int wanted = std::max(cell.widget->minimumSizeHint().width(), cell.widget->minimumWidth());
    const int gaps = (cell.span - 1) * cell.spacing;
    need = std::max(need, (wanted - gaps + cell.span - 1) / cell.span);
  }
  if (need == width_) return;
  width_ = need;
  apply();
}

void ZelkFormColumns::apply() {
  fitting_ = true;
  for (const Grid& g : grids_) {
    for (int c = 0; c < g.grid->columnCount(); ++c) g.grid->setColumnMinimumWidth(c, width_);
  }
  fitting_ = false;
}

bool ZelkFormColumns::eventFilter(QObject* watched, QEvent* event) {
  // A cell that needs more (or less) room asks its grid for a new layout first.
  if (event->type() == QEvent::LayoutRequest) refit();
  return QObject::eventFilter(watched, event);
}

ZelkFormSection::ZelkFormSection(const QString& title, const QList<QWidget*>& children, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* heading = new QLabel(title, this);
  heading->setContentsMargins(8, 0, 8, 0);
  heading->setFont(theme::textFont(14, 600));
  column->addWidget(heading, 0, Qt::AlignLeft);
  auto* card = new QFrame(this);
  card_ = card;
  card->setObjectName(QStringLiteral("zelkFormCard"));
  card->setStyleSheet(QStringLiteral("QFrame#zelkFormCard{background:%1;border:1px solid %2;border-radius:8px;}")
                          .arg(theme::css(theme::surface()), theme::css(theme::border())));
  rows_ = new QVBoxLayout(card);
  rows_->setContentsMargins(16, 16, 16, 16);
  rows_->setSpacing(8);
  for (QWidget* child : children) addChild(child);
  column->addWidget(card);
}

void ZelkFormSection::addChild(QWidget* child) { rows_->addWidget(child); }

void ZelkFormSection::joinFormColumns() {
  ZelkFormColumns* target = ZelkFormColumns::around(parentWidget());
  if (!target) target = ZelkFormColumns::of(this);
  if (target == columns_) return;
  if (columns_) columns_->removeMember(this);
  columns_ = target;
  for (const auto& [host, grid] : grids_) {
    if (host) target->addGrid(host, grid, this);
  }
  for (const Cell& cell : cells_) {
    if (cell.widget) target->addCell(cell.widget, cell.span, kCellGap, this);
  }
  target->refit();
}

bool ZelkFormSection::event(QEvent* event) {
  // Placed into a form after it was made: its grids follow the form's columns from now on.
  if ((event->type() == QEvent::ParentChange || event->type() == QEvent::Show) && !grids_.empty()) joinFormColumns();
  return QWidget::event(event);
}

QWidget* ZelkFormSection::gridBody(int columns) {
  const bool gridIsLast = grid_ && rows_->count() > 0 && rows_->itemAt(rows_->count() - 1)->widget() == gridHost_;
  if (!gridIsLast) {
    gridHost_ = new QWidget(card_);
    grid_ = new QGridLayout(gridHost_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(kCellGap);
    grid_->setVerticalSpacing(rows_->spacing());
    gridRows_ = 0;
    gridColumns_ = 0;
    rows_->addWidget(gridHost_);
  }
  for (int c = 0; c < columns; ++c) grid_->setColumnStretch(c, 1);
  gridColumns_ = std::max(gridColumns_, columns);
  if (!gridIsLast) {
    grids_.emplace_back(gridHost_, grid_);
    if (columns_) {
      columns_->addGrid(gridHost_, grid_, this);
    } else {
      joinFormColumns();
    }
  } else if (columns_) {
    columns_->refit();
  }
  return gridHost_;
}

void ZelkFormSection::addGridRow(const QList<QWidget*>& items, const QList<int>& spans) {
  int column = 0;
  for (qsizetype i = 0; i < items.size(); ++i) {
    QWidget* item = items[i];
    const int asked = i < spans.size() ? spans[i] : 1;
    const int rest = std::max(1, gridColumns_ - column);
    const int span = asked <= 0 ? rest : std::min(asked, rest);
    grid_->addWidget(item, gridRows_, column, 1, span);
    column += span;
    cells_.push_back({item, span});
    if (columns_) columns_->addCell(item, span, kCellGap, this);
    // A widget made inside a shown one stays hidden until shown itself.
    if (gridHost_->isVisible()) item->show();
  }
  ++gridRows_;
}

}  // namespace zelk
