// One named bit (or group of bits) of a mask column, and the short label of a
// mask built from such a list. The lists themselves live with each form.
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zelk {

struct FlagItem {
  qint64 value = 0;  // the bit mask
  QString name;      // the text shown
  QString group;     // optional grouping label; the flag picker shows one flat list
};

// Names of every item sharing a bit with the mask, in list order, joined by
// ", "; the decimal mask when none matches.
QString flagMaskLabel(qint64 mask, const std::vector<FlagItem>& items);

}  // namespace zelk
