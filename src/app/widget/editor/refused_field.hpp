// Showing the user which field a failed save refused: the field's control is
// scrolled into view, focused and outlined in the destructive colour until the
// user next types or clicks in it. Controls made by the form builder carry
// their controller's identity, so any form of any page is found the same way.
// UI thread only.
#pragma once

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

class FieldControllerBase;
class RecordFormFields;

// Remembers which controller a built control edits.
void tagFieldControl(QWidget* control, const FieldControllerBase& controller);

// Remembers the label a control stands under, for forms that know their
// labels only as widgets; fieldControlLabel reads it back, else the label of
// the form item the control stands in (empty: none).
void tagFieldLabel(QWidget* control, const QString& label);
QString fieldControlLabel(const QWidget* control);

// Remembers the column a control edits, for forms whose controllers no record
// form names (a tab's row dialog of hand-made controllers).
void tagFieldColumn(QWidget* control, const QString& column);

// The control of `field` of `form` in the application's windows, a shown one first.
QWidget* findFieldControl(const RecordFormFields& form, std::string_view field);

// The control that edits `column` among `scope`'s children: the record form's
// field of it where `form` is given and names one, else the control tagged
// with the column; a shown one first, null when none.
QWidget* findColumnControl(const QWidget* scope, const RecordFormFields* form, std::string_view column);

// The label the user reads a column by in `scope`: the label of the control
// that edits it (findColumnControl), empty when the form shows none. Every
// refusal of a column a form shows is named so.
QString columnLabel(const QWidget* scope, const RecordFormFields* form, std::string_view column);

// Scrolls to the control of `field`, focuses it and outlines it; any earlier
// outline in that window goes. Does nothing when no window shows the form.
void markRefusedField(const RecordFormFields& form, std::string_view field);
// The same for several fields refused together (the parts of a taken key):
// each is outlined, the last is focused.
void markRefusedFields(const RecordFormFields& form, const std::vector<std::string>& fields);
// The same for controls found otherwise (findColumnControl); null ones are skipped.
void markRefusedControls(const std::vector<QWidget*>& controls);

// The outline drawn around a refused field's control.
class RefusedFieldMark final : public QWidget {
  Q_OBJECT

 public:
  explicit RefusedFieldMark(QWidget* control);
  QWidget* control() const { return control_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  QWidget* control_;
};

}  // namespace zelk
