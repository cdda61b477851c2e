// Short notices at the top centre of a window that go away by themselves.
#pragma once

#include <QString>

class QWidget;

namespace zelk {

enum class ZelkToastStyle { primary, destructive };

class ZelkToaster {
 public:
  static constexpr int kDurationMs = 3000;
  // Shows `message` over the window of `context`; does nothing without one.
  static void show(QWidget* context, const QString& message, ZelkToastStyle style = ZelkToastStyle::primary);
  // The texts of the toasts currently shown over that window, oldest first.
  static QStringList visibleMessages(QWidget* context);
};

}  // namespace zelk
