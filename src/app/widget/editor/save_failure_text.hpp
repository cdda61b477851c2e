// The text a failed save of a form shows: a value refused by the application
// or by the server names its field by the form's label and marks that field's
// control; anything else is zelkErrorMessage's text. UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form_model/record_form.hpp"
#include "widget/editor/form_field.hpp"

namespace zelk {

// The text a failed save shows. A value the server refused (out of range,
// too long, not a number for its column) names the field by its label;
// everything else is zelkErrorMessage's text.
QString saveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                        const RecordFormFields& form);

// The same for a form built without sections (a row dialog): a refused field
// is named by the label its control was tagged with.
QString saveFailureText(std::exception_ptr failure, const RecordFormFields& form);

// The same for the form among the children of `scope` (a row dialog), with or
// without a record form over its fields: a refused column is named by the
// label of the control that edits it (columnLabel) and that control is marked.
QString saveFailureText(std::exception_ptr failure, const QWidget* scope, const RecordFormFields* form);

// The label of a column a form shows; empty when it shows none.
using ColumnLabel = std::function<QString(const std::string& column)>;

// The same sentences for a form that is not a record form (a translations
// dialog): a refused column is named by `labelOf`, or by its name where that
// has no label.
QString refusalText(std::exception_ptr failure, const ColumnLabel& labelOf);

// The text of a failed save of a record whose key is typed in the field of
// `key`: a key another record holds names that field and the value typed
// (`typed`, when it could be read) and marks the field; anything else is
// saveFailureText's.
QString keySaveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                           const RecordFormFields& form, const FieldControllerBase& key, std::optional<qint64> typed);

}  // namespace zelk
