/*
 * Turns a page number, a page size and a total into tiles, and each tile into a button. setState
 * stores the three values and calls rebuild, which lets buildTiles work out the tiles as plain
 * data and then replaces the buttons in the row. A click goes through change or handleClick to the
 * onChange_ callback. Neither of them touches page_, so the selected page moves only once setState
 * is called with the new number.
 */
#include "widget/zelk_pagination.hpp"

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zelk {

namespace {

constexpr char32_t kChevronLeft = 57454;
constexpr char32_t kChevronRight = 57455;

// One square button of the pager: 32 x 32 inside a margin of 4.
class PaginationTileButton : public QAbstractButton {
 public:
  PaginationTileButton(const PaginationTile& tile, QWidget* parent) : QAbstractButton(parent), tile_(tile) {
    setFixedSize(40, 40);
    setEnabled(!tile.disabled);
    setCursor(tile.disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tile.text);
    if (tile.kind == PaginationTile::Kind::previous) setObjectName(QStringLiteral("paginationPrevious"));
    if (tile.kind == PaginationTile::Kind::next) setObjectName(QStringLiteral("paginationNext"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel outline is centred on its path, so starting at 4.5 with a side of 31 fills
    // pixels 4 to 35 exactly and stays sharp.
    const QRectF box(4.5, 4.5, 31, 31);
    const bool hovered = isEnabled() && underMouse();
    if (hovered) {
      QPainterPath path;
      path.addRoundedRect(box, 4, 4);
      p.fillPath(path, theme::surfaceContainer());
    }
    if (tile_.selected) {
      p.setPen(QPen(theme::primary(), 1));
      p.drawRoundedRect(box, 4, 4);
    }
    QColor color = theme::onSurface();
    if (!isEnabled()) {
      color = theme::withOpacity(theme::onSurface(), 0.38);
    } else if (tile_.selected || hovered) {
      color = theme::primary();
    }
    p.setPen(color);
    const bool arrow = tile_.kind == PaginationTile::Kind::previous || tile_.kind == PaginationTile::Kind::next;
    if (arrow) {
      const char32_t glyph = tile_.kind == PaginationTile::Kind::previous ? kChevronLeft : kChevronRight;
      p.setFont(ZelkIcons::available() ? ZelkIcons::font(16) : theme::textFont(16));
      p.drawText(box, Qt::AlignCenter, ZelkIcons::glyphText(glyph));
    } else {
      QFont font;
      font.setPixelSize(12);
      font.setBold(true);
      p.setFont(font);
      p.drawText(box, Qt::AlignCenter, tile_.text);
    }
  }
  void enterEvent(QEnterEvent* e) override {
    update();
    QAbstractButton::enterEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    update();
    QAbstractButton::leaveEvent(e);
  }

 private:
  PaginationTile tile_;
};

}  // namespace

ZelkPagination::ZelkPagination(QWidget* parent) : QWidget(parent) {
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  rebuild();
}

void ZelkPagination::setState(int page, int pageSize, int total) {
  // Equal values leave the existing buttons alone rather than replacing them under the mouse.
  if (page == page_ && pageSize == pageSize_ && total == total_ && !tiles_.empty()) return;
  page_ = page;
  pageSize_ = pageSize;
  total_ = total;
  rebuild();
}

int ZelkPagination::pageCount(int total, int pageSize) {
  // No rows still count as one page, which keeps 1..pages a valid range for the clamps. Otherwise
  // the division rounds up: 100 rows at 20 a page give 5 pages, 101 give 6.
  if (pageSize <= 0 || total <= 0) return 1;
  return std::max(1, (total + pageSize - 1) / pageSize);
}

std::vector<PaginationTile> ZelkPagination::buildTiles(int page, int pageSize, int total) {
  using Kind = PaginationTile::Kind;
  const int pages = pageCount(total, pageSize);
  const auto clampPage = [pages](int p) { return std::clamp(p, 1, pages); };
  std::vector<PaginationTile> tiles;
  tiles.push_back({Kind::previous, {}, false, page <= 1, page > 1 ? clampPage(page - 1) : 0});
  tiles.push_back({Kind::first, QStringLiteral("1"), page == 1, false, 1});
  if (pages > 2) {
    // The window leaves out the first and last page, which have tiles of their own. Page 5 of 10
    // gives start 3 and end 7, so the row reads 1 ... 3 4 5 6 7 ... 10, with the gaps leading to
    // pages 2 and 8. On page 4 the window starts at 2 and the left gap disappears.
    const int start = std::max(2, page - 2);
    const int end = std::min(page + 2, pages - 1);
    if (start > 2) tiles.push_back({Kind::ellipsis, QStringLiteral("..."), false, false, clampPage(page - 3)});
    for (int p = start; p <= end; ++p) tiles.push_back({Kind::page, QString::number(p), p == page, false, p});
    if (end < pages - 1) tiles.push_back({Kind::ellipsis, QStringLiteral("..."), false, false, clampPage(page + 3)});
  }
  if (pages > 1) tiles.push_back({Kind::last, QString::number(pages), page == pages, false, pages});
  tiles.push_back({Kind::next, {}, false, page >= pages, page < pages ? clampPage(page + 1) : 0});
  return tiles;
}

void ZelkPagination::change(int delta, int pages) {
  if (onChange_) onChange_(std::clamp(page_ + delta, 1, std::max(1, pages)));
}

void ZelkPagination::handleClick(int target) {
  if (onChange_) onChange_(target);
}

void ZelkPagination::rebuild() {
  while (QLayoutItem* item = row_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      // Deletion waits for the event loop, because the button may be the one whose click led here;
      // hiding it takes it off the screen at once. takeAt gives up the layout item, which is
      // deleted separately from its widget.
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  tiles_ = buildTiles(page_, pageSize_, total_);
  const int pages = pageCount(total_, pageSize_);
  for (const PaginationTile& tile : tiles_) {
    auto* button = new PaginationTileButton(tile, this);
    if (!tile.disabled) {
      // The tile and the page count are copied, which is sound because a change of either builds
      // new buttons. An ellipsis compares its target with page_ to find its direction.
      connect(button, &QAbstractButton::clicked, this, [this, tile, pages] {
        switch (tile.kind) {
          case PaginationTile::Kind::previous: change(-1, pages); break;
          case PaginationTile::Kind::next: change(+1, pages); break;
          case PaginationTile::Kind::ellipsis: change(tile.target < page_ ? -3 : +3, pages); break;
          default: handleClick(tile.target); break;
        }
      });
    }
    row_->addWidget(button);
  }
}

}  // namespace zelk
