/*
 * Opens a paged search dialog over one of two tables, chosen by the sign of the field's value. A
 * click on the trailing button runs openDialog, which reads the field through its controller,
 * passes the value to signedPickerConfig and writes a picked id back through the same controller.
 * The dialog works on ids without sign: the sign comes off while the config is built and goes back
 * on in resultOf.
 */
#include "widget/picker/zelk_signed_entity_picker.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

PagedPickerConfig<SignedEntityBrief> signedPickerConfig(const SignedEntitySource& positiveSource,
                                                        const SignedEntitySource& negativeSource,
                                                        qint64 initialValue, int screenHeight) {
  // Zero takes the positive table. With -17 the negative table opens, filtered on 17 with 17
  // selected, and picking 20 there returns -20.
  const bool isPositive = initialValue >= 0;
  const SignedEntitySource& source = isPositive ? positiveSource : negativeSource;
  PagedPickerConfig<SignedEntityBrief> config;
  config.title = source.title;
  config.failureText = source.failureText;
  config.filterLabels = {QStringLiteral("编号"), QStringLiteral("名称")};
  config.filterSpacing = 8;
  config.buttonSpacing = 8;
  config.buttonFlex = 1;
  config.columns = {
      {QStringLiteral("编号"), 120.0, 0,
       [](const SignedEntityBrief& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {QStringLiteral("名称"), std::nullopt, 1,
       [](const SignedEntityBrief& r) { return ZelkTableCell::ofText(r.name); }},
  };
  config.idOf = [](const SignedEntityBrief& r) { return r.id; };
  // The lambdas hold copies of the two functions, because source is only a reference and the
  // config leaves this call.
  auto search = source.search;
  auto count = source.count;
  config.search = [search](int page, const QStringList& texts, AbsentClientTables* noted) {
    return search(page, texts.value(0), texts.value(1), noted);
  };
  config.count = [count](const QStringList& texts, AbsentClientTables* noted) {
    return count(texts.value(0), texts.value(1), noted);
  };
  config.emptyText = QStringLiteral("无匹配数据");
  config.emptyBoxHeight = screenHeight / 2;
  config.tableMaxHeight = screenHeight / 2;
  // A field of 0 opens the dialog with no filter and no selected row.
  if (initialValue != 0) {
    const qint64 magnitude = initialValue < 0 ? -initialValue : initialValue;
    config.initialFilters << QString::number(magnitude);
    config.initialSelection = magnitude;
  }
  config.resultOf = [isPositive](qint64 id) { return isPositive ? id : -id; };
  return config;
}

ZelkSignedEntityPicker::ZelkSignedEntityPicker(IntFieldController& controller, SignedEntitySource negativeSource,
                                               const QString& placeholder, SignedEntitySource positiveSource,
                                               QWidget* parent)
    : QLineEdit(parent),
      controller_(controller),
      negativeSource_(std::move(negativeSource)),
      positiveSource_(std::move(positiveSource)) {
  setPlaceholderText(placeholder);
  bindLineEdit(this, controller.editingController());
  button_ = addTrailingButton(this, ZelkIcons::kSearch);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { openDialog(); });
}

void ZelkSignedEntityPicker::openDialog() {
  qint64 value = 0;
  // collect can throw; the error is then shown only if the picker is visible, and no dialog opens.
  try {
    value = controller_.collect();
  } catch (...) {
    if (isVisible()) DialogUtil::instance().error(kit::errorText(std::current_exception()));
    return;
  }
  if (!isVisible()) return;
  const int screenHeight = window()->height();
  // The dialog may outlast the picker, so the callback goes through this guarded pointer.
  QPointer<ZelkSignedEntityPicker> self(this);
  showZelkDialog<qint64>(this, [&] {
    dialog_ = new PagedPickerDialog<SignedEntityBrief>(
        this, signedPickerConfig(positiveSource_, negativeSource_, value, screenHeight));
    return dialog_;
  }).then(QCoreApplication::instance(), guardedBy(this, [self](std::optional<qint64> picked) {
            if (!self) return;
            // Cleared on cancel too; an empty result leaves the field as it was.
            self->dialog_ = nullptr;
            if (picked) self->controller_.init(*picked);
          }));
}

}  // namespace zelk
