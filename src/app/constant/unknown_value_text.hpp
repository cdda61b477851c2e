// How a number outside its list of names shows, wherever such a list names
// it (a select's held value, a list column): the number itself, marked as
// one the list does not know, so it is neither mistaken for a name nor lost.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zelk {

inline QString unknownValueText(qint64 value) { return QStringLiteral("未知 (%1)").arg(value); }

}  // namespace zelk
