// What a line of the locale rows editor writes. A loaded row's values have no
// entry for a NULL text; a row handed to a save has entries only for what is
// written, the rest keeps what is stored. So a NULL nobody touched stays NULL,
// and a line the user did not change is not written at all.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "widget/locale/database_locale_editor.hpp"

namespace zelk {

// None when the user changed nothing in the line; else "locale" and each text
// that differs from the loaded one, or that was NULL and was edited (emptied
// on purpose it is written as ''). The row keeps its loaded locale as its key.
std::optional<DatabaseLocaleRow> changedLocaleRow(const DatabaseLocaleRow& loaded, const QStringList& keys,
                                                  const QStringList& texts, const std::vector<bool>& edited);

// The row's text under key to write, none to keep the stored one.
inline std::optional<std::string> localeRowText(const DatabaseLocaleRow& row, const QString& key) {
  const auto it = row.values().constFind(key);
  if (it == row.values().constEnd()) return std::nullopt;
  return it->toStdString();
}

}  // namespace zelk
