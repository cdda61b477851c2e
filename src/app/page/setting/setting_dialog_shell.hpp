// The one frame of every client-data dialog (directories, DBC import and
// export, icon extraction, first-run wizard, update): a title row, a content
// widget and a row of action buttons, plus the small widgets those dialogs are
// built from. These hold no state; the dialogs pass in the values of their
// view models. SettingDialog is the kit dialog that shows one shell at a time.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "widget/dialog/zelk_dialog.hpp"

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace zelk {

class StringFieldController;

class SettingDialogShell : public QWidget {
  Q_OBJECT

 public:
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
// zelkDialogConstraints; setShell replaces what it shows.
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

}  // namespace zelk
