/*
 * Edits texts by locale as a list of lines in a dialog and hands the caller's write function only
 * the difference. Stored rows are loaded in the background, then each becomes a line that keeps
 * the locale and values it came with. A save compares the shown lines with those: locales whose
 * line has gone are listed as deleted, added lines go whole and loaded ones only as far as they
 * changed. The saving flag locks the controls while a save runs, and redraw brings them in step
 * with that flag, the error text and the lines.
 */
#include "widget/locale/database_locale_editor.hpp"

#include "infrastructure/async/background_task.hpp"
#include "widget/locale/locale_row_changes.hpp"
#include "widget/locale/locale_save.hpp"

#include "widget/dialog/unsaved_changes.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "constant/world_locale.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_theme.hpp"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace zelk {

// Compares by the locale a row was loaded under, not by the language it now shows. With "ja" and
// "ko" loaded, removing the "ja" line lists "ja" as deleted, while switching that line to another
// language does not. A row without a stored locale keeps nothing, even when it shows a deleted
// language again.
DatabaseLocaleChanges diffLocaleRows(const QStringList& initialLocales, std::vector<DatabaseLocaleRow> rows) {
  DatabaseLocaleChanges changes;
  QSet<QString> kept;
  for (const auto& row : rows) {
    if (row.locale()) kept.insert(*row.locale());
  }
  for (const QString& locale : initialLocales) {
    if (!kept.contains(locale)) changes.deletedLocales << locale;
  }
  changes.rows = std::move(rows);
  return changes;
}

// Builds the part of a loaded row that has to be written, or nullopt when nothing changed. keys,
// texts and edited run in parallel, one entry per column.
std::optional<DatabaseLocaleRow> changedLocaleRow(const DatabaseLocaleRow& loaded, const QStringList& keys,
                                                  const QStringList& texts, const std::vector<bool>& edited) {
  QMap<QString, QString> written;
  for (qsizetype k = 0; k < keys.size(); ++k) {
    const auto stored = loaded.values().constFind(keys[k]);
    const bool wasNull = stored == loaded.values().constEnd();
    // A key beyond the end of edited counts as untouched.
    const bool touched = std::size_t(k) < edited.size() && edited[std::size_t(k)];
    const QString text = texts.value(k);
    // An input shows NULL and an empty string alike, so the two cases differ. A NULL column is
    // written once it was edited or holds text, and left NULL otherwise; a stored "abc" is written
    // only when the text is no longer "abc", even if it was edited and put back.
    if (wasNull ? (touched || !text.isEmpty()) : text != *stored) written.insert(keys[k], text);
  }
  if (written.isEmpty()) return std::nullopt;
  // A row with any change also carries its shown language, changed or not. The row itself keeps
  // the loaded locale: a "ja" line switched to "ko" gives locale() "ja" with the value "ko".
  const qsizetype localeIndex = keys.indexOf(QStringLiteral("locale"));
  if (localeIndex >= 0) written.insert(QStringLiteral("locale"), texts.value(localeIndex));
  return DatabaseLocaleRow(loaded.locale(), std::move(written));
}

namespace {

const QString kLocaleKey = QStringLiteral("locale");

QStringList worldLocaleCodes() {
  QStringList codes;
  // The size is passed because a string_view need not end in a null character.
  for (std::string_view code : kWorldLocales) codes << QString::fromLatin1(code.data(), qsizetype(code.size()));
  return codes;
}

// The language of one line, chosen from the locales the tables know; a stored
// code outside them is an entry of its own, so the row still shows as stored.
class LocaleSelect final : public ZelkSelectBase {
 public:
  LocaleSelect(const QString& current, QWidget* parent)
      : ZelkSelectBase(QStringLiteral("locale"), true, std::nullopt, parent) {
    QStringList codes = worldLocaleCodes();
    // Appended to this select's own copy of the list, so other lines do not offer the code. Empty
    // text is not appended; when the list lacks it, indexOf gives -1 and nothing is selected.
    if (!current.isEmpty() && !codes.contains(current)) codes << current;
    setLabels(codes);
    setCurrentIndex(int(codes.indexOf(current)));
  }
};

// A loaded line's values as loaded (no entry for NULL) and which of its texts
// the user edited, kept beside the line's widget.
class LoadedLine final : public QObject {
 public:
  // Parented to the line's widget, so it is destroyed with the line. It must be made after the
  // controls are filled, or filling them would count as an edit. A flag once set stays set, even
  // when the text is put back.
  LoadedLine(const DatabaseLocaleRow& row, const std::vector<QLineEdit*>& inputs, QComboBox* locale,
             std::size_t localeKey, QWidget* line)
      : QObject(line), row_(row), edited_(inputs.size(), false) {
    for (std::size_t k = 0; k < inputs.size(); ++k) {
      // The locale key has a null slot here; its edits come from the select below.
      if (inputs[k]) QObject::connect(inputs[k], &QLineEdit::textChanged, this, [this, k] { edited_[k] = true; });
    }
    if (locale) {
      QObject::connect(locale, &QComboBox::currentIndexChanged, this, [this, localeKey] { edited_[localeKey] = true; });
    }
  }
  // Told by its type through RTTI: the class has no meta-object of its own,
  // so findChild would take the line's first child of any type for it.
  static LoadedLine* of(QWidget* line) {
    for (QObject* child : line->children()) {
      if (auto* loaded = dynamic_cast<LoadedLine*>(child)) return loaded;
    }
    return nullptr;
  }
  const DatabaseLocaleRow& row() const { return row_; }
  const std::vector<bool>& edited() const { return edited_; }

 private:
  DatabaseLocaleRow row_;
  std::vector<bool> edited_;
};

}  // namespace

// Loads first and opens the dialog only when that succeeded. The returned future gives nullopt
// when loading failed or the calling page has gone, and otherwise the dialog's result.
QFuture<std::optional<bool>> DatabaseLocaleEditor::show(QWidget* context, const QStringList& headers,
                                                         const QStringList& keys, LoadRows loadRows, Save save,
                                                         const QString& title, const QStringList& columns) {
  struct Loaded {
    std::vector<DatabaseLocaleRow> rows;
    std::exception_ptr error;
  };
  // QPromise cannot be copied, while finish is copied into the continuations below, so they share
  // one promise.
  auto promise = std::make_shared<QPromise<std::optional<bool>>>();
  promise->start();
  QFuture<std::optional<bool>> future = promise->future();
  const auto finish = [promise](std::optional<bool> value) {
    promise->addResult(value);
    promise->finish();
  };
  QPointer<QWidget> caller(context);
  // An exception travels inside Loaded instead of through the future, so a plain continuation
  // receives both outcomes.
  runInBackground([loadRows] {
    Loaded loaded;
    try {
      loaded.rows = loadRows();
    } catch (...) {
      loaded.error = std::current_exception();
    }
    return loaded;
  }).then(QCoreApplication::instance(), [=](Loaded loaded) {
    if (loaded.error) {
      // Logged before the page is checked, so the failure is recorded even when no page is left to
      // show the toast.
      kit::logError(QStringLiteral("加载多语言失败: ") + title, loaded.error);
      if (caller) ZelkToaster::show(caller, QStringLiteral("加载失败: ") + kit::errorText(loaded.error),
                                    ZelkToastStyle::destructive);
      finish(std::nullopt);
      return;
    }
    if (!caller) {
      finish(std::nullopt);
      return;
    }
    showZelkDialog<bool>(caller, [&] {
      return new DatabaseLocaleEditor(caller, title, keys, headers, loaded.rows, save, columns);
    }).then(QCoreApplication::instance(), [finish](std::optional<bool> result) { finish(result); });
  });
  return future;
}

// Without columns, the keys also serve as the column names that headerOfColumn looks up.
DatabaseLocaleEditor::DatabaseLocaleEditor(QWidget* context, const QString& title, QStringList keys,
                                           QStringList headers, const std::vector<DatabaseLocaleRow>& initialRows,
                                           Save saveRows, const QStringList& columns)
    : title_(title),
      keys_(std::move(keys)),
      headers_(headers),
      columns_(columns.isEmpty() ? keys_ : columns),
      save_(std::move(saveRows)) {
  setTitle(title);
  setMaximumPanelSize(zelkDialogConstraints(context));
  // Prefers a height of 560 but never more than the dialog's limit: a limit of 480 gives 480.
  setPreferredPanelSize(QSize(720, std::min(560, zelkDialogConstraints(context).height())));

  errorBox_ = new ZelkInlineError(std::nullopt, this);
  contentLayout()->addWidget(errorBox_);

  auto* header = new QFrame(this);
  header->setObjectName(QStringLiteral("localeHeader"));
  header->setStyleSheet(QStringLiteral("QFrame#localeHeader{border:none;border-bottom:1px solid %1;}")
                            .arg(theme::css(theme::border())));
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(0, 8, 0, 8);
  headerRow->setSpacing(16);
  for (const QString& text : headers) {
    auto* label = new QLabel(text, header);
    label->setStyleSheet(QStringLiteral("color:%1;font-size:13px;").arg(theme::css(theme::mutedForeground())));
    headerRow->addWidget(label, 1);
  }
  // Matches the fixed width of the remove button at the end of each line, so the headers stay over
  // their inputs.
  headerRow->addSpacing(40);
  contentLayout()->addWidget(header);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* body = new QWidget();
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  hint_ = new QLabel(QStringLiteral("暂无多语言数据，点击添加按钮新增"), body);
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setContentsMargins(32, 32, 32, 32);
  hint_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
  bodyLayout->addWidget(hint_);
  // The lines have a layout of their own above the stretch, so added ones follow the others and
  // the stretch takes the space left below.
  lines_ = new QVBoxLayout();
  lines_->setSpacing(0);
  bodyLayout->addLayout(lines_);
  bodyLayout->addStretch();
  scroll->setWidget(body);
  contentLayout()->addWidget(scroll, 1);

  for (const DatabaseLocaleRow& row : initialRows) {
    if (row.locale() && !initialLocales_.contains(*row.locale())) initialLocales_ << *row.locale();
    QStringList texts;
    // A NULL column has no entry and becomes empty text here; LoadedLine keeps the row that still
    // tells the two apart.
    for (const QString& key : keys_) texts << row.values().value(key);
    appendLine(row.locale(), texts);
    // This reference holds only until the next appendLine, which may move the elements of rows_.
    const Line& line = rows_.back();
    // A row without a locale gets no LoadedLine, so a save treats it like an added line and writes
    // it whole.
    if (row.locale()) {
      // The line's widget owns the object, and LoadedLine::of finds it again among the children.
      // Without a locale key indexOf gives -1, raised to 0; the index then goes unused, as such a
      // line has no select.
      new LoadedLine(row, line.inputs, line.localeSelect, std::size_t(std::max<qsizetype>(0, keys_.indexOf(kLocaleKey))),
                     line.widget);
    }
  }

  addButton_ = new QPushButton(QStringLiteral("添加"), this);
  addButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline));
  cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
  cancelButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline));
  saveButton_ = new QPushButton(QStringLiteral("保存"), this);
  saveButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  footerLayout()->addWidget(addButton_);
  footerLayout()->addStretch();
  footerLayout()->addWidget(cancelButton_);
  footerLayout()->addWidget(saveButton_);
  QObject::connect(addButton_, &QPushButton::clicked, this, [this] { addRow(); });
  // Taken once all loaded lines are in place; hasChanges compares against it.
  opened_ = shownLines();
  // 取消, Escape, the close icon or a click beside it ask first while lines changed.
  guardDialogLeave(this, [this] { return !saving_ && hasChanges(); });
  QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { leaveDialog(this); });
  QObject::connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
  // Comes last because it sets the state of the buttons, the hint and the lines, which must all
  // exist.
  redraw();
}

// Each line is paired with its stored locale, so a loaded line replaced by an added one with the
// same texts still counts as a change.
std::vector<std::pair<std::optional<QString>, QStringList>> DatabaseLocaleEditor::shownLines() const {
  std::vector<std::pair<std::optional<QString>, QStringList>> lines;
  for (const Line& line : rows_) {
    QStringList texts;
    for (int k = 0; k < keys_.size(); ++k) texts << line.text(k);
    lines.emplace_back(line.locale, std::move(texts));
  }
  return lines;
}

// Compares what is shown rather than what was touched: "abc" changed to "abcd" and back is no
// change.
bool DatabaseLocaleEditor::hasChanges() const { return shownLines() != opened_; }

QString DatabaseLocaleEditor::headerOfColumn(const std::string& column) const {
  // Column names do not differ by case.
  const QString name = QString::fromStdString(column);
  // Stops at the shorter list, so a column without a header gives empty text, and refusalText then
  // uses the column's own name.
  for (qsizetype i = 0; i < columns_.size() && i < headers_.size(); ++i) {
    if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return headers_[i];
  }
  return {};
}

// Texts are matched to keys by position, and a missing one leaves its control empty. Only a line
// made from a stored row carries a locale; an added one has nullopt.
void DatabaseLocaleEditor::appendLine(std::optional<QString> locale, const QStringList& texts) {
  Line line;
  line.locale = std::move(locale);
  line.widget = new QWidget(this);
  auto* row = new QHBoxLayout(line.widget);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(16);
  for (int k = 0; k < keys_.size(); ++k) {
    if (keys_[k] == kLocaleKey) {
      line.localeSelect = new LocaleSelect(texts.value(k), line.widget);
      // The null slot keeps inputs aligned with keys_, so a key's index is valid in both.
      line.inputs.push_back(nullptr);
      row->addWidget(line.localeSelect, 1);
      continue;
    }
    auto* input = new QLineEdit(texts.value(k), line.widget);
    input->setCursorPosition(0);  // a long stored text shows from its start, not scrolled to its end
    input->setStyleSheet(theme::inputStyle());
    line.inputs.push_back(input);
    row->addWidget(input, 1);
  }
  line.remove = new QToolButton(line.widget);
  line.remove->setIcon(ZelkIcons::icon(ZelkIcons::kRemove, 16, theme::onSurface()));
  line.remove->setIconSize(QSize(16, 16));
  line.remove->setAutoRaise(true);
  line.remove->setCursor(Qt::PointingHandCursor);
  line.remove->setFixedWidth(40);
  QWidget* widget = line.widget;
  QObject::connect(line.remove, &QToolButton::clicked, this, [this, widget] {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].widget == widget) {
        removeRow(int(i));
        return;
      }
    }
  });
  row->addWidget(line.remove);
  lines_->addWidget(line.widget);
  rows_.push_back(std::move(line));
}

void DatabaseLocaleEditor::addRow() {
  if (saving_) return;
  // A new line takes the first locale no line has yet.
  QStringList texts;
  const qsizetype localeKey = keys_.indexOf(kLocaleKey);
  // Without a locale key texts stays empty, and appendLine makes every input blank.
  if (localeKey >= 0) {
    const QStringList codes = worldLocaleCodes();
    // Kept when every code is taken, so the new line then repeats the first language.
    QString free = codes.first();
    for (const QString& code : codes) {
      // Goes by the language each line shows now, so switching a loaded line to another one frees
      // its former code.
      const bool taken = std::any_of(rows_.begin(), rows_.end(), [&](const Line& l) {
        return l.localeSelect && l.localeSelect->currentText() == code;
      });
      if (!taken) {
        free = code;
        break;
      }
    }
    for (qsizetype k = 0; k < keys_.size(); ++k) texts << (k == localeKey ? free : QString());
  }
  appendLine(std::nullopt, texts);
  redraw();
}

// Takes the line off the dialog only; the stored row is affected at the next save, when its locale
// is found missing.
void DatabaseLocaleEditor::removeRow(int index) {
  if (saving_ || index < 0 || index >= int(rows_.size())) return;
  QWidget* widget = rows_[std::size_t(index)].widget;
  rows_.erase(rows_.begin() + index);
  widget->hide();
  // The call can come from the click of a button inside this widget, so it is hidden now and
  // deleted once control is back in the event loop.
  widget->deleteLater();
  redraw();
}

// Null for the locale key, whose control is the select; both indexes must be in range.
QLineEdit* DatabaseLocaleEditor::input(int line, int key) const { return rows_[std::size_t(line)].inputs[std::size_t(key)]; }
QComboBox* DatabaseLocaleEditor::localeSelect(int line) const { return rows_[std::size_t(line)].localeSelect; }

QString DatabaseLocaleEditor::Line::text(int key) const {
  QLineEdit* input = inputs[std::size_t(key)];
  if (input) return input->text();
  return localeSelect ? localeSelect->currentText() : QString();
}
QToolButton* DatabaseLocaleEditor::removeButton(int line) const { return rows_[std::size_t(line)].remove; }
// Asks for the hint's own flag, because isVisible would also be false while the dialog around it
// is not shown.
bool DatabaseLocaleEditor::showsHint() const { return !hint_->isHidden(); }

// Collects the lines, reduces them to what changed and starts the write; the callbacks below then
// close the dialog or unlock it.
void DatabaseLocaleEditor::save() {
  if (saving_) return;
  // Set before redraw, which locks the controls by this flag; it also turns away a second save.
  saving_ = true;
  error_.reset();
  redraw();
  // Every shown line, changed or not, since the search for deleted locales needs them all.
  std::vector<DatabaseLocaleRow> rows;
  std::vector<DatabaseLocaleRow> written;  // added lines whole, loaded ones as far as the user changed them
  for (const Line& line : rows_) {
    QStringList texts;
    QMap<QString, QString> values;
    for (int k = 0; k < keys_.size(); ++k) {
      texts << line.text(k);
      values.insert(keys_[k], texts.back());
    }
    DatabaseLocaleRow shown(line.locale, std::move(values));
    const LoadedLine* loaded = line.locale ? LoadedLine::of(line.widget) : nullptr;
    if (!loaded) {
      written.push_back(shown);
    } else if (auto changed = changedLocaleRow(loaded->row(), keys_, texts, loaded->edited())) {
      // A loaded line without changes is left out of the write but still goes into rows below, or
      // its locale would be taken for deleted.
      written.push_back(std::move(*changed));
    }
    rows.push_back(std::move(shown));
  }
  DatabaseLocaleChanges changes = diffLocaleRows(initialLocales_, std::move(rows));
  // Keeps the deleted locales and replaces the full rows. With "ja" and "ko" loaded, "ko" edited
  // and one line added, rows held three entries and written holds two.
  changes.rows = std::move(written);
  QPointer<DatabaseLocaleEditor> self(this);
  // The write function and the changes are captured by value, so the write does not read the
  // dialog's fields.
  runLocaleSave(this, save_.subject, [write = save_.write, changes](LocaleWrite& locale) { write(locale, changes); },
                QStringLiteral("保存多语言失败: ") + title_,
                {.saved =
                     [self] {
                       if (self->isClosed()) return;
                       self->saving_ = false;
                       // This true becomes the result of the future that show returned.
                       self->closeWith(std::any(true));
                     },
                 .stopped =
                     // The dialog's line tells it; no toast over the page repeats it.
                     [self](const QString& text, bool) {
                       // Ending the saving state unlocks the lines with their texts as typed, so
                       // the user can correct them and save again.
                       self->error_ = text;
                       self->saving_ = false;
                       self->redraw();
                     },
                 .pending =
                     [self](const QString& text) {
                       // Unlike a stopped save, this leaves saving_ set: the text appears while
                       // the dialog stays locked.
                       self->error_ = text;
                       self->redraw();
                     },
                 // A value the database refused is named by the header of its column.
                 .failureText =
                     [self](const std::exception_ptr& failure) {
                       return refusalText(failure, [self](const std::string& column) {
                         return self ? self->headerOfColumn(column) : QString();
                       });
                     }});
}

// Derives the whole state from error_, rows_ and saving_, so it must be called after a change to
// any of them.
void DatabaseLocaleEditor::redraw() {
  errorBox_->setMessage(error_);
  hint_->setVisible(rows_.empty());
  saveButton_->setText(saving_ ? QStringLiteral("保存中...") : QStringLiteral("保存"));
  saveButton_->setEnabled(!saving_);
  // While a save runs nothing may change what is being written, and the
  // dialog stays until its result is known.
  addButton_->setEnabled(!saving_);
  cancelButton_->setEnabled(!saving_);
  setDismissBlocked(saving_);
  for (const Line& line : rows_) {
    line.remove->setEnabled(!saving_);
    for (QLineEdit* input : line.inputs) {
      // Read-only rather than disabled, so the texts can still be selected and copied during a
      // save.
      if (input) input->setReadOnly(saving_);
    }
    if (line.localeSelect) line.localeSelect->setEnabled(!saving_);
  }
}

}  // namespace zelk
