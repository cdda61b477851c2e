// Notices at the top centre of a window: short ones go away by themselves,
// lasting ones (what became of a write the user may have left) stay until
// clicked.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace zelk {

// primary: done; warning: not done, and the user may act on it; destructive: failed.
enum class ZelkToastStyle { primary, warning, destructive };

class ZelkToaster {
 public:
  static constexpr int kDurationMs = 3000;
  // Shows `message` over the window of `context`; does nothing without one.
  static void show(QWidget* context, const QString& message, ZelkToastStyle style = ZelkToastStyle::primary);
  // The same, staying until it is clicked; the toast (none without a window).
  static QWidget* showLasting(QWidget* context, const QString& message, ZelkToastStyle style = ZelkToastStyle::primary);
  // A toast still shown says `message` in `style` instead.
  static void retell(QWidget* toast, const QString& message, ZelkToastStyle style);
  // The texts of the toasts currently shown over that window, oldest first.
  static QStringList visibleMessages(QWidget* context);
  // The style of the shown toast of that text; none when no toast shows it.
  static std::optional<ZelkToastStyle> visibleStyle(QWidget* context, const QString& message);
};

}  // namespace zelk
