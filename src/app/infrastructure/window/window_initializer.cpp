#include "infrastructure/window/window_initializer.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "infrastructure/window/main_window.hpp"

namespace zelk {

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
  window_.resize(saved.toSize());
  if (const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), window_.size().expandedTo(QSize(MainWindow::kMinimumWidth, MainWindow::kMinimumHeight)));
    frame.moveCenter(screen->availableGeometry().center());
    window_.move(frame.topLeft());
  }
  window_.setMinimumSize(MainWindow::kMinimumWidth, MainWindow::kMinimumHeight);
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
