// The one frame of every client-data dialog (directories, DBC import and
// export, icon extraction, first-run wizard, update): a title row, a content
// widget and a row of action buttons, plus the small widgets those dialogs are
// built from. These hold no state; the dialogs pass in the values of their
// view models. SettingDialog is the kit dialog that shows one shell at a time;
// LiveSettingDialog redraws it when a watched value changes.
#pragma once

#include <QColor>
#include <QList>
#include <QProperty>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_theme.hpp"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace zelk {

class StringFieldController;

class SettingDialogShell : public QWidget {
  Q_OBJECT

 public:
  // Made with its dialog as the parent: a view moved into the dialog once built has every widget in it styled
  // again, a good part of the time a view switch takes.
  SettingDialogShell(QWidget* titleRow, QWidget* content, QList<QPushButton*> actions, QWidget* parent = nullptr);

  QWidget* titleRow() const { return titleRow_; }
  QWidget* content() const { return content_; }
  const QList<QPushButton*>& actions() const { return actions_; }

 private:
  QWidget* titleRow_;
  QWidget* content_;
  QList<QPushButton*> actions_;
};

// The kit dialog in its primary variant, without a close icon, limited by
// zelkDialogConstraints; setShell replaces what it shows, makes the new view's
// last button the one Enter presses (the last not marked "zelkDestructive"),
// and moves the focus the old view held into the new one.
class SettingDialog : public ZelkDialog {
  Q_OBJECT

 public:
  explicit SettingDialog(QWidget* parent = nullptr);
  void setShell(SettingDialogShell* shell);
  SettingDialogShell* shell() const { return shell_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SettingDialogShell* shell_ = nullptr;
};

// A SettingDialog whose shell follows values: each change of a watched value
// queues one redraw, coalesced into one per turn of the event loop.
class LiveSettingDialog : public SettingDialog {
  Q_OBJECT

 public:
  explicit LiveSettingDialog(QWidget* parent = nullptr) : SettingDialog(parent) {}

 protected:
  template <class... Properties>
  void watch(Properties&... properties) {
    (notifiers_.push_back(properties.addNotifier([this] { scheduleRebuild(); })), ...);
  }
  void scheduleRebuild();
  virtual void rebuild() = 0;

 private:
  std::vector<QPropertyNotifier> notifiers_;
  bool rebuildQueued_ = false;
};

// The progress panel; its values can be replaced in place while a run reports.
class SettingDialogProgressPanel : public QWidget {
  Q_OBJECT

 public:
  SettingDialogProgressPanel(const QString& detail, const QString& message, std::optional<double> progress,
                             QWidget* trailing = nullptr, QWidget* parent = nullptr);
  void setValues(const QString& detail, const QString& message, std::optional<double> progress);

  QString percentText() const;
  QString messageText() const;
  QString detailText() const;
  bool showsSpinner() const;
  bool showsPreparing() const;

 private:
  QWidget* spinner_;
  QWidget* progressRow_;
  QLabel* percent_;
  QProgressBar* bar_;
  QLabel* message_;
  QLabel* detail_;
  QLabel* preparing_;
};

// The fraction as a whole percentage, clamped to 0..100: 0.456 -> "46%".
QString settingDialogPercent(double progress);

// Icons are glyph names of the icon font ("circleCheck").
QWidget* settingDialogTitleRow(const QString& icon, const QString& title, std::optional<QColor> iconColor = std::nullopt);
QWidget* settingDialogPathField(StringFieldController& controller, std::function<void()> browse,
                                const QString& placeholder, std::function<void(const QString&)> onChanged = {});
QWidget* settingDialogReadonlyPath(QWidget* context, const QString& path);
SettingDialogProgressPanel* settingDialogProgressPanel(QWidget* context, const QString& detail, const QString& message,
                                                       std::optional<double> progress, QWidget* trailing = nullptr);
QWidget* settingDialogBanner(const QColor& color, const QString& icon, const QString& message);
QWidget* settingDialogMutedHint(QWidget* context, const QString& text);
// A label in the theme's text font, drawn in color.
QLabel* settingDialogLabel(const QString& text, int size, const QColor& color, int weight = 400);
// The spinner centred in a row, while a dialog waits for its first values.
QHBoxLayout* settingDialogSpinnerRow(int size = 20, int lineWidth = 2);
// A button of the theme; the icon glyph is drawn in the button's text colour.
QPushButton* settingDialogButton(const QString& label, theme::ButtonStyle style, bool small = false,
                                 const QString& icon = QString());
// The small cancel button of a running task: "正在取消…" and disabled while it cancels.
QPushButton* settingDialogCancelButton(const QString& label, bool cancelling);
void settingDialogSetCancelling(QPushButton* cancel, const QString& label, bool cancelling);

}  // namespace zelk
