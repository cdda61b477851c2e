// The text of a column that names a row of another table (an item, a spell):
// its id, with the name beside it when that row is known here, so a row the
// other table lacks still shows what it points at.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace zelk {

inline QString referenceText(std::int64_t id, const std::string& name) {
  const QString number = QString::number(id);
  return name.empty() ? number : number + QLatin1Char(' ') + QString::fromStdString(name);
}

}  // namespace zelk
