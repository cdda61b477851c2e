// The pager beside a list or picker as the user reads it, for the tests of paging: its tiles in order, "[n]" the
// selected page, "(…)" a tile that cannot be clicked ("<" and ">" the arrows); and a click on one page's tile.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QStringList>
#include <QTest>

#include "widget/zelk_pagination.hpp"

namespace zelk::test {

inline QString pagerText(const ZelkPagination& pager) {
  QStringList tiles;
  for (const PaginationTile& tile : pager.tiles()) {
    QString text = tile.kind == PaginationTile::Kind::previous ? QStringLiteral("<")
                   : tile.kind == PaginationTile::Kind::next   ? QStringLiteral(">")
                                                               : tile.text;
    if (tile.selected) text = u'[' + text + u']';
    if (tile.disabled) text = u'(' + text + u')';
    tiles << text;
  }
  return tiles.join(u' ');
}

// Clicks the tile of that page, as the pointer does.
inline void clickPage(ZelkPagination& pager, int number) {
  for (auto* button : pager.findChildren<QAbstractButton*>()) {
    if (button->accessibleName() == QString::number(number)) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no tile " << number << " in " << pagerText(pager).toStdString();
}

}  // namespace zelk::test
