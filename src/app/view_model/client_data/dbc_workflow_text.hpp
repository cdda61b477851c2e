// Small pieces shared by the DBC import and export workflow view models.
#pragma once

#include <QString>

#include <exception>
#include <optional>

#include "infrastructure/errors/zelk_error_message.hpp"

namespace zelk {

// The user text of a failure (zelkErrorMessage) as a QString.
inline QString dbcWorkflowUserText(const std::exception_ptr& error) {
  return QString::fromStdString(zelkErrorMessage(error));
}

// A trimmed text, or none when nothing is left.
inline std::optional<QString> trimmedOrNone(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// The share of files done, or none without a file count.
inline std::optional<double> dbcFileFraction(int fileIndex, int fileCount) {
  return fileCount >= 1 ? std::optional<double>(double(fileIndex) / double(fileCount)) : std::nullopt;
}

}  // namespace zelk
