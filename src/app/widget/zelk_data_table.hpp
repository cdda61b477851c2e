// The one table control of the editor: typed columns over a list of rows, a
// fixed 48-px header and 48-px rows, fixed and flexible column widths, a
// highlighted row, single / double / secondary taps on rows, and a loading or
// empty line in place of the rows.
//
// Cells are descriptions (text, colour, a checkbox, or a painter), drawn on
// demand by one delegate, so only visible cells cost anything and pages of
// thousands of rows scroll smoothly.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QTableView;

namespace zelk {

class ZelkSpinner;
class ZelkTableModel;

// What one body cell shows.
struct ZelkTableCell {
  static ZelkTableCell ofText(QString text, QColor color = {}, bool elide = true) {
    ZelkTableCell cell;
    cell.text = std::move(text);
    cell.color = color;
    cell.elide = elide;
    return cell;
  }

  QString text;
  QColor color;       // invalid: the default text colour
  bool elide = true;  // one line cut with "…"; false wraps freely
  // Draws the cell itself (icons, badges); gets the cell's content rect.
  std::function<void(QPainter*, const QRect&)> paint;
  // Where a drawn cell's one line of `text` starts in the content rect (after
  // its icon): a text cut there shows whole in the cell's tooltip, as a cut
  // plain text does.
  int textIndent = 0;
  // A checkbox at the start of the cell; a click on it calls onToggled with
  // the new state and is not a row tap.
  std::optional<bool> checked;
  std::function<void(bool)> onToggled;
};

template <class T>
struct ZelkTableColumn {
  QString label;
  std::optional<double> width;  // fixed width; none makes the column flexible
  double flex = 1;              // weight among the flexible columns
  std::function<ZelkTableCell(const T&)> builder;
};

struct ZelkTapDetails {
  QPointF globalPosition;
  QPointF localPosition;
};

class ZelkDataTableBase : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 48;
  static constexpr int kDoubleTapMs = 300;

  explicit ZelkDataTableBase(QWidget* parent = nullptr);
  ~ZelkDataTableBase() override;

  void setLoading(bool loading);
  bool loading() const { return loading_; }
  // Tables inside tabs and dialogs take the height of all their rows.
  void setShrinkWrap(bool shrinkWrap);
  // Leading rows that stay in place, header included; the header always does.
  void setPinnedRowCount(int count) { pinnedRowCount_ = count; }
  // A key unequal to the previous one scrolls the table back to the top.
  void setResetKey(const QVariant& key);
  // The monotonic clock in milliseconds behind the double-tap window.
  void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

  // Rows as the table counts them: the header is row 0.
  void handleRowTap(int kitRow);
  void handlePointerDown(Qt::MouseButtons buttons, const QPointF& globalPosition);
  void handleRowSecondaryTapDown(int kitRow);

  // Fixed columns keep their widths beside flexible ones, which share the
  // rest (at least 120 together); columns that are all fixed fill a wider
  // table in proportion.
  static std::vector<double> columnWidths(const std::vector<std::optional<double>>& widths,
                                          const std::vector<double>& flexes, double available);
  std::vector<double> currentColumnWidths() const;

  QTableView* view() const { return view_; }
  bool showsRows() const;
  bool showsEmptyText() const;
  bool attached() const { return attached_; }
  int hoveredRow() const { return hoveredRow_; }
  bool showsSpinner() const;

  // Used by the model and the delegate.
  virtual int dataRowCount() const = 0;
  virtual int columnCount() const = 0;
  virtual QString headerLabel(int column) const = 0;
  virtual ZelkTableCell cellAt(int row, int column) const = 0;
  virtual bool isHighlighted(int row) const = 0;

 protected:
  virtual bool hasRowTap() const = 0;
  virtual bool hasRowDoubleTap() const = 0;
  virtual bool hasRowSecondaryTap() const = 0;
  virtual void rowTapped(int row) = 0;
  virtual void rowDoubleTapped(int row) = 0;
  virtual void rowSecondaryTapped(int row, const ZelkTapDetails& details) = 0;
  virtual std::vector<std::optional<double>> columnWidthSpecs() const = 0;
  virtual std::vector<double> columnFlexes() const = 0;

  // Rows, columns or highlight changed.
  void refresh();
  void teardown();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void relayout();
  void applyColumnWidths();
  bool checkboxHit(int row, int column, const QPoint& viewportPos) const;

  QTableView* view_ = nullptr;
  ZelkTableModel* model_ = nullptr;
  QWidget* stateLine_ = nullptr;
  QLabel* emptyLabel_ = nullptr;
  ZelkSpinner* spinner_ = nullptr;
  bool attached_ = false;  // the derived table is alive and may be asked for rows
  bool loading_ = false;
  bool shrinkWrap_ = false;
  int pinnedRowCount_ = 1;
  std::optional<QVariant> resetKey_;
  std::function<qint64()> clock_;

  std::optional<int> lastTappedIndex_;
  qint64 lastTapAt_ = 0;
  std::optional<QPointF> secondaryPosition_;
  int pressedRow_ = -1;
  int hoveredRow_ = -1;
  bool pressedOnCheckbox_ = false;
};

template <class T>
class ZelkDataTable final : public ZelkDataTableBase {
 public:
  explicit ZelkDataTable(QWidget* parent = nullptr) : ZelkDataTableBase(parent) {}
  // The view goes first: while it dies it may still ask for rows.
  ~ZelkDataTable() override { teardown(); }

  void setColumns(std::vector<ZelkTableColumn<T>> columns) {
    columns_ = std::move(columns);
    refresh();
  }
  void setRows(std::vector<T> rows) {
    rows_ = std::move(rows);
    refresh();
  }
  const std::vector<T>& rows() const { return rows_; }

  void setOnRowTap(std::function<void(const T&)> f) { onRowTap_ = std::move(f); }
  void setOnRowDoubleTap(std::function<void(const T&)> f) { onRowDoubleTap_ = std::move(f); }
  void setOnRowSecondaryTap(std::function<void(const T&, const ZelkTapDetails&)> f) {
    onRowSecondaryTap_ = std::move(f);
  }
  void setRowKey(std::function<QVariant(const T&)> f) {
    rowKey_ = std::move(f);
    refresh();
  }
  void setSelectedKey(std::optional<QVariant> key) {
    selectedKey_ = std::move(key);
    refresh();
  }

  int dataRowCount() const override { return static_cast<int>(rows_.size()); }
  int columnCount() const override { return static_cast<int>(columns_.size()); }
  QString headerLabel(int column) const override { return columns_[std::size_t(column)].label; }
  ZelkTableCell cellAt(int row, int column) const override {
    if (row < 0 || row >= dataRowCount() || column < 0 || column >= columnCount()) return {};
    const auto& builder = columns_[std::size_t(column)].builder;
    return builder ? builder(rows_[std::size_t(row)]) : ZelkTableCell{};
  }
  bool isHighlighted(int row) const override {
    if (!rowKey_ || !selectedKey_ || row < 0 || row >= dataRowCount()) return false;
    return rowKey_(rows_[std::size_t(row)]) == *selectedKey_;
  }

 protected:
  bool hasRowTap() const override { return bool(onRowTap_); }
  bool hasRowDoubleTap() const override { return bool(onRowDoubleTap_); }
  bool hasRowSecondaryTap() const override { return bool(onRowSecondaryTap_); }
  // Callbacks get a copy: they may replace the rows.
  void rowTapped(int row) override {
    const T item = rows_[std::size_t(row)];
    onRowTap_(item);
  }
  void rowDoubleTapped(int row) override {
    const T item = rows_[std::size_t(row)];
    onRowDoubleTap_(item);
  }
  void rowSecondaryTapped(int row, const ZelkTapDetails& details) override {
    const T item = rows_[std::size_t(row)];
    onRowSecondaryTap_(item, details);
  }
  std::vector<std::optional<double>> columnWidthSpecs() const override {
    std::vector<std::optional<double>> out;
    for (const auto& c : columns_) out.push_back(c.width);
    return out;
  }
  std::vector<double> columnFlexes() const override {
    std::vector<double> out;
    for (const auto& c : columns_) out.push_back(c.width ? 0.0 : c.flex);
    return out;
  }

 private:
  std::vector<ZelkTableColumn<T>> columns_;
  std::vector<T> rows_;
  std::function<void(const T&)> onRowTap_;
  std::function<void(const T&)> onRowDoubleTap_;
  std::function<void(const T&, const ZelkTapDetails&)> onRowSecondaryTap_;
  std::function<QVariant(const T&)> rowKey_;
  std::optional<QVariant> selectedKey_;
};

}  // namespace zelk
