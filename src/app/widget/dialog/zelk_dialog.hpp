// Modal dialogs of the editor. A dialog is a panel over a dimmed barrier that
// covers its window; the window beneath takes no input while it is open.
// showZelkDialog returns at once with a future of the value the dialog closes
// with (none when it is dismissed by the barrier, the escape key or the close
// icon), so view-model code never spins a nested event loop. Enter presses the
// focused button, else the dialog's default button; when the dialog closes,
// the focus goes back to where it was before it opened. UI thread only.
#pragma once

#include <QFuture>
#include <QPromise>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <any>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace zelk {

// The panel of a dialog: title, description, content and footer, top to bottom.
class ZelkDialog : public QWidget {
  Q_OBJECT

 public:
  explicit ZelkDialog(QWidget* parent = nullptr);

  void setTitle(const QString& title);
  void setDescription(const QString& description);
  void setCloseIconVisible(bool visible);
  // Size limits of the panel (zelkDialogConstraints for most dialogs).
  void setMaximumPanelSize(const QSize& size);
  QSize maximumPanelSize() const { return maxSize_; }
  // Dialogs whose content stretches (tables, lists) ask for this size.
  void setPreferredPanelSize(const QSize& size);
  QSize preferredPanelSize() const { return preferred_; }
  QSize sizeHint() const override;
  QVBoxLayout* contentLayout() const { return content_; }
  QHBoxLayout* footerLayout() const { return footer_; }
  QLabel* titleLabel() const { return title_; }
  QLabel* descriptionLabel() const { return description_; }

  // Closes with a value, or with nothing. Only the first close counts.
  void closeWith(std::any value);
  void dismiss();
  bool isClosed() const { return closed_; }
  // While blocked, dismissal (barrier, escape, close icon) is ignored; a
  // dialog finishing a save must not vanish before its result is known.
  void setDismissBlocked(bool blocked) { dismissBlocked_ = blocked; }

  // The button Enter presses when no button has the focus. Unless one is
  // named, it is the footer's last shown, enabled button that is not marked
  // destructive (property "zelkDestructive"): the dialog's own action, or its
  // way out where that action destroys something.
  void setDefaultButton(QAbstractButton* button);
  QAbstractButton* defaultButton() const;
  // Presses the focused button of the dialog, else the default button; false
  // when neither is there to press.
  bool pressEnter();
  // Focuses the first control the keyboard reaches (not a text only a click
  // selects); where that is a button, the dialog asks for no input and its
  // default button takes the focus instead. False when nothing could.
  bool focusFirstControl();

 signals:
  void finished(bool hasValue);

 protected:
  friend class ZelkDialogPresenter;
  std::optional<std::any> result_;
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* title_;
  QLabel* description_;
  QToolButton* closeButton_;
  QVBoxLayout* content_;
  QHBoxLayout* footer_;
  QSize maxSize_{720, QWIDGETSIZE_MAX};
  QSize preferred_;
  QPointer<QAbstractButton> defaultButton_;
  bool closed_ = false;
  bool dismissBlocked_ = false;
};

// Width at most 720; height at most 0.8 of the window that holds `context`.
QSize zelkDialogConstraints(QWidget* context);

class ZelkDialogPresenter {
 public:
  // Shows `dialog` modally over the window of `context` and calls `onClosed`
  // once with its value. The dialog is deleted after it closes.
  static void present(QWidget* context, ZelkDialog* dialog, bool barrierDismissible,
                      std::function<void(std::optional<std::any>)> onClosed);
  // The dialogs open over a window, bottom first.
  static QList<ZelkDialog*> openDialogs(QWidget* window);
  static QWidget* windowFor(QWidget* context);
};

template <class T>
QFuture<std::optional<T>> showZelkDialog(QWidget* context, const std::function<ZelkDialog*()>& builder,
                                         bool barrierDismissible = true) {
  auto promise = std::make_shared<QPromise<std::optional<T>>>();
  QFuture<std::optional<T>> future = promise->future();
  promise->start();
  ZelkDialog* dialog = builder();
  ZelkDialogPresenter::present(context, dialog, barrierDismissible, [promise](std::optional<std::any> value) {
    std::optional<T> out;
    if (value) {
      if (const T* typed = std::any_cast<T>(&*value)) out = *typed;
    }
    promise->addResult(out);
    promise->finish();
  });
  return future;
}

}  // namespace zelk
