// The standard messages of the editor, shown over the application's root
// window without a widget at hand: an error, a success or warning toast, a
// yes/no question, the one warning of the connection page and a busy indicator.
// UI thread only; every call returns at once.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zelk {

class ZelkDialog;

// The busy indicator of one `loading` call; `dismiss` closes exactly that one.
class LoadingHandle {
 public:
  LoadingHandle() = default;
  bool isOpen() const;

 private:
  friend class DialogUtil;
  explicit LoadingHandle(ZelkDialog* dialog);
  QPointer<ZelkDialog> dialog_;
};

class DialogUtil {
 public:
  static DialogUtil& instance();

  // The window the messages open over (the application's main window).
  void setRootWindow(QWidget* window) { root_ = window; }
  QWidget* rootWindow() const;

  // Resolves when the message is closed (at once without a window). With
  // `shown`, it is told the dialog, so that its words can change while open.
  QFuture<void> error(const QString& message, QPointer<ZelkDialog>* shown = nullptr);
  // An error message, still open, says `message` instead, no longer an error
  // (what became of a write it said was being looked for). False when it has gone.
  static bool retell(const QPointer<ZelkDialog>& shown, const QString& message);
  void success(const QString& message);
  // A toast of something that did not happen, which the user may want to do again.
  void warning(const QString& message);
  // What became of a write the user may have left meanwhile: a success
  // (landed) or warning toast that stays until it is clicked.
  void decision(const QString& message, bool landed);
  // True only when the confirm button was pressed; dismissal is false.
  QFuture<bool> confirm(const QString& confirmLabel, const QString& message, const QString& title,
                        bool destructive = false);
  // The connection page's warning after a connect whose settings were not
  // all kept: config.yaml could not be written, or it was and only the
  // credential store could not keep the password.
  enum class ConnectWarning { configNotSaved, passwordNotStored };
  QFuture<void> alert(ConnectWarning warning = ConnectWarning::configNotSaved);
  LoadingHandle loading();
  void dismiss(LoadingHandle& handle);

 private:
  DialogUtil() = default;
  QPointer<QWidget> root_;
};

// The alert dialog of `error`, `confirm` and `alert`, for callers that show
// one over a particular widget.
ZelkDialog* makeZelkAlertDialog(QWidget* context, const QString& title, const QString& description);

}  // namespace zelk
