/*
 * Turns a mask into readable text by collecting the names of the list items that overlap it.
 */
#include "constant/flag_item.hpp"

#include <QStringList>

namespace zelk {

QString flagMaskLabel(qint64 mask, const std::vector<FlagItem>& items) {
  QStringList names;
  for (const FlagItem& item : items) {
    // One shared bit is enough: an item of value 6 matches mask 2. An item of value 0 can't match.
    if ((item.value & mask) != 0) names << item.name;
  }
  if (names.isEmpty()) return QString::number(mask);
  return names.join(QStringLiteral(", "));
}

}  // namespace zelk
