// The field grid of a form section: columns of equal width whatever their
// cells would like, so two grids of one width and column count put every
// column at the same x. Each column is as wide as the widest cell of the grid
// needs at least (a cell over several columns shares its need out among
// them); the rows are as high as their tallest cell. A row whose cells are
// all hidden takes no room. Cells are added as to any QGridLayout.
#pragma once

#include <QGridLayout>

#include <vector>

namespace zelk {

class ZelkFormGrid final : public QGridLayout {
 public:
  using QGridLayout::QGridLayout;

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  bool hasHeightForWidth() const override { return false; }
  int heightForWidth(int) const override { return -1; }
  int minimumHeightForWidth(int) const override { return -1; }
  void setGeometry(const QRect& rect) override;

  // The left edge of `column` (0 to columnCount()) within `width`, from the
  // grid's own left edge; a column ends one spacing before the next begins.
  int columnEdge(int column, int width) const;

 private:
  struct Measure {
    std::vector<int> columnWidths;  // what each column's widest cell asks
    std::vector<int> rowHeights;    // -1: a row that takes no room
  };
  Measure measure(bool minimum) const;
  // `equal`: every column as wide as the widest; otherwise each its own.
  QSize sizeOf(const Measure& m, bool equal) const;
  int columns() const;
  // The shown item at `index` with its row, first column and column span
  // (clamped to the grid); null for an empty or hidden one.
  struct Cell {
    QLayoutItem* item = nullptr;
    int row = 0;
    int column = 0;
    int span = 1;
  };
  Cell cellAt(int index) const;
};

}  // namespace zelk
