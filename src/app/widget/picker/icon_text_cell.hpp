// A table cell drawn as a game icon and a one-line text (the name cells of
// item and spell pickers); the cell's text and colour stay readable for tests
// and for copying.
#pragma once

#include <QColor>
#include <QString>

#include "widget/zelk_data_table.hpp"

namespace zelk {

// Icon 40 x 40 with corner radius 6; an invalid colour keeps the default text colour.
ZelkTableCell iconTextCell(const QString& icon, const QString& text, QColor color = {});

}  // namespace zelk
