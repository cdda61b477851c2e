// The note a list shows while its reads go without client tables.
#pragma once

#include <QString>

#include <optional>

#include "repository/missing_client_tables.hpp"

namespace zelk {

inline std::optional<QString> clientTableNoteText(const AbsentClientTables& tables) {
  const std::optional<std::string> note = missingClientTablesNote(tables);
  return note ? std::optional<QString>(QString::fromStdString(*note)) : std::nullopt;
}

}  // namespace zelk
