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
// labels only as widgets; fieldControlLabel reads it back (empty: none).
void tagFieldLabel(QWidget* control, const QString& label);
QString fieldControlLabel(const QWidget* control);

// The control of `field` of `form` in the application's windows, a shown one first.
QWidget* findFieldControl(const RecordFormFields& form, std::string_view field);

// Scrolls to the control of `field`, focuses it and outlines it; any earlier
// outline in that window goes. Does nothing when no window shows the form.
void markRefusedField(const RecordFormFields& form, std::string_view field);
// The same for several fields refused together (the parts of a taken key):
// each is outlined, the last is focused.
void markRefusedFields(const RecordFormFields& form, const std::vector<std::string>& fields);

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
