#include "page/window/window_initializer.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "page/window/main_window.hpp"

namespace zelk {

QRect restoredWindowGeometry(const QSizeF& saved, const QSize& minimum, const QRect& available) {
  // Fitted while still a double, so a saved value too large for an int (or not
  // a number at all) becomes the screen's size rather than an overflow.
  const QSize size = saved.boundedTo(QSizeF(available.size())).expandedTo(QSizeF(minimum)).toSize();
  QRect frame(QPoint(0, 0), size);
  frame.moveCenter(available.center());
  frame.moveTopLeft(QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
  return frame;
}

std::unique_ptr<WindowInitializer> WindowInitializer::instance_;

WindowInitializer& WindowInitializer::ensureInitialized(MainWindow& window, SharedPreferencesUtil* preferences) {
  instance_.reset(new WindowInitializer(window, preferences ? *preferences : SharedPreferencesUtil::instance()));
  instance_->initialize();
  return *instance_;
}

WindowInitializer* WindowInitializer::instance() { return instance_.get(); }

WindowInitializer::WindowInitializer(MainWindow& window, SharedPreferencesUtil& preferences)
    : window_(window), preferences_(preferences) {}

QSizeF WindowInitializer::getSavedWindowSize() {
  const double width = preferences_.getWindowWidth();
  const double height = preferences_.getWindowHeight();
  return QSizeF(width, height);
}

void WindowInitializer::initialize() {
  const QSizeF saved = getSavedWindowSize();
  LoggerUtil::instance().d("窗口尺寸: " + std::to_string(saved.width()) + " x " + std::to_string(saved.height()));
  if (window_.isFullScreen() || window_.isMaximized() || window_.isMinimized()) window_.showNormal();
  const QSize minimum(MainWindow::kMinimumWidth, MainWindow::kMinimumHeight);
  if (const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen()) {
    const QRect geometry = restoredWindowGeometry(saved, minimum, screen->availableGeometry());
    window_.resize(geometry.size());
    window_.move(geometry.topLeft());
  } else {
    window_.resize(saved.toSize());
  }
  window_.setMinimumSize(minimum);
  window_.show();
  window_.raise();
  window_.activateWindow();
  window_.setFocus();
  window_.installEventFilter(this);
}

bool WindowInitializer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) onWindowResize();
  return QObject::eventFilter(watched, event);
}

void WindowInitializer::onWindowResize() { saveWindowSize(QSizeF(window_.size())); }

void WindowInitializer::saveWindowSize(const QSizeF& size) {
  preferences_.setWindowWidth(size.width());
  preferences_.setWindowHeight(size.height());
}

}  // namespace zelk
