/*
 * Describes the five child tabs and hands each description to its view's constructor. A
 * declaration starts from childDeclaration, which sets the dialog texts, and then gains column
 * lambdas that turn a brief row into cells and a form lambda that lays out the dialog over the
 * tab's view model. The form's fields refer to the view model's controllers, so the view model
 * must outlive a dialog built from them. The action tab also needs ActionInput, whose editor
 * follows the chosen type.
 */
#include "page/player_create/player_create_info_child_views.hpp"

#include "widget/editor/refused_field.hpp"

#include <QPropertyNotifier>
#include <QVBoxLayout>

#include "widget/editor/refused_field.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_string_input.hpp"

namespace zelk {

namespace {

ZelkTableCell text(const QString& value) { return ZelkTableCell::ofText(value); }
ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }
QString textOf(const std::string& value) { return QString::fromStdString(value); }
// A missing value reads as empty text here, so a caller that must tell the two apart has to test
// the optional first, as castSpellDeclaration does for its note.
QString textOf(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or(std::string())); }

// Each call makes its own shared option list, while the controller is only referred to and stays
// with the view model.
RowDialogField raceSelect(SelectFieldController<qint64>& controller) {
  return selectField(QStringLiteral("种族"), QStringLiteral("race"), controller,
                     std::make_shared<const ZelkSelectOptions<qint64>>(kPlayerRaceOptions()));
}
RowDialogField classSelect(SelectFieldController<qint64>& controller) {
  return selectField(QStringLiteral("职业"), QStringLiteral("class"), controller,
                     std::make_shared<const ZelkSelectOptions<qint64>>(kPlayerClassOptions()));
}
// Returns a label with a builder that makes the picker later. Label and flags are captured by
// value because the caller's arguments may be gone by then; the controller is captured by
// reference and must still exist when the builder runs.
RowDialogField maskPicker(const QString& label, FlagFieldController& controller, const std::vector<FlagItem>& flags) {
  return {label, [&controller, label, flags](QWidget* parent) -> QWidget* {
            auto* picker = new ZelkFlagPicker(controller, flags, label, QString(), parent);
            // Part of the key: a taken key names and marks it.
            tagFieldControl(picker, controller);
            return picker;
          }};
}

// The action input: a spell picker, an item picker or a number input by the
// chosen type, always on the same controller, so a type change keeps the number.
class ActionInput final : public QWidget {
 public:
  // The first rebuild is called by hand because addNotifier only reports later changes, not the
  // current value.
  ActionInput(PlayerCreateInfoActionLinkedListViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    rebuild();
    // The registration lives in notifier_ and ends with this widget, so the lambda is not called
    // on a destroyed input.
    notifier_ = vm.actionType.addNotifier([this] { rebuild(); });
  }

 private:
  // Swaps the editor when the type changes: 0 gives the spell picker, 128 the item picker, any
  // other value the number input. Going from 0 to 128 deletes the spell picker and builds an item
  // picker on the same controller.
  void rebuild() {
    const qint64 type = vm_.actionType.value();
    // The exact type is compared, not the kind of editor, so a change from 1 to 2 still replaces
    // one number input with another. Testing input_ too makes the first call build an editor
    // whatever the type is.
    if (input_ && type == shownType_) return;
    // On the first call this deletes a null pointer, which does nothing. Later, Qt takes the
    // deleted widget out of the layout and out of this parent; the value stays because the
    // controller belongs to the view model.
    delete input_;
    shownType_ = type;
    IntFieldController& action = vm_.actionController();
    if (type == 0) {
      input_ = makeEntityPicker(action, ZelkEntityPickerDelegates::spell(), QStringLiteral("action (Spell.dbc)"), false,
                                this);
    } else if (type == 128) {
      input_ = makeEntityPicker(action, ZelkEntityPickerDelegates::itemTemplate(),
                                QStringLiteral("action (item_template)"), false, this);
    } else {
      // The upper bound in the label, 16777215, is 2^24 - 1, the largest number that fits in 24
      // bits.
      input_ = new ZelkNumberInput(action, QStringLiteral("action (0..16777215)"), false, this);
    }
    // The name is set after the branches, so the editor is found under the same name whichever
    // kind is shown.
    input_->setObjectName(QStringLiteral("actionInput"));
    layout_->addWidget(input_);
  }

  // Borrowed, not owned: the view model must live longer than this input.
  PlayerCreateInfoActionLinkedListViewModel& vm_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* input_ = nullptr;
  // The type input_ was built for; -1 until the first rebuild.
  qint64 shownType_ = -1;
  // Declared last, so it is destroyed first and no change is reported while the other members go
  // away.
  QPropertyNotifier notifier_;
};

// Fills only the texts built from the noun: "动作" gives the title "新增动作" and the line "新增一条动作记录".
// Columns and form are left for the caller, and the other settings keep their defaults unless the
// caller changes them.
template <class VM>
LinkedTabDeclaration<VM> childDeclaration(const QString& noun) {
  LinkedTabDeclaration<VM> d;
  d.createDialog = {QStringLiteral("新增") + noun, QStringLiteral("新增一条") + noun + QStringLiteral("记录")};
  d.editDialog = {QStringLiteral("编辑") + noun, QStringLiteral("编辑选中的") + noun + QStringLiteral("记录")};
  return d;
}

// The only form with a field that depends on another: ActionInput watches vm.actionType and
// changes its editor while the dialog is open.
LinkedTabDeclaration<PlayerCreateInfoActionLinkedListViewModel> actionDeclaration() {
  using VM = PlayerCreateInfoActionLinkedListViewModel;
  using Brief = BriefPlayerCreateInfoActionEntity;
  auto d = childDeclaration<VM>(QStringLiteral("动作"));
  d.columns = {
      {QStringLiteral("按钮"), 120.0, 1, [](const Brief& r) { return number(r.button); }},
      {QStringLiteral("动作"), 120.0, 1, [](const Brief& r) { return number(r.action); }},
      {QStringLiteral("类型"), std::nullopt, 1, [](const Brief& r) { return text(actionButtonTypeLabel(r.type)); }},
  };
  // vm is itself a reference, so the nested lambda that captures it by reference is bound to the
  // view model, not to this call's parameter, and can still run after the form has returned.
  d.form = [](VM& vm) -> std::vector<RowDialogRow> {
    return {
        {{raceSelect(vm.raceController()), classSelect(vm.classController()),
          numberField(QStringLiteral("按钮"), QStringLiteral("button (0..143)"), vm.buttonController())}},
        {{{QStringLiteral("动作"), [&vm](QWidget* parent) -> QWidget* { return new ActionInput(vm, parent); }},
          selectField(QStringLiteral("类型"), QStringLiteral("type"), vm.typeController(),
                      std::make_shared<const ZelkSelectOptions<qint64>>(kActionButtonTypeOptions()))}},
    };
  };
  return d;
}

// Race and class are single choices here, picked from lists and shown by name; the skill, custom
// spell and login spell tabs use masks instead.
LinkedTabDeclaration<PlayerCreateInfoItemLinkedListViewModel> itemDeclaration() {
  using VM = PlayerCreateInfoItemLinkedListViewModel;
  using Brief = BriefPlayerCreateInfoItemEntity;
  auto d = childDeclaration<VM>(QStringLiteral("起始物品"));
  d.columns = {
      {QStringLiteral("种族"), 120.0, 1, [](const Brief& r) { return text(playerRaceLabel(r.race)); }},
      {QStringLiteral("职业"), 120.0, 1, [](const Brief& r) { return text(playerClassLabel(r.class_)); }},
      {QStringLiteral("物品ID"), 120.0, 1, [](const Brief& r) { return number(r.itemId); }},
      {QStringLiteral("数量"), 120.0, 1, [](const Brief& r) { return number(r.amount); }},
      {QStringLiteral("备注"), std::nullopt, 1, [](const Brief& r) { return text(textOf(r.note)); }},
  };
  d.form = [](VM& vm) -> std::vector<RowDialogRow> {
    return {
        {{raceSelect(vm.raceController()), classSelect(vm.classController()),
          pickerField(QStringLiteral("物品ID"), QStringLiteral("itemid"), vm.itemIdController(),
                      ZelkEntityPickerDelegates::itemTemplate())}},
        {{numberField(QStringLiteral("数量"), QStringLiteral("amount"), vm.amountController()),
          stringField(QStringLiteral("备注"), QStringLiteral("Note"), vm.noteController())}},
    };
  };
  return d;
}


// One row can cover several races and classes, so both are edited as flag masks and the table
// shows the label worked out from each mask.
LinkedTabDeclaration<PlayerCreateInfoSkillLinkedListViewModel> skillDeclaration() {
  using VM = PlayerCreateInfoSkillLinkedListViewModel;
  using Brief = BriefPlayerCreateInfoSkillEntity;
  auto d = childDeclaration<VM>(QStringLiteral("技能"));
  // Keeps the button text "保存" when an existing row is edited.
  d.updateLabel = false;
  // Shows a failed save inside the dialog, where the entered values are still in view.
  d.dialogErrorLine = true;
  d.columns = {
      {QStringLiteral("种族掩码"), 150.0, 1, [](const Brief& r) { return text(playerRaceMaskLabel(r.raceMask)); }},
      {QStringLiteral("职业掩码"), 150.0, 1, [](const Brief& r) { return text(playerClassMaskLabel(r.classMask)); }},
      {QStringLiteral("技能"), 150.0, 1, [](const Brief& r) { return number(r.skill); }},
      {QStringLiteral("阶数"), 150.0, 1, [](const Brief& r) { return number(r.rank); }},
      {QStringLiteral("备注"), 280.0, 1, [](const Brief& r) { return text(textOf(r.comment)); }},
  };
  d.form = [](VM& vm) -> std::vector<RowDialogRow> {
    return {
        {{maskPicker(QStringLiteral("种族掩码"), vm.raceMaskController(), kPlayerRaceMaskFlags()),
          maskPicker(QStringLiteral("职业掩码"), vm.classMaskController(), kPlayerClassMaskFlags()),
          pickerField(QStringLiteral("技能"), QStringLiteral("skill"), vm.skillController(),
                      ZelkEntityPickerDelegates::skillLine())}},
        {{numberField(QStringLiteral("阶数"), QStringLiteral("rank (0..15)"), vm.rankController()),
          stringField(QStringLiteral("备注"), QStringLiteral("comment"), vm.commentController())}},
    };
  };
  return d;
}

// Has the error line of the other mask tabs but leaves updateLabel at its default, so only its
// button text differs from theirs when editing.
LinkedTabDeclaration<PlayerCreateInfoSpellCustomLinkedListViewModel> spellCustomDeclaration() {
  using VM = PlayerCreateInfoSpellCustomLinkedListViewModel;
  using Brief = BriefPlayerCreateInfoSpellCustomEntity;
  auto d = childDeclaration<VM>(QStringLiteral("自定义法术"));
  d.dialogErrorLine = true;
  d.columns = {
      {QStringLiteral("种族掩码"), 120.0, 1, [](const Brief& r) { return text(playerRaceMaskLabel(r.raceMask)); }},
      {QStringLiteral("职业掩码"), 120.0, 1, [](const Brief& r) { return text(playerClassMaskLabel(r.classMask)); }},
      {QStringLiteral("法术"), 120.0, 1, [](const Brief& r) { return number(r.spell); }},
      {QStringLiteral("备注"), std::nullopt, 1, [](const Brief& r) { return text(textOf(r.note)); }},
  };
  d.form = [](VM& vm) -> std::vector<RowDialogRow> {
    return {
        {{maskPicker(QStringLiteral("种族掩码"), vm.raceMaskController(), kPlayerRaceMaskFlags()),
          maskPicker(QStringLiteral("职业掩码"), vm.classMaskController(), kPlayerClassMaskFlags()),
          pickerField(QStringLiteral("法术"), QStringLiteral("Spell"), vm.spellController(),
                      ZelkEntityPickerDelegates::spell())}},
        {{stringField(QStringLiteral("备注"), QStringLiteral("Note"), vm.noteController())}},
    };
  };
  return d;
}

// The note can be null, and the tab keeps null apart from empty text: the table prints "NULL" for
// a missing note and an empty cell for an empty one.
LinkedTabDeclaration<PlayerCreateInfoCastSpellLinkedListViewModel> castSpellDeclaration() {
  using VM = PlayerCreateInfoCastSpellLinkedListViewModel;
  using Brief = BriefPlayerCreateInfoCastSpellEntity;
  auto d = childDeclaration<VM>(QStringLiteral("登录施法"));
  d.updateLabel = false;
  d.dialogErrorLine = true;
  d.columns = {
      {QStringLiteral("种族掩码"), 180.0, 1, [](const Brief& r) { return text(playerRaceMaskLabel(r.raceMask)); }},
      {QStringLiteral("职业掩码"), 180.0, 1, [](const Brief& r) { return text(playerClassMaskLabel(r.classMask)); }},
      {QStringLiteral("法术"), 180.0, 1, [](const Brief& r) { return number(r.spell); }},
      {QStringLiteral("备注"), 360.0, 1,
       [](const Brief& r) { return text(r.note ? textOf(*r.note) : QStringLiteral("NULL")); }},
  };
  d.form = [](VM& vm) -> std::vector<RowDialogRow> {
    return {
        {{maskPicker(QStringLiteral("种族掩码"), vm.raceMaskController(), kPlayerRaceMaskFlags()),
          maskPicker(QStringLiteral("职业掩码"), vm.classMaskController(), kPlayerClassMaskFlags()),
          pickerField(QStringLiteral("法术"), QStringLiteral("spell"), vm.spellController(),
                      ZelkEntityPickerDelegates::spell())}},
        {{{QStringLiteral("备注"), [&vm](QWidget* parent) -> QWidget* {
             // A nullable input instead of stringField, so that the dialog can hold a missing note
             // as well as an empty one.
             return new ZelkNullableStringInput(vm.noteController(), QStringLiteral("note"), parent);
           }}}},
    };
  };
  return d;
}

}  // namespace

// Defines one view's constructor. It has to be expanded in this file because the declaration
// functions are local to it. The declaration is built anew for each view, and the view model is
// passed on as given, null included.
#define ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_(View, VM, declaration)                                       \
  View::View(std::optional<qint64> race, std::optional<qint64> playerClass, QWidget* parent,             \
             std::unique_ptr<VM> viewModel)                                                               \
      : PlayerCreateChildView(race, playerClass, declaration(), parent, std::move(viewModel)) {}

// In each line the view, its view model and its declaration belong together: a declaration for
// another view model does not compile, because LinkedTabDeclaration is typed by it.
ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_(PlayerCreateInfoActionView, PlayerCreateInfoActionLinkedListViewModel,
                                    actionDeclaration)
ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_(PlayerCreateInfoItemView, PlayerCreateInfoItemLinkedListViewModel,
                                    itemDeclaration)
ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_(PlayerCreateInfoSkillView, PlayerCreateInfoSkillLinkedListViewModel,
                                    skillDeclaration)
ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_(PlayerCreateInfoSpellCustomView, PlayerCreateInfoSpellCustomLinkedListViewModel,
                                    spellCustomDeclaration)
ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_(PlayerCreateInfoCastSpellView, PlayerCreateInfoCastSpellLinkedListViewModel,
                                    castSpellDeclaration)

#undef ZELK_PLAYER_CREATE_CHILD_VIEW_CTOR_

}  // namespace zelk
