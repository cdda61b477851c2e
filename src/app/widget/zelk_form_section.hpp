// A titled section of a form: the title, then a card holding the rows. A row
// made as a child of body() joins without being moved: moving a built
// subtree into a styled parent restyles every widget in it again. Field rows
// share one grid, so a short last row keeps the columns of the rows above.
// The grid's columns are of equal width whatever the cells would like
// (ZelkFormGrid), so the sections of one form, all as wide as the form,
// line up their columns with one another.
#pragma once

#include <QWidget>

#include <initializer_list>

class QVBoxLayout;

namespace zelk {

class ZelkFormGrid;

class ZelkFormSection : public QWidget {
  Q_OBJECT  // findChild<ZelkFormSection*> and qobject_cast tell it by its own meta-object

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
  // Holds the card at least `height` high while its rows are still to come,
  // so a form built in stages keeps its length (and its scroll bar) from the
  // first frame; 0 lets the rows alone size it again.
  void reserveCardHeight(int height);

 private:
  QWidget* card_;
  QVBoxLayout* rows_;
  QWidget* gridHost_ = nullptr;
  ZelkFormGrid* grid_ = nullptr;
  int gridRows_ = 0;
  int gridColumns_ = 0;
};

}  // namespace zelk
