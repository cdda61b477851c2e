// A titled section of a form: the title, then a card holding the rows. A row
// made as a child of body() joins without being moved: moving a built
// subtree into a styled parent restyles every widget in it again. Field rows
// share one grid, so a short last row keeps the columns of the rows above.
//
// The columns of a whole form line up from section to section: every grid of
// the sections inside one ZelkFormColumns owner (the form's column) takes the
// same minimum column width, the widest any cell needs, and its cells leave
// their own preferred widths aside, so equal columns share out the card's
// width alike in every section. A section outside any owner keeps that rule
// among its own rows. UI thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace zelk {

// The column width that the field grids of one form share.
class ZelkFormColumns final : public QObject {
 public:
  // The shared columns of `owner`, made on first use.
  static ZelkFormColumns* of(QWidget* owner);
  // The outermost shared columns around `widget` (itself included); none outside any.
  static ZelkFormColumns* around(QWidget* widget);

  // A grid whose every column takes the shared width; `member` is the one that added it.
  void addGrid(QWidget* host, QGridLayout* grid, QObject* member);
  // A cell of such a grid over `span` of its columns.
  void addCell(QWidget* cell, int span, int spacing, QObject* member);
  void removeMember(QObject* member);
  // The minimum width of each column: what the widest cell needs.
  int columnWidth() const { return width_; }
  // Measures the cells again and widens (or narrows) every grid's columns to match.
  void refit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ZelkFormColumns(QWidget* owner);
  void apply();

  struct Grid {
    QPointer<QWidget> host;
    QGridLayout* grid;
    QPointer<QObject> member;
  };
  struct Cell {
    QPointer<QWidget> widget;
    int span;
    int spacing;
    QPointer<QObject> member;
  };
  std::vector<Grid> grids_;
  std::vector<Cell> cells_;
  int width_ = 0;
  bool fitting_ = false;
};

class ZelkFormSection : public QWidget {
 public:
  ZelkFormSection(const QString& title, const QList<QWidget*>& children, QWidget* parent = nullptr);
  void addChild(QWidget* child);
  QWidget* body() const { return card_; }
  // The parent of the field rows' items, with `columns` equal columns; a row
  // added with addChild since the last grid row starts a new grid below it.
  QWidget* gridBody(int columns);
  // One row of items made as children of gridBody(), left to right; item i
  // takes spans[i] cells (one where no span is given; 0: the rest of the row).
  void addGridRow(const QList<QWidget*>& items, const QList<int>& spans = {});
  // The shared columns this section's grids follow.
  ZelkFormColumns* formColumns() const { return columns_; }

 protected:
  bool event(QEvent* event) override;

 private:
  // Joins the form's shared columns (its own where it stands in no form).
  void joinFormColumns();

  QWidget* card_;
  QVBoxLayout* rows_;
  QWidget* gridHost_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int gridRows_ = 0;
  int gridColumns_ = 0;
  struct Cell {
    QPointer<QWidget> widget;
    int span;
  };
  std::vector<std::pair<QPointer<QWidget>, QGridLayout*>> grids_;
  std::vector<Cell> cells_;
  QPointer<ZelkFormColumns> columns_;
};

}  // namespace zelk
