/*
 * Builds the game object form in stages: fixed sections above and below a "动态数据" section whose
 * fields depend on the selected type. The constructor places the cards at once and queues their
 * rows on staging_, so accessors that need finished rows run the queue to its end first. When the
 * type changes, only the data section is replaced, and steps queued for the old one do nothing.
 * Saving goes through persist with the same section list the form was built from.
 */
#include "page/game_object/game_object_template_view.hpp"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "di/service_locator.hpp"
#include "entity/game_object/game_object_template_entity.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/editor/form_save.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/kit_support.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_integer_field_row.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

using D = ZelkEntityPickerDelegates;

// The sections above and below "动态数据".
std::vector<FormSectionSpec> buildSections() {
  // The constructor picks these by position: 0 and 1 go above the data section, 2 below it. A
  // section added here appears only once the constructor places it as well.
  return {
      {t("基础信息"),
       {{form::input(t("编号"), "entry", t("entry")),
         form::locale(t("名称"), "name", t("name"), ZelkLocalePickerDelegates::gameObjectName(), t("名称")),
         form::locale(t("使用说明"), "castBarCaption", t("castBarCaption"),
                      ZelkLocalePickerDelegates::gameObjectCaption(), t("使用说明")),
         form::input(t("鼠标形状"), "iconName", t("IconName"))}}},
      {t("类型与外观"),
       {{form::select(t("类型"), "type", t("type"), gameObjectTypeOptions()),
         form::picker(t("外观模型"), "displayId", t("displayId"), entityPickerOf(D::gameObjectDisplayInfo())),
         form::input(t("尺寸"), "size", t("size")), form::input(t("未知字段"), "unk1", t("unk1"))}}},
      {t("AI与脚本"),
       {{form::input(t("AI"), "aiName", t("AIName")), form::input(t("脚本"), "scriptName", t("ScriptName")),
         form::input(t("验证版本"), "verifiedBuild", t("VerifiedBuild"))}}},
  };
}

template <class T>
QWidget* pickerOf(const std::shared_ptr<const ZelkEntityPickerDelegate<T>>& delegate, IntFieldController& controller,
                  const QString& placeholder, bool readOnly) {
  return makeEntityPicker<T>(controller, delegate, placeholder, readOnly);
}

}  // namespace

// A type's number is its position in kGameObjectTypeNames, so the entry at position 3 gets the
// value 3. Reordering the names would change what a stored type is shown as.
const SelectOptionsPtr& gameObjectTypeOptions() {
  static const SelectOptionsPtr options = [] {
    ZelkSelectOptions<qint64> list;
    for (std::size_t type = 0; type < kGameObjectTypeNames.size(); ++type) {
      list.push_back({qint64(type), QString::fromUtf8(kGameObjectTypeNames[type])});
    }
    return selectOptions(std::move(list));
  }();
  return options;
}

// Built once and kept for the whole run, so the returned reference stays valid for the form and
// for persist.
const std::vector<FormSectionSpec>& GameObjectTemplateView::sections() {
  static const std::vector<FormSectionSpec> all = buildSections();
  return all;
}

// Maps a data field's reference kind to the picker that chooses such a record. The record type
// differs per case, so pickerOf deduces it from the delegate. A new kind needs a case here, or
// asking for its picker throws.
QWidget* GameObjectTemplateView::delegateFor(GameObjectDataReference reference, IntFieldController& controller,
                                             const QString& placeholder, bool readOnly) {
  using R = GameObjectDataReference;
  switch (reference) {
    case R::area: return pickerOf(D::areaTable(), controller, placeholder, readOnly);
    case R::cinematicSequence: return pickerOf(D::cinematicSequence(), controller, placeholder, readOnly);
    case R::creatureTemplate: return pickerOf(D::creatureTemplate(), controller, placeholder, readOnly);
    case R::destructibleModelData: return pickerOf(D::destructibleModelData(), controller, placeholder, readOnly);
    case R::gameObjectLoot: return pickerOf(D::gameObjectLoot(), controller, placeholder, readOnly);
    case R::gameObjectDisplayInfo: return pickerOf(D::gameObjectDisplayInfo(), controller, placeholder, readOnly);
    case R::gameObjectTemplate: return pickerOf(D::gameObjectTemplate(), controller, placeholder, readOnly);
    case R::gossipMenu: return pickerOf(D::gossipMenu(), controller, placeholder, readOnly);
    case R::lock: return pickerOf(D::lock(), controller, placeholder, readOnly);
    case R::map: return pickerOf(D::map(), controller, placeholder, readOnly);
    case R::pageText: return pickerOf(D::pageText(), controller, placeholder, readOnly);
    case R::questTemplate: return pickerOf(D::questTemplate(), controller, placeholder, readOnly);
    case R::spell: return pickerOf(D::spell(), controller, placeholder, readOnly);
    case R::spellFocusObject: return pickerOf(D::spellFocusObject(), controller, placeholder, readOnly);
    case R::taxiPath: return pickerOf(D::taxiPath(), controller, placeholder, readOnly);
    case R::none: break;
  }
  // Reached for R::none, which has no records to pick from: the call throws instead of returning a
  // null widget.
  throw std::invalid_argument(toString(reference).toStdString() + " is not a valid reference spec");
}

// Keeps a reference to the view model, which therefore has to outlive this view. The sections are
// queued in the order they stand on the page.
GameObjectTemplateView::GameObjectTemplateView(GameObjectTemplateDetailViewModel& viewModel,
                                               std::optional<qint64> storedKey, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), staging_(new StagedBuild(this)) {
  const FormColumn formColumn = scrollingFormColumn(this, {0, 12, 0, 12});
  content_ = formColumn.content;
  column_ = formColumn.column;
  const auto& all = sections();
  // The rows come in the next turns, top-down (so the focus order is the fields'); the cards hold their
  // place from the first frame.
  top_ = FormBuilder::buildStaged({all[0], all[1]}, viewModel.form(), storedKey, *staging_, content_);
  column_->addWidget(top_.widget);
  // Called between the two buildStaged calls so that the data rows are queued after the top rows
  // and before the bottom ones.
  dataSection_ = placeDataSection(FormBuilder::estimatedCardHeight(kDataRows));
  column_->addWidget(dataSection_);
  bottom_ = FormBuilder::buildStaged({all[2]}, viewModel.form(), storedKey, *staging_, content_);
  column_->addWidget(bottom_.widget);
  buttons_ = addHeldFormButtons(formColumn, viewModel.busy, [this] { persist(); });
  // Queued last, so the buttons are revealed only after the steps for the rows above them.
  staging_->add([this, formColumn] { revealFormButtons(formColumn, buttons_); });
  followLocaleOwner(top_, viewModel.storedKey);
  followLocaleOwner(bottom_, viewModel.storedKey);

  // Added once dataSection_ is set, because the rebuild reads and replaces it.
  typeNotifier_ = viewModel_.selectedType.addNotifier([this] { rebuildDataSection(); });
}

// Looks in the fixed sections only; the data fields are reached by index through dataItem.
QWidget* GameObjectTemplateView::control(std::string_view field) const {
  if (QWidget* w = top_.control(field)) return w;
  return bottom_.control(field);
}

// The items are null until their row is made, so the queued steps are run to the end first. An
// index out of range throws from at().
ZelkFormItem* GameObjectTemplateView::dataItem(int index) const {
  staging_->finish();
  return dataItems_.at(std::size_t(index));
}

// Finishes the queue first, so the caller gets the buttons after the step that reveals them.
ZelkFormButtons* GameObjectTemplateView::buttons() const {
  staging_->finish();
  return buttons_;
}

// Makes an empty section, resets the row bookkeeping and queues one step per row. It doesn't set
// dataSection_: the caller must assign the result before the queued steps run, as each step drops
// out unless its section is the current one.
ZelkFormSection* GameObjectTemplateView::placeDataSection(int reservedHeight) {
  dataItems_.assign(std::size_t(kGameObjectDataFieldCount), nullptr);
  dataRowsBuilt_ = 0;
  auto* section = new ZelkFormSection(t("动态数据"), {}, content_);
  // Holds the card at its expected height while it is still empty, so the sections below don't
  // move as rows arrive.
  section->reserveCardHeight(reservedHeight);
  // The rows come at the top of the card held for them, where they stay.
  section->body()->layout()->setAlignment(Qt::AlignTop);
  // Becomes null when the section is deleted, so a step left in the queue can tell without
  // touching freed memory.
  const QPointer<ZelkFormSection> guard(section);
  for (int row = 0; row < kDataRows; ++row) {
    staging_->add([this, guard, row] {
      // A section replaced meanwhile: its rows are the new one's to make.
      if (!guard || guard != dataSection_) return;
      buildDataRow(guard, row);
      // After the last row the reserved height is dropped and the card takes the height of its
      // rows. The focus order is fixed here too, as it needs all the rows to exist.
      if (row + 1 == kDataRows) {
        guard->reserveCardHeight(0);
        orderDataFocus(guard);
      }
    });
  }
  return section;
}

// Makes one row of data fields for the selected type. Labels and controls both come from the
// type's field spec, so the same index can be a plain number for one type and a picker for
// another.
void GameObjectTemplateView::buildDataRow(ZelkFormSection* section, int rowIndex) {
  // The type as it is now: a record loaded before this row was made shows at once.
  const int type = viewModel_.selectedType.value();
  const ReferencePickerFactory<GameObjectDataReference> pickers = &GameObjectTemplateView::delegateFor;
  auto* row = new QWidget(section->body());
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  for (int cell = 0; cell < FormBuilder::kColumns; ++cell) {
    // Indexes run along the row and then down: with 4 columns, row 2 cell 1 would be 2 * 4 + 1 =
    // 9. The rows times the columns must not exceed kGameObjectDataFieldCount, since the write to
    // dataItems_ below is unchecked.
    const int index = rowIndex * FormBuilder::kColumns + cell;
    grid->setColumnStretch(cell, 1);
    const auto spec = gameObjectDataFieldSpec(type, index);
    // The group is looked up by index, not by type, so a rebuilt row edits the same data slot as
    // before.
    IntFieldControllerGroup& group = viewModel_.dataController(index);
    QWidget* control = makeIntegerFieldControl(spec, group, pickers, QStringLiteral("Data%1").arg(index));
    // A refused data value is named by the label its type gives and marked like any field.
    tagFieldControl(control, group);
    tagFieldLabel(control, integerFieldSpecLabel(spec));
    auto* item = new ZelkFormItem(integerFieldSpecLabel(spec), control, row);
    dataItems_[std::size_t(index)] = item;
    grid->addWidget(item, 0, cell);
  }
  section->addChild(row);
  // Qt leaves a child hidden when it is added to a parent already on screen, so the row has to be
  // shown explicitly.
  if (section->isVisible()) row->show();
  // Records the type the rows were made for, which rebuildDataSection compares with the selected
  // one.
  builtType_ = type;
  ++dataRowsBuilt_;
}

// Chains the data controls one after another behind the last focusable control of the top
// sections: with P above and A, B here, the order becomes P, A, B.
void GameObjectTemplateView::orderDataFocus(ZelkFormSection* section) {
  // Rows made again after the sections below come last in the focus chain: they move back behind the fields
  // above them.
  // A control's popup is a window of its own, outside the chain.
  const auto takesFocus = [this](const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->window() == window();
  };
  QWidget* previous = nullptr;
  for (QWidget* w : top_.widget->findChildren<QWidget*>()) {
    if (takesFocus(w)) previous = w;
  }
  // With nothing focusable above there is no anchor, and the chain stays as it is.
  if (!previous) return;
  for (QWidget* w : section->findChildren<QWidget*>()) {
    if (!takesFocus(w)) continue;
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

// Does nothing when the type is the one already built, or when no row exists yet. If the type goes
// from 3 to 5 and back to 3 before the first new row is made, the second change returns early and
// the waiting rows come out for 3.
void GameObjectTemplateView::rebuildDataSection() {
  // Rows still to come read the type when they are made.
  if (dataRowsBuilt_ == 0 || builtType_ == viewModel_.selectedType.value()) return;
  // The new rows come in stages like the first ones, the card held at the height the old rows took.
  ZelkFormSection* fresh = placeDataSection(std::max(dataSection_->body()->height(),
                                                     FormBuilder::estimatedCardHeight(kDataRows)));
  // The layout hands back the old section's item: it is ours to delete.
  delete column_->replaceWidget(dataSection_, fresh);
  // The layout gives up only its item, not the widget, so the old section is deleted separately.
  // That also clears the guards of its queued steps.
  delete dataSection_;
  dataSection_ = fresh;
  // The new section follows the same rule as its rows: under a visible parent it needs its own
  // show().
  if (isVisible()) fresh->show();
}

// The toast is raised on toastContext_ when that is set, otherwise on this view. The full section
// list is passed, not just one of the two built parts.
void GameObjectTemplateView::persist() {
  toastTemplateSave(toastContext_ ? toastContext_.data() : this, viewModel_, viewModel_.entryController(), sections());
}

}  // namespace zelk
