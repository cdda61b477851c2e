/*
 * Builds the edit form for one reference loot row and converts its route arguments to and from a
 * Route. The page hands its view model to the DetailPage base and starts one tab, whose builder
 * makes the form view over that same view model. The view model's isReferenceRow drives the Item
 * cell, its label and the quest field through property notifiers, each paired with a direct call
 * for the first state. Saving goes through the view model, and its outcome is reported as a toast.
 */
#include "page/loot/reference_loot_template_detail_page.hpp"

#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/loot/loot_tab_support.hpp"
#include "router/route_key.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/editor/detail_tabs.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// An empty key becomes an invalid QVariant, which is how a route stands for a new row.
QVariant recordKeyOf(const std::optional<ReferenceLootTemplateKey>& key) {
  return key ? routeKey(*key) : QVariant();
}

// The Item cell: a plain number for a row that names a further group, the
// item picker otherwise; both on the same controller, so the value stays.
class ReferenceItemInput final : public QWidget {
 public:
  // Both editors are built up front and stay in the stack, so a switch changes just which one
  // shows. The order of the addWidget calls matters: the picker is index 0 and the number input
  // index 1, and follow() relies on that.
  ReferenceItemInput(ReferenceLootTemplateDetailViewModel& vm, IntFieldController& controller,
                     const QString& placeholder, QWidget* parent)
      : QWidget(parent), vm_(vm) {
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(
        makeEntityPicker(controller, ZelkEntityPickerDelegates::itemTemplate(), placeholder, false, this));
    auto* number = new ZelkNumberInput(controller, placeholder, false, this);
    number->setObjectName(QStringLiteral("referenceRowNumber"));
    stack_->addWidget(number);
    // The notifier reports later changes but not the present value, so the first state is set by
    // hand.
    follow();
    // The subscription ends when notifier_ is destroyed with this widget, so the captured this
    // does not outlive it.
    notifier_ = vm.isReferenceRow.addNotifier([this] { follow(); });
  }

 private:
  void follow() { stack_->setCurrentIndex(vm_.isReferenceRow.value() ? 1 : 0); }

  ReferenceLootTemplateDetailViewModel& vm_;
  QStackedLayout* stack_ = nullptr;
  QPropertyNotifier notifier_;
};

std::vector<FormSectionSpec> referenceLootSections(ReferenceLootTemplateDetailViewModel& vm) {
  using namespace form;
  static const auto questOptions = selectOptions({{0, QStringLiteral("否")}, {1, QStringLiteral("是")}});
  // Captures the view model by reference, so it must outlive each form built from these sections.
  EntityPickerFactory item = [&vm](IntFieldController& controller, const QString& placeholder,
                                   QWidget* parent) -> QWidget* {
    return new ReferenceItemInput(vm, controller, placeholder, parent);
  };
  // The second argument of each field is its lookup name. The view finds "item" and
  // "questRequired" by these names, so a rename has to be made there as well.
  return {
      {QStringLiteral("基本信息"),
       {{input(QStringLiteral("Entry"), "entry", QStringLiteral("Entry")),
         picker(QStringLiteral("物品ID"), "item", QStringLiteral("Item"), item),
         picker(QStringLiteral("引用模板 ID"), "reference", QStringLiteral("Reference"),
                entityPickerOf(ZelkEntityPickerDelegates::referenceLoot())),
         input(QStringLiteral("掉落几率"), "chance", QStringLiteral("Chance (%)"))},
        {select(QStringLiteral("需要任务"), "questRequired", QStringLiteral("QuestRequired"), questOptions),
         flags(QStringLiteral("掉落模式"), "lootMode", QStringLiteral("LootMode"), lootModeFlags(),
               QStringLiteral("掉落模式")),
         input(QStringLiteral("组ID"), "groupId", QStringLiteral("GroupId"))},
        {input(QStringLiteral("最小数量"), "minCount", QStringLiteral("MinCount")),
         input(QStringLiteral("最大数量"), "maxCount", QStringLiteral("MaxCount")),
         spanning(input(QStringLiteral("备注"), "comment", QStringLiteral("Comment")), 0)}}},
  };
}

}  // namespace

QString ReferenceLootTemplateDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  args.recordKey = recordKeyOf(referenceLootTemplateKey);
  return detailRouteArgsText(RouteName::ReferenceLootTemplateDetailRoute, args);
}

Route ReferenceLootTemplateDetailRouteArgs::route() const {
  // The record key comes before the text key here, the reverse of the member order in the struct.
  return Route::detail(RouteName::ReferenceLootTemplateDetailRoute, recordKeyOf(referenceLootTemplateKey), key);
}

// Reverses route(). A route without arguments leaves key empty, and the row key is read from the
// route separately.
ReferenceLootTemplateDetailRouteArgs ReferenceLootTemplateDetailRouteArgs::fromRoute(const Route& route) {
  ReferenceLootTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.referenceLootTemplateKey = routeKeyOf<ReferenceLootTemplateKey>(route);
  return out;
}

ReferenceLootTemplateView::ReferenceLootTemplateView(ReferenceLootTemplateDetailViewModel& viewModel,
                                                     QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), sections_(referenceLootSections(viewModel)) {
  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 16});
  QWidget* content = formColumn.content;
  QVBoxLayout* column = formColumn.column;
  form_ = FormBuilder::build(sections_, viewModel.form(), std::nullopt, content);
  column->addWidget(form_.widget);
  // The label beside the Item cell changes with the Reference field.
  if (QWidget* item = form_.control("item"); item && item->parentWidget()) {
    // If the parent is of another type the cast gives null, and the label is then left as built.
    itemRow_ = dynamic_cast<ZelkFormItem*>(item->parentWidget());
  }
  buttons_ = addFormButtons(formColumn, viewModel.busy, [this] { persist(); });

  referenceNotifier_ = viewModel.isReferenceRow.addNotifier([this] { followReference(); });
  // Sets the label and the quest field for the row as it is now; the notifier above covers later
  // changes.
  followReference();
}

QString ReferenceLootTemplateView::itemLabel() const { return itemRow_ ? itemRow_->labelText() : QString(); }

QPushButton* ReferenceLootTemplateView::saveButton() const { return buttons_->saveButton(); }

// Touches the label and the enabled state but not the values: a quest flag set before a reference
// was entered stays in the field while it is disabled.
void ReferenceLootTemplateView::followReference() {
  const bool reference = viewModel_.isReferenceRow.value();
  if (itemRow_) itemRow_->setLabelText(reference ? QStringLiteral("引用行标识") : QStringLiteral("物品ID"));
  if (QWidget* quest = form_.control("questRequired")) quest->setEnabled(!reference);
}

void ReferenceLootTemplateView::persist() {
  // The save finishes later, when the page may be gone. The QPointer turns null if the view model
  // is destroyed, and the sections are copied so that the failure text does not read them from
  // this view.
  QPointer<ReferenceLootTemplateDetailViewModel> viewModel(&viewModel_);
  const auto sections = sections_;
  toastWriteOutcome(
      toastContext_, viewModel_.persist(), {&viewModel_, &viewModel_.error, false}, [] { return QStringLiteral("保存成功"); },
      [viewModel, sections](std::exception_ptr failure) {
        // Without the view model there is no form to relate the error to, so the plain message is
        // used.
        if (!viewModel) return QString::fromStdString(zelkErrorMessage(failure));
        return saveFailureText(failure, sections, viewModel->form());
      });
}

ReferenceLootTemplateDetailPage::ReferenceLootTemplateDetailPage(
    std::optional<ReferenceLootTemplateKey> referenceLootTemplateKey, QWidget* parent)
    : ReferenceLootTemplateDetailPage(referenceLootTemplateKey,
                                      ServiceLocator::instance().create<ReferenceLootTemplateDetailViewModel>(),
                                      parent) {}

ReferenceLootTemplateDetailPage::ReferenceLootTemplateDetailPage(
    std::optional<ReferenceLootTemplateKey> referenceLootTemplateKey,
    std::unique_ptr<ReferenceLootTemplateDetailViewModel> viewModel, QWidget* parent)
    : DetailPage(QStringLiteral("关联掉落详情"), referenceLootTemplateKey, std::move(viewModel), parent) {
  start({fixedFormTab(QStringLiteral("关联掉落"), [this](QWidget* parent) -> QWidget* {
    // this-> is needed: a bare viewModel would name the constructor's parameter, which has already
    // been handed to the base.
    auto* view = new ReferenceLootTemplateView(this->viewModel(), parent);
    view->setToastContext(this);
    return view;
  })});
}

}  // namespace zelk
