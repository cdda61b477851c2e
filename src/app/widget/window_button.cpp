/*
 * Lays out three caption buttons that act on the top-level window holding the widget. The middle
 * button's icon and action follow isMaximized_, which a click never sets directly: showEvent reads
 * the window's state and puts an event filter on it, and eventFilter reads the state again at each
 * change. A change made by other means than the button therefore shows up as well.
 */
#include "widget/window_button.hpp"

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace zelk {

namespace {

constexpr char32_t kMinimize = 57628;   // minus
constexpr char32_t kMaximize = 57703;   // square
constexpr char32_t kRestore = 57502;    // copy
constexpr char32_t kClose = 57778;      // x

QToolButton* captionButton(QWidget* parent, char32_t glyph) {
  auto* button = new QToolButton(parent);
  button->setIcon(ZelkIcons::icon(glyph, 16, theme::onSurface()));
  button->setIconSize(QSize(16, 16));
  button->setFixedSize(28, 28);
  button->setAutoRaise(true);
  // A click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

WindowButton::WindowButton(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  QToolButton* minimize = captionButton(this, kMinimize);
  maximize_ = captionButton(this, kMaximize);
  QToolButton* close = captionButton(this, kClose);
  minimize->setObjectName(QStringLiteral("windowMinimize"));
  maximize_->setObjectName(QStringLiteral("windowMaximize"));
  close->setObjectName(QStringLiteral("windowClose"));
  row->addWidget(minimize);
  row->addWidget(maximize_);
  row->addWidget(close);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // window() is looked up at the click, so the buttons act on whichever window holds them then.
  connect(minimize, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
  connect(maximize_, &QToolButton::clicked, this, [this] {
    if (isMaximized_) {
      window()->showNormal();
    } else {
      window()->showMaximized();
    }
  });
  connect(close, &QToolButton::clicked, this, [this] { window()->close(); });
}

void WindowButton::showEvent(QShowEvent* event) {
  QWidget* top = window();
  // Under a new top-level window the filter moves along; a repeated show in the same window
  // installs nothing.
  if (top != watched_) {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = top;
    top->installEventFilter(this);
  }
  setMaximizedState(top->isMaximized());
  QWidget::showEvent(event);
}

bool WindowButton::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends this event after the state has changed, so isMaximized() already gives the new value.
  if (watched == watched_ && event->type() == QEvent::WindowStateChange) {
    setMaximizedState(watched_->isMaximized());
  }
  return QWidget::eventFilter(watched, event);
}

void WindowButton::setMaximizedState(bool maximized) {
  isMaximized_ = maximized;
  maximize_->setIcon(ZelkIcons::icon(maximized ? kRestore : kMaximize, 16, theme::onSurface()));
}

}  // namespace zelk
