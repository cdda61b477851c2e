// The pager beside every list: previous, first, a window of two pages on each
// side of the current one with "..." jumps of three, last, next. It keeps no
// state of its own; the list view model feeds it page and total.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "constant/page_size.hpp"

class QHBoxLayout;

namespace zelk {

struct PaginationTile {
  enum class Kind { previous, first, ellipsis, page, last, next };
  Kind kind = Kind::page;
  QString text;       // empty for the arrows
  bool selected = false;
  bool disabled = false;
  int target = 0;     // the page handed to onChange on a tap; 0 when disabled
};

class ZelkPagination : public QWidget {
  Q_OBJECT

 public:
  explicit ZelkPagination(QWidget* parent = nullptr);

  void setOnChange(std::function<void(int)> onChange) { onChange_ = std::move(onChange); }
  void setState(int page, int pageSize, int total);

  int page() const { return page_; }
  int pageSize() const { return pageSize_; }
  int total() const { return total_; }
  const std::vector<PaginationTile>& tiles() const { return tiles_; }

  static int pageCount(int total, int pageSize);
  static std::vector<PaginationTile> buildTiles(int page, int pageSize, int total);

  // `page` + delta limited to 1..pages.
  void change(int delta, int pages);
  void handleClick(int target);

 private:
  void rebuild();

  std::function<void(int)> onChange_;
  int page_ = 1;
  int pageSize_ = kListPageSize;
  int total_ = 0;
  std::vector<PaginationTile> tiles_;
  QHBoxLayout* row_ = nullptr;
};

}  // namespace zelk
