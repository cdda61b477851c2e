// A column naming a row of one table when zero or positive and of another
// when negative (an area or the negated id of a quest sort; a creature or the
// negated entry of a game object). The sign of the field when the dialog
// opens picks the table; the dialog returns the id with that sign.
#pragma once

#include "widget/dialog/dialog_util.hpp"
#include "form_model/field_controller.hpp"
#include "widget/picker/paged_picker_dialog.hpp"
#include "widget/picker/trailing_button.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_readonly_input.hpp"

#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace zelk {

struct SignedEntityBrief {
  qint64 id = 0;  // unsigned id of the row in its table
  QString name;
};

// One table of a signed picker; `search` and `count` run on a worker thread.
struct SignedEntitySource {
  QString title;
  QString failureText;
  std::function<std::vector<SignedEntityBrief>(int page, const QString& idText, const QString& nameText,
                                               AbsentClientTables* noted)>
      search;
  std::function<qint64(const QString& idText, const QString& nameText, AbsentClientTables* noted)> count;
};

// The dialog's set-up for a field value; `screenHeight` sizes the result area.
PagedPickerConfig<SignedEntityBrief> signedPickerConfig(const SignedEntitySource& positiveSource,
                                                        const SignedEntitySource& negativeSource,
                                                        qint64 initialValue, int screenHeight);

class ZelkSignedEntityPicker final : public QLineEdit {
 public:
  ZelkSignedEntityPicker(IntFieldController& controller, SignedEntitySource negativeSource,
                         const QString& placeholder, SignedEntitySource positiveSource, QWidget* parent = nullptr);

  QToolButton* button() const { return button_; }
  PagedPickerDialog<SignedEntityBrief>* openDialogWidget() const { return dialog_; }
  void openDialog();

 private:
  IntFieldController& controller_;
  SignedEntitySource negativeSource_;
  SignedEntitySource positiveSource_;
  QToolButton* button_ = nullptr;
  QPointer<PagedPickerDialog<SignedEntityBrief>> dialog_;
};

}  // namespace zelk
