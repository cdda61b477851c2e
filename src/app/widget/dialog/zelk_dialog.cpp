/*
 * Shows a panel modally by putting it inside a barrier widget that covers the window, and reports
 * once how it closed. present builds the barrier, which takes over the panel, sizes and centres
 * it, moves the focus in and filters application events so that keys and shortcuts for the widgets
 * beneath do not act. Closing runs through closeWith or dismiss: both mark the panel closed, set
 * its result and emit finished, on which present hides the barrier, gives the focus back,
 * schedules deletion and passes the value on. With stacked dialogs, only the topmost barrier
 * guards the keyboard.
 */
#include "widget/dialog/zelk_dialog.hpp"

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

namespace {

constexpr char32_t kCloseGlyph = 57778;

// Covers the whole window under an open dialog: dims it, takes every pointer
// event, and keeps keyboard focus from wandering to the widgets beneath.
class ModalBarrier final : public QWidget {
 public:
  // The focused widget is noted in the initializer list, before focusDialog below moves the focus
  // into the panel.
  ModalBarrier(QWidget* window, ZelkDialog* dialog, bool dismissible)
      : QWidget(window), window_(window), dialog_(dialog), dismissible_(dismissible),
        previousFocus_(QApplication::focusWidget()) {
    setObjectName(QStringLiteral("zelkModalBarrier"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    // The barrier owns the panel from here on, so deleting the barrier deletes both. Reparenting
    // also hides the panel, hence the explicit show below.
    dialog->setParent(this);
    window->installEventFilter(this);
    qApp->installEventFilter(this);
    setGeometry(window->rect());
    layoutDialog();
    show();
    raise();
    dialog->show();
    focusDialog();
  }

  ~ModalBarrier() override { qApp->removeEventFilter(this); }

  ZelkDialog* dialog() const { return dialog_; }

  // The focus goes back to what held it before the dialog, when that is still
  // there to take it; otherwise Qt's choice (the next in the chain) stands.
  void restoreFocus() {
    QWidget* previous = previousFocus_;
    if (!previous || previous == this || isAncestorOf(previous) || !previous->isVisible() || !previous->isEnabled()) {
      return;
    }
    previous->setFocus(Qt::PopupFocusReason);
  }

  // Centres the panel at its hinted size, within its own limits and at least 16 pixels from each
  // window edge. In a 1000x600 window with limits of 720x480 the panel may take 720x480; a hint of
  // 500x300 fits and lands at (250, 150).
  void layoutDialog() {
    if (!dialog_) return;
    const QSize limits = dialog_->maximumPanelSize();
    const QSize room = rect().size() - QSize(32, 32);
    const int maxW = std::min(limits.width(), room.width());
    const int maxH = std::min(limits.height(), room.height());
    dialog_->setMaximumSize(maxW, maxH);
    QSize hint = dialog_->sizeHint().expandedTo(dialog_->minimumSizeHint());
    const int w = std::min(std::max(hint.width(), dialog_->minimumWidth()), maxW);
    int h = hint.height();
    // Wrapped text grows taller as the panel gets narrower, so the height is asked for again at
    // the width just settled, not taken from the hint.
    if (dialog_->hasHeightForWidth()) {
      h = dialog_->heightForWidth(w);
      // A wrapped line that comes up later (an error) adds to the height a dialog asked for, never takes it away.
      if (dialog_->preferredPanelSize().isValid()) h = std::max(h, dialog_->preferredPanelSize().height());
    }
    h = std::clamp(h, 0, maxH);
    dialog_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), theme::barrier());
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Only a press on the barrier itself: the panel's children take theirs.
    if (dismissible_ && dialog_ && !dialog_->geometry().contains(event->position().toPoint())) dialog_->dismiss();
    event->accept();
  }
  void keyPressEvent(QKeyEvent* event) override {
    // The escape key leaves every dialog; a click beside it only a dismissible one.
    if (event->key() == Qt::Key_Escape && dialog_) {
      dialog_->dismiss();
      return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && dialog_) dialog_->pressEnter();
    event->accept();
  }
  // Resizes are handled before the topmost check, so that a barrier lying under another dialog
  // still follows its window.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Resize) {
      setGeometry(window_->rect());
      layoutDialog();
      return false;
    }
    // The panel's content changed, such as a description being shown, so its size and centre are
    // worked out again.
    if (event->type() == QEvent::LayoutRequest && watched == dialog_) {
      layoutDialog();
      return false;
    }
    // Without this, the barriers of stacked dialogs would each pull the focus back to their own
    // panel.
    if (!isTopBarrier()) return false;
    if (event->type() == QEvent::Shortcut) {
      // The window's own shortcuts (settings, quit) do not act beneath the dialog.
      auto* owner = qobject_cast<QWidget*>(watched->parent());
      if (owner && owner->window() == window_ && owner != this && !isAncestorOf(owner)) return true;
      return false;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress ||
        event->type() == QEvent::ShortcutOverride) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == window_ && widget != this && !isAncestorOf(widget)) {
        // Focus that reached a widget beneath, by a click or by code, is sent back into the panel;
        // the event itself is let through.
        if (event->type() == QEvent::FocusIn) {
          focusDialog();
          return false;
        }
        if (event->type() == QEvent::KeyPress) {
          // Keys meant for the window beneath go to the dialog instead; but not Enter: one still on its way
          // up from the field whose Enter opened this dialog must not answer it at once.
          auto* key = static_cast<QKeyEvent*>(event);
          if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) keyPressEvent(key);
          return true;
        }
      }
    }
    return false;
  }

 private:
  // raise() moves a widget to the end of its parent's children, so the last barrier not hidden is
  // the top one. A closed barrier waiting for deletion is hidden and passed over.
  bool isTopBarrier() const {
    const auto barriers = window_->findChildren<QWidget*>(QStringLiteral("zelkModalBarrier"), Qt::FindDirectChildrenOnly);
    for (auto it = barriers.rbegin(); it != barriers.rend(); ++it) {
      if (!(*it)->isHidden()) return *it == this;
    }
    return false;
  }
  void focusDialog() {
    if (!dialog_) return;
    dialog_->installEventFilter(this);
    // A panel with nothing to focus leaves the focus on the barrier, so that Escape still arrives
    // here.
    if (!dialog_->focusFirstControl()) setFocus(Qt::OtherFocusReason);
  }

  // The barrier's parent, which therefore outlives it.
  QWidget* window_;
  QPointer<ZelkDialog> dialog_;
  bool dismissible_;
  // Becomes null if that widget is deleted while the dialog is open.
  QPointer<QWidget> previousFocus_;
};

}  // namespace

ZelkDialog::ZelkDialog(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_StyledBackground, false);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 24, 24, 24);
  outer->setSpacing(8);

  auto* head = new QHBoxLayout();
  head->setSpacing(8);
  title_ = new QLabel(this);
  title_->setFont(theme::textFont(18, 600));
  title_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::onSurface())));
  title_->hide();
  closeButton_ = new QToolButton(this);
  closeButton_->setIcon(ZelkIcons::icon(kCloseGlyph, 16, theme::outline()));
  closeButton_->setFixedSize(24, 24);
  closeButton_->setAutoRaise(true);
  closeButton_->setCursor(Qt::PointingHandCursor);
  // Keeps the icon out of the Tab order, so focusFirstControl does not stop at it before the
  // dialog's own controls.
  closeButton_->setFocusPolicy(Qt::NoFocus);
  closeButton_->setObjectName(QStringLiteral("zelkDialogClose"));
  connect(closeButton_, &QToolButton::clicked, this, &ZelkDialog::dismiss);
  head->addWidget(title_, 1);
  head->addWidget(closeButton_, 0, Qt::AlignTop);
  outer->addLayout(head);

  description_ = new QLabel(this);
  description_->setWordWrap(true);
  description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  description_->setStyleSheet(QStringLiteral("color:%1;font-size:14px;").arg(theme::css(theme::mutedForeground())));
  description_->hide();
  outer->addWidget(description_);

  content_ = new QVBoxLayout();
  content_->setContentsMargins(0, 8, 0, 8);
  content_->setSpacing(8);
  // The stretch gives spare height to the content; title, description and footer keep theirs.
  outer->addLayout(content_, 1);

  footer_ = new QHBoxLayout();
  footer_->setSpacing(8);
  outer->addLayout(footer_);
}

void ZelkDialog::setTitle(const QString& title) {
  title_->setText(title);
  title_->setVisible(!title.isEmpty());
}

void ZelkDialog::setDescription(const QString& description) {
  description_->setText(description);
  description_->setVisible(!description.isEmpty());
}

void ZelkDialog::setCloseIconVisible(bool visible) { closeButton_->setVisible(visible); }

// Only stores the limit; the barrier reads it the next time it lays out the panel.
void ZelkDialog::setMaximumPanelSize(const QSize& size) { maxSize_ = size; }

void ZelkDialog::setPreferredPanelSize(const QSize& size) {
  preferred_ = size;
  updateGeometry();
}

// A default-constructed QSize is invalid, so without a preferred size the layout's own hint
// counts.
QSize ZelkDialog::sizeHint() const { return preferred_.isValid() ? preferred_ : QWidget::sizeHint(); }

void ZelkDialog::closeWith(std::any value) {
  if (closed_) return;
  // Set before the signal, so that a slot which closes the dialog again has no effect. The result
  // must also be in place by then, since the handler in present reads it.
  closed_ = true;
  result_ = std::move(value);
  emit finished(true);
}

void ZelkDialog::dismiss() {
  // A blocked dismissal is dropped, not queued: the dialog stays open and can be dismissed once
  // unblocked.
  if (closed_ || dismissBlocked_) return;
  closed_ = true;
  result_.reset();
  emit finished(false);
}

void ZelkDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The half-pixel inset puts the one-pixel border on pixel centres: a panel 400 wide is outlined
  // from 0.5 to 399.5.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  p.fillPath(path, theme::surface());
  p.setPen(theme::border());
  p.drawPath(path);
}

void ZelkDialog::setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }

QAbstractButton* ZelkDialog::defaultButton() const {
  const auto usable = [this](QAbstractButton* b) { return b && b->isVisibleTo(this) && b->isEnabled(); };
  // A named button that is hidden or disabled yields none; the search does not fall back to the
  // footer, so Enter cannot trigger another action in its place.
  if (defaultButton_) return usable(defaultButton_) ? defaultButton_.data() : nullptr;
  // Searches from the end: with 取消 followed by a 删除 marked destructive, the result is 取消. Spacers
  // and nested layouts have no widget and are skipped.
  for (int i = footer_->count() - 1; i >= 0; --i) {
    auto* button = qobject_cast<QAbstractButton*>(footer_->itemAt(i)->widget());
    if (usable(button) && !button->property("zelkDestructive").toBool()) return button;
  }
  return nullptr;
}

bool ZelkDialog::pressEnter() {
  if (closed_) return false;
  auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  // A focused button outside this panel, or a disabled one, does not count, and the default button
  // is pressed instead.
  QAbstractButton* button = focused && isAncestorOf(focused) && focused->isEnabled() ? focused : defaultButton();
  if (!button) return false;
  button->click();
  return true;
}

bool ZelkDialog::focusFirstControl() {
  QWidget* first = nextInFocusChain();
  // The focus chain is a ring through the whole window, so the walk ends when it comes back to the
  // dialog itself.
  while (first && first != this && (!isAncestorOf(first) || !(first->focusPolicy() & Qt::TabFocus) ||
                                    !first->isEnabled() || !first->isVisibleTo(this))) {
    first = first->nextInFocusChain();
  }
  if (first == this) first = nullptr;
  // A question or a message opens on the button Enter presses, so Space and Enter agree: the copy question on
  // 复制, the delete question on 取消.
  if (!first || qobject_cast<QAbstractButton*>(first)) {
    if (QAbstractButton* button = defaultButton()) first = button;
  }
  if (!first) return false;
  first->setFocus(Qt::OtherFocusReason);
  return true;
}

void ZelkDialog::keyPressEvent(QKeyEvent* event) {
  // Escape goes to the barrier, which dismisses the dialog unless dismissal is blocked.
  if (event->key() == Qt::Key_Escape && parentWidget()) {
    QApplication::sendEvent(parentWidget(), event);
    return;
  }
  // What a focused control did not take itself: not a new line, an open list's choice, or a field's own search.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    QWidget* focused = QApplication::focusWidget();
    if (!(focused && focused->property("zelkOwnsEnter").toBool())) pressEnter();
    // Accepted even when nothing was pressed; otherwise the key would travel on to the barrier,
    // which calls pressEnter as well.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A window 1000 high allows 800; without a window the assumed height of 800 gives 640. Fractions
// are cut off.
QSize zelkDialogConstraints(QWidget* context) {
  QWidget* window = ZelkDialogPresenter::windowFor(context);
  const int height = window ? window->height() : 800;
  return QSize(720, static_cast<int>(height * 0.8));
}

// Tries the context's window, then the active window, then the first visible top-level one; null
// when there is none.
QWidget* ZelkDialogPresenter::windowFor(QWidget* context) {
  if (context) return context->window();
  if (QWidget* active = QApplication::activeWindow()) return active;
  const auto tops = QApplication::topLevelWidgets();
  for (QWidget* w : tops) {
    if (w->isVisible() && !w->isHidden() && w->isWindow()) return w;
  }
  return nullptr;
}

void ZelkDialogPresenter::present(QWidget* context, ZelkDialog* dialog, bool barrierDismissible,
                                  std::function<void(std::optional<std::any>)> onClosed) {
  QWidget* window = windowFor(context);
  if (!window) {
    // With no window to cover, the panel is still consumed and the callback runs before present
    // returns, so a future waiting on it is completed.
    delete dialog;
    onClosed(std::nullopt);
    return;
  }
  auto* barrier = new ModalBarrier(window, dialog, barrierDismissible);
  // Shared by both handlers below, because an ordinary close also ends in the barrier's
  // destruction; whichever runs first reports the outcome.
  auto done = std::make_shared<bool>(false);
  QObject::connect(dialog, &ZelkDialog::finished, barrier, [barrier, dialog, onClosed, done](bool) {
    if (*done) return;
    *done = true;
    std::optional<std::any> value = dialog->result_;
    // Hidden before the focus is restored: a visible barrier would still be the top one and would
    // pull the focus straight back.
    barrier->hide();
    barrier->restoreFocus();
    // The signal comes from the panel, a child of the barrier, so deletion waits until the
    // emission is over.
    barrier->deleteLater();
    // Called last, so a dialog opened from here records the restored focus as the one to return
    // to.
    onClosed(std::move(value));
  });
  // A window closed under an open dialog: the dialog counts as dismissed.
  QObject::connect(barrier, &QObject::destroyed, [onClosed, done] {
    if (*done) return;
    *done = true;
    onClosed(std::nullopt);
  });
}

QList<ZelkDialog*> ZelkDialogPresenter::openDialogs(QWidget* window) {
  QList<ZelkDialog*> out;
  if (!window) return out;
  for (QWidget* child : window->findChildren<QWidget*>(QStringLiteral("zelkModalBarrier"), Qt::FindDirectChildrenOnly)) {
    // The cast relies on this object name being given to ModalBarrier widgets only.
    auto* barrier = static_cast<ModalBarrier*>(child);
    if (!barrier->isHidden() && barrier->dialog() && !barrier->dialog()->isClosed()) out << barrier->dialog();
  }
  return out;
}

}  // namespace zelk
