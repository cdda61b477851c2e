// The toast of a write that names the number its row went under: a copy's new
// number, or a save's when the number typed was taken meanwhile ("（编号 N）",
// as the detail forms say it). UI thread.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace zelk {

inline QString numberedToast(const QString& text, const std::optional<std::string>& number) {
  if (!number) return text;
  return text + QStringLiteral("（编号 %1）").arg(QString::fromStdString(*number));
}

}  // namespace zelk
