// The editor of a record's rows in its companion locale table: one editable
// line per locale row, lines can be added and removed, and all are saved
// together through the delegate's save, which writes them as one unit.
// Loading and saving run on a worker thread.
#pragma once

#include "widget/dialog/zelk_dialog.hpp"
#include "widget/locale/locale_save.hpp"

#include <QFuture>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace zelk {

class ZelkInlineError;

class DatabaseLocaleRow {
 public:
  DatabaseLocaleRow(std::optional<QString> locale, QMap<QString, QString> values)
      : locale_(std::move(locale)), values_(std::move(values)) {}
  // A loaded row: its locale is its "locale" entry.
  static DatabaseLocaleRow persisted(QMap<QString, QString> values) {
    std::optional<QString> locale = values.value(QStringLiteral("locale"));
    return DatabaseLocaleRow(std::move(locale), std::move(values));
  }

  // The locale when loaded; none for a line added in the dialog.
  const std::optional<QString>& locale() const { return locale_; }
  const QMap<QString, QString>& values() const { return values_; }
  bool operator==(const DatabaseLocaleRow&) const = default;

 private:
  std::optional<QString> locale_;
  QMap<QString, QString> values_;
};

struct DatabaseLocaleChanges {
  std::vector<DatabaseLocaleRow> rows;  // every line shown, in screen order
  QStringList deletedLocales;           // loaded locales no line still carries, in load order
};

// The changes of the lines on screen against the locales that were loaded.
DatabaseLocaleChanges diffLocaleRows(const QStringList& initialLocales, std::vector<DatabaseLocaleRow> rows);

class DatabaseLocaleEditor final : public ZelkDialog {
 public:
  using LoadRows = std::function<std::vector<DatabaseLocaleRow>()>;
  using Save = LocaleSave<DatabaseLocaleChanges>;

  // Loads, then opens the editor. Resolves to true after a successful save,
  // to nothing when cancelled, when loading failed or the caller went away.
  // `columns` are the table's columns of the keys, so that a value the
  // database refuses is named by its header (none: the keys are the columns).
  static QFuture<std::optional<bool>> show(QWidget* context, const QStringList& headers, const QStringList& keys,
                                           LoadRows loadRows, Save save, const QString& title,
                                           const QStringList& columns = {});

  DatabaseLocaleEditor(QWidget* context, const QString& title, QStringList keys, QStringList headers,
                       const std::vector<DatabaseLocaleRow>& initialRows, Save saveRows,
                       const QStringList& columns = {});

  void addRow();
  void removeRow(int index);
  void save();

  int lineCount() const { return int(rows_.size()); }
  // The text input of a key; none for "locale", which is a select.
  QLineEdit* input(int line, int key) const;
  // The line's language: the locales the tables know, and a stored one outside them.
  QComboBox* localeSelect(int line) const;
  QToolButton* removeButton(int line) const;
  bool saving() const { return saving_; }
  // The lines differ from what the dialog opened with (a text typed back is no change).
  bool hasChanges() const;
  std::optional<QString> error() const { return error_; }
  QPushButton* addButton() const { return addButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* saveButton() const { return saveButton_; }
  bool showsHint() const;

 private:
  struct Line {
    std::optional<QString> locale;
    std::vector<QLineEdit*> inputs;  // none at the "locale" key
    QComboBox* localeSelect = nullptr;
    QString text(int key) const;
    QToolButton* remove = nullptr;
    QWidget* widget = nullptr;
  };

  void appendLine(std::optional<QString> locale, const QStringList& texts);
  void redraw();
  // Each line's loaded locale and texts, in screen order.
  std::vector<std::pair<std::optional<QString>, QStringList>> shownLines() const;
  // The header of a refused column; empty for a column the dialog does not show.
  QString headerOfColumn(const std::string& column) const;

  QString title_;
  QStringList keys_;
  QStringList headers_;
  QStringList columns_;
  QStringList initialLocales_;
  Save save_;
  std::vector<Line> rows_;
  std::vector<std::pair<std::optional<QString>, QStringList>> opened_;
  bool saving_ = false;
  std::optional<QString> error_;
  ZelkInlineError* errorBox_ = nullptr;
  QLabel* hint_ = nullptr;
  QVBoxLayout* lines_ = nullptr;
  QPushButton* addButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
};

}  // namespace zelk
