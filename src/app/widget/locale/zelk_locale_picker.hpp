// A localised text of a form: the main text is edited in the input and saved
// with the form; the trailing "languages" button opens the locale editor of
// the record (its locale-table rows, or the sixteen slots of a client
// string). The button is enabled only once the record has an owner. The
// multi-line form of it is ZelkLocaleTextArea (zelk_text_area.hpp).
#pragma once

#include "form_model/field_controller.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "entity/dbc_locale.hpp"

#include <QLineEdit>

#include <any>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QToolButton;

namespace zelk {

// loadRows and save run on a worker thread; rows are built with
// DatabaseLocaleRow::persisted. save writes the changes as one unit through
// the LocaleWrite it is handed and reports failure by throwing. subject (UI
// thread) names what a save for the owner writes: the owner's translations
// in its table, shared by every text of that table.
struct DatabaseLocaleEditorDelegate {
  QStringList keys;     // the first is always "locale"
  QStringList headers;  // same length
  std::function<std::vector<DatabaseLocaleRow>(qint64 ownerId)> loadRows;
  std::function<void(LocaleWrite& write, qint64 ownerId, const DatabaseLocaleChanges& changes)> save;
  std::function<WriteSubject(qint64 ownerId)> subject;
  QStringList columns = {};  // the table's column of each key (empty: the keys)
};

struct CompositeKeyLocaleEditorDelegate {
  QStringList keys;
  QStringList headers;
  std::function<std::vector<DatabaseLocaleRow>(const std::any& ownerKey)> loadRows;
  std::function<void(LocaleWrite& write, const std::any& ownerKey, const DatabaseLocaleChanges& changes)> save;
  std::function<WriteSubject(const std::any& ownerKey)> subject;
  QStringList columns = {};  // the table's column of each key (empty: the keys)
};

// save gets the slots to write, in slot order (the dialog hands over the ones
// the user changed); the others stay as stored.
struct DbcLocaleFieldEditorDelegate {
  DbcLocaleFieldDefinition definition;
  std::function<std::vector<DbcLocaleFieldValue>(qint64 recordId)> load;
  std::function<void(LocaleWrite& write, qint64 recordId, const std::vector<DbcLocaleFieldValue>& values)> save;
  std::function<WriteSubject(qint64 recordId)> subject;
};

using ZelkLocaleEditorDelegate =
    std::variant<DatabaseLocaleEditorDelegate, CompositeKeyLocaleEditorDelegate, DbcLocaleFieldEditorDelegate>;

// The languages button of a localised text and the locale editor it opens,
// shared by the one-line picker and the multi-line text area. The main text
// is the controller's; the button is enabled only once there is an owner.
class ZelkLocaleControl {
 public:
  using OnSaved = std::function<void(const std::vector<DbcLocaleFieldValue>&)>;

  virtual ~ZelkLocaleControl() = default;
  ZelkLocaleControl(const ZelkLocaleControl&) = delete;
  ZelkLocaleControl& operator=(const ZelkLocaleControl&) = delete;

  // A record stored or loaded later gets its owner here.
  void setOwner(std::optional<qint64> ownerId, std::optional<std::any> ownerKey = std::nullopt);
  void openLocaleDialog();
  QToolButton* button() const { return button_; }

 protected:
  // `widget` is the control itself: the editor opens over it and its end ends what the editor hands back.
  ZelkLocaleControl(QWidget* widget, StringFieldController& controller, ZelkLocaleEditorDelegate delegate,
                    const QString& title, OnSaved onSaved);
  // Call once from the control's constructor, with its button.
  void attachButton(QToolButton* button, std::optional<qint64> ownerId, std::optional<std::any> ownerKey);

 private:
  QWidget* widget_;
  StringFieldController& controller_;
  ZelkLocaleEditorDelegate delegate_;
  std::optional<qint64> ownerId_;
  std::optional<std::any> ownerKey_;
  QString title_;
  OnSaved onSaved_;
  QToolButton* button_ = nullptr;
};

class ZelkLocalePicker final : public QLineEdit, public ZelkLocaleControl {
 public:
  ZelkLocalePicker(StringFieldController& controller, ZelkLocaleEditorDelegate delegate,
                   std::optional<qint64> ownerId, const QString& placeholder, const QString& title,
                   OnSaved onSaved = {}, std::optional<std::any> ownerKey = std::nullopt, QWidget* parent = nullptr);
};

}  // namespace zelk
