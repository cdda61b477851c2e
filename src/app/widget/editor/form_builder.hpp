// Forms built from their declarations (widget/editor/form_field.hpp), bound to
// the controllers of a record form. A big form may be built in stages, a few
// rows per event-loop turn (buildStaged); its controls read their
// controllers when made, so a record filled in meanwhile shows in every row.
// UI thread only; the built widgets never own the controllers.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form_model/record_form.hpp"
#include "widget/editor/form_field.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
// What every form built here also uses: its button row and a save's outcome.
#include "widget/editor/form_buttons.hpp"
#include "widget/editor/save_failure_text.hpp"

namespace zelk {

class ZelkFormSection;

// The built form: the column of sections and each field's control. Copies
// share one form. Asking for a control, or for the locale pickers, of a form
// still being built in stages finishes its build first.
class BuiltForm {
 public:
  QWidget* widget = nullptr;
  QWidget* control(std::string_view field) const;
  template <class W>
  W* controlAs(std::string_view field) const {
    return dynamic_cast<W*>(control(field));
  }
  // Gives every locale picker of the form its owner (a record stored later),
  // those still to be built included.
  void setLocaleOwner(std::optional<qint64> owner) const;
  // The one-line and the multi-line ones.
  const std::vector<ZelkLocaleControl*>& localePickers() const;
  // False while rows of a staged build are still to come.
  bool complete() const;

 private:
  friend class FormBuilder;
  struct Parts {
    std::map<std::string, QWidget*, std::less<>> controls;
    std::vector<ZelkLocaleControl*> localePickers;
    std::optional<qint64> localeOwner;
  };
  void finish() const;

  std::shared_ptr<Parts> parts_ = std::make_shared<Parts>();
  QPointer<StagedBuild> staging_;
};

class FormBuilder {
 public:
  static constexpr int kColumns = 4;

  // The sections, each row's fields in equal cells (`columns` to a row; a
  // shorter row keeps its last cells empty; a field may span cells). A field
  // whose control does not fit its controller is a declaration fault:
  // std::logic_error.
  static BuiltForm build(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                         std::optional<qint64> localeOwner, QWidget* parent = nullptr, int columns = kColumns);
  // The same form, its column and section cards made at once (each held at
  // about its final height) and its rows queued on `staging` (one step each,
  // after the steps queued there before). The declarations
  // are checked at once: a fault throws here, never in a later turn. The
  // sections are copied; `form` must outlive the staging.
  static BuiltForm buildStaged(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                               std::optional<qint64> localeOwner, StagedBuild& staging, QWidget* parent,
                               int columns = kColumns);

  // About the height the card of these rows takes once built; the same for
  // a card of `oneLineRows` rows of one-line controls.
  static int estimatedCardHeight(const std::vector<std::vector<FormField>>& rows);
  static int estimatedCardHeight(int oneLineRows);

  // One field's control over its controller, made inside `parent` (the widget that shows it: a move there later
  // restyles every widget of the control).
  static QWidget* buildControl(const FormField& field, const RecordFormFields& form,
                               std::optional<qint64> localeOwner, QWidget* parent = nullptr);

 private:
  static QWidget* buildRow(const std::vector<FormField>& fields, const RecordFormFields& form,
                           BuiltForm::Parts& parts, int columns, ZelkFormSection* section);
};

}  // namespace zelk
