/*
 * Edits one condition in a form whose fields change with the chosen modes and types. The
 * constructor lays out fixed inputs and named slots; the refresh methods then read the view model
 * and present in each slot the label and control that fit. Each present call pairs a key string
 * with a factory for the control. In template mode a reference number replaces the type select,
 * and most of the dependent fields are closed for input.
 */
#include "page/scripting/condition_view.hpp"

#include "constant/scripting/condition_source_type.hpp"
#include "constant/scripting/condition_value_config.hpp"
#include "page/scripting/scripting_pickers.hpp"
#include "page/scripting/typed_slot.hpp"
#include "view_model/scripting/condition_detail_view_model.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

using D = ZelkEntityPickerDelegates;

// Needed because QStringLiteral accepts only literals, while many labels here are const char*
// values chosen at run time.
QString t(const char* text) { return QString::fromUtf8(text); }

// Built on first use and then shared by both mode fields.
const SelectOptionsPtr& modeOptions() {
  static const auto o = selectOptions({{0, t("普通类型")}, {1, t("引用模板")}});
  return o;
}
// The values are those that the source entry tests in the group for type 30: 0 selects the
// creature picker, 1 the game object picker.
const SelectOptionsPtr& objectTypeOptions() {
  static const auto o = selectOptions({{0, t("生物")}, {1, t("游戏对象")}});
  return o;
}
const SelectOptionsPtr& yesNo() {
  static const auto o = selectOptions(kYesNoOptions());
  return o;
}

bool inSet(qint64 v, std::initializer_list<qint64> set) {
  for (qint64 s : set) {
    if (s == v) return true;
  }
  return false;
}

// Types 1 to 12 and 28 share the labels for loot; 13 is already outside the range.
bool lootSource(qint64 t) { return (t >= 1 && t <= 12) || t == 28; }

// Types without a case of their own fall through to the general label: 14 gives "对话菜单 ID", 24
// gives "来源组".
const char* sourceGroupLabel(qint64 type) {
  if (lootSource(type)) return "掉落模板";
  if (type == 13) return "效果掩码";
  if (inSet(type, {14, 15, 20})) return "对话菜单 ID";
  if (inSet(type, {18, 21})) return "生物 Entry";
  if (type == 22) return "SmartAI 事件";
  if (type == 23) return "商人生物";
  return "来源组";
}

// The group matters for type 30 only, where 0 means a creature and any other value takes the game
// object label.
const char* sourceEntryLabel(qint64 type, qint64 group) {
  if (lootSource(type)) return "物品/引用";
  if (inSet(type, {13, 17, 18, 21, 24})) return "法术 ID";
  if (type == 14) return "NPC 文本 ID";
  if (type == 15) return "选项 ID";
  if (inSet(type, {16, 20, 29})) return "生物 Entry";
  if (type == 19) return "任务 ID";
  if (type == 22) return "SmartAI/GUID";
  if (type == 23) return "物品 ID";
  if (type == 30) return group == 0 ? "生物 Entry" : "游戏对象";
  return "来源条目";
}

// The picker of the source entry, or a plain input for sources without one.
QWidget* sourceEntryControl(IntFieldController& c, qint64 type, qint64 group, bool readOnly) {
  const QString p = QStringLiteral("SourceEntry");
  if (inSet(type, {13, 17, 18, 21, 24})) return new ZelkEntityPicker(c, D::spell(), p, readOnly);
  if (inSet(type, {16, 20, 29}) || (type == 30 && group == 0)) {
    return new ZelkEntityPicker(c, D::creatureTemplate(), p, readOnly);
  }
  if (type == 19) return new ZelkEntityPicker(c, D::questTemplate(), p, readOnly);
  if (type == 23) return new ZelkEntityPicker(c, D::itemTemplate(), p, readOnly);
  if (type == 30 && group == 1) return new ZelkEntityPicker(c, D::gameObjectTemplate(), p, readOnly);
  return new ZelkNumberInput(c, p, readOnly);
}

// Writes a state into a slot key, so that open and closed forms of the same control have different
// keys.
QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The number of a reference template, found by a refusal of its signed column like a form field.
QWidget* referenceInput(IntFieldController& controller, const QString& label, const QString& placeholder) {
  auto* input = new ZelkNumberInput(controller, placeholder);
  tagFieldControl(input, controller);
  // Callers pass the same text that they give to the ZelkFormItem, so the tag carries the label
  // the user sees.
  tagFieldLabel(input, label);
  return input;
}

}  // namespace

ConditionView::ConditionView(ConditionDetailViewModel& viewModel, QWidget* parent)
    : TypedFormView(parent), viewModel_(viewModel) {
  using namespace form;
  ConditionDetailViewModel& vm = viewModel;
  // The inner lambda keeps a reference to the controller, which belongs to the view model; the
  // view model must therefore outlive the form.
  const auto modeField = [](const char* label, const char* field, SelectFieldController<qint64>& c) {
    return custom(t(label), field, [&c] { return new ZelkShadSelect<qint64>(c, modeOptions(), t("模式")); });
  };
  // Every slotField name must match a slot() call in the refresh methods exactly, because those
  // use the returned pointer without a test. A new slot needs both its entry here and a present
  // call there.
  std::vector<FormSectionSpec> sections = {
      {t("来源信息"),
       {{modeField("来源模式", "sourceMode", vm.sourceModeController()), slotField("sourceKind"),
         slotField("sourceGroup"), slotField("sourceEntry")},
        {slotField("sourceId"), input(t("逻辑分组"), "elseGroup", t("ElseGroup"))}}},
      {t("条件信息"),
       {{modeField("条件模式", "conditionMode", vm.conditionModeController()), slotField("conditionKind"),
         slotField("conditionTarget"), slotField("negativeCondition")},
        {slotField("conditionValue1"), slotField("conditionValue2"), slotField("conditionValue3")}}},
      {t("错误与脚本"),
       {{slotField("errorType"), slotField("errorTextId"), input(t("脚本名称"), "scriptName", t("ScriptName")),
         input(t("注释"), "comment", t("Comment"))}}},
  };

  // The closing list holds exactly the seven values that the refresh methods read to choose
  // controls. If one of them starts to depend on another value, that value belongs in the list
  // too.
  build(std::move(sections),
        {.form = &viewModel.form(),
         .busy = &viewModel.busy,
         .persist = [&viewModel] { return viewModel.persist(); },
         .savedText = t("条件已保存"),
         .machine = &viewModel,
         .line = &viewModel.error},
        {&vm.conditionType, &vm.sourceType, &vm.sourceGroup, &vm.conditionValue1, &vm.errorType, &vm.sourceMode,
         &vm.conditionMode});
}

// The three parts read the view model and not each other's controls, so none depends on what
// another has presented.
void ConditionView::refresh() {
  refreshSource();
  refreshCondition();
  refreshErrors();
}

void ConditionView::refreshSource() {
  ConditionDetailViewModel& vm = viewModel_;
  const bool normal = vm.sourceMode.value() != ConditionDetailViewModel::kTemplateMode;
  const qint64 type = vm.sourceType.value();
  const qint64 group = vm.sourceGroup.value();
  // The factories in this class capture locals by reference, so they are valid only while the
  // present call runs and must not be kept.
  slot("sourceKind")->present(flag(normal), [&] {
    if (normal) {
      return new ZelkFormItem(t("来源类型"), new ZelkShadSelect<qint64>(vm.sourceTypeController(),
                                                                       selectOptions(kConditionSourceTypeOptions()),
                                                                       t("SourceTypeOrReferenceId")));
    }
    return new ZelkFormItem(t("引用模板 ID"), referenceInput(vm.sourceReferenceIdController(), t("引用模板 ID"),
                                                            t("SourceTypeOrReferenceId")));
  });

  // The group offers a number and a select controller for one field, so the editor can change with
  // the source type.
  IntFieldControllerGroup& groupEditor = vm.sourceGroupController();
  if (normal && type == 30) {
    slot("sourceGroup")->present(QStringLiteral("objectType"), [&] {
      return new ZelkFormItem(t("对象类型"), new ZelkShadSelect<qint64>(groupEditor.selectController(),
                                                                       objectTypeOptions(), t("SourceGroup")));
    });
  } else {
    // The closed types keep their input but read-only. Type 14 in normal mode gives the key
    // "number|对话菜单 ID|1"; in template mode the label stays, as it follows the stored type, and the
    // key ends in 0.
    const bool editable = normal && ((type >= 1 && type <= 15) || inSet(type, {18, 20, 21, 22, 23, 28, 30}));
    const char* label = sourceGroupLabel(type);
    slot("sourceGroup")->present(QStringLiteral("number|%1|%2").arg(t(label), flag(editable)), [&] {
      return new ZelkFormItem(t(label), new ZelkNumberInput(groupEditor.numberController(), t("SourceGroup"), !editable));
    });
  }

  const char* entryLabel = sourceEntryLabel(type, group);
  // The group is fixed at 0 for the other types, since it has no effect on their control. Typing a
  // loot template number thus leaves this slot's key unchanged, while for type 30 a change from 0
  // to 1 gives a new key and a new picker.
  const qint64 pickerGroup = type == 30 ? group : 0;
  slot("sourceEntry")->present(QStringLiteral("%1|%2|%3|%4").arg(type).arg(pickerGroup).arg(t(entryLabel), flag(normal)),
                               [&] {
                                 return new ZelkFormItem(t(entryLabel), sourceEntryControl(vm.sourceEntryController(),
                                                                                           type, pickerGroup, !normal));
                               });

  IntFieldControllerGroup& idEditor = vm.sourceIdController();
  // Three outcomes: type 22 chooses from a list of names, type 30 accepts a typed number, and all
  // others show the number read-only. Type 30 in normal mode has the key "number|生成 GUID|1", type
  // 5 has "number|来源 ID|0".
  if (normal && type == 22) {
    slot("sourceId")->present(QStringLiteral("smartType"), [&] {
      return new ZelkFormItem(t("SmartAI类型"), new ZelkShadSelect<qint64>(idEditor.selectController(),
                                                                          selectOptions(kSmartSourceTypeNames()),
                                                                          t("SourceId")));
    });
  } else {
    const bool editable = normal && type == 30;
    const char* label = type == 30 ? "生成 GUID" : "来源 ID";
    slot("sourceId")->present(QStringLiteral("number|%1|%2").arg(t(label), flag(editable)), [&] {
      // The flag is inverted because ZelkNumberInput takes read-only, not editable.
      return new ZelkFormItem(t(label), new ZelkNumberInput(idEditor.numberController(), t("SourceId"), !editable));
    });
  }
}

void ConditionView::refreshCondition() {
  ConditionDetailViewModel& vm = viewModel_;
  const bool normal = vm.conditionMode.value() != ConditionDetailViewModel::kTemplateMode;
  slot("conditionKind")->present(flag(normal), [&] {
    if (normal) {
      return new ZelkFormItem(t("条件类型"), new ZelkShadSelect<qint64>(vm.conditionTypeController(),
                                                                       selectOptions(kConditionTypeOptions()),
                                                                       t("ConditionTypeOrReference")));
    }
    return new ZelkFormItem(t("引用条件 ID"), referenceInput(vm.conditionReferenceIdController(), t("引用条件 ID"),
                                                            t("ConditionTypeOrReference")));
  });
  // In template mode the view model may still hold an earlier source type; -1 keeps it from
  // choosing the targets.
  const qint64 source = vm.sourceMode.value() == ConditionDetailViewModel::kTemplateMode ? -1 : vm.sourceType.value();
  const OptionList targets = conditionTargetOptions(source);
  slot("conditionTarget")->present(QStringLiteral("%1|%2").arg(targets.size()).arg(flag(normal)), [&] {
    return new ZelkFormItem(t("条件目标"), new ZelkShadSelect<qint64>(vm.conditionTargetController(),
                                                                     selectOptions(targets), t("ConditionTarget"),
                                                                     normal));
  });
  slot("negativeCondition")->present(flag(normal), [&] {
    return new ZelkFormItem(t("否定条件"), new ZelkShadSelect<qint64>(vm.negativeConditionController(), yesNo(),
                                                                     t("NegativeCondition"), normal));
  });
  // The same guard for the condition type: a reference has no type, so the value fields are
  // configured for -1 and not for the type held before.
  const qint64 type = normal ? vm.conditionType.value() : -1;
  // The first value is passed along with the type, so editing it can change how the value fields
  // are presented.
  const ConditionValueConfig config = conditionValueConfig(type, vm.conditionValue1.value());
  // Counts from 1 to match the column names: n = 2 joins slot conditionValue2, config.value(2),
  // controller 2 and the placeholder ConditionValue2.
  for (int n = 1; n <= 3; ++n) {
    presentIntegerField(*slot("conditionValue" + std::to_string(n)), config.value(n), vm.conditionValueController(n),
                        conditionValuePickers(), QStringLiteral("ConditionValue%1").arg(n));
  }
}

void ConditionView::refreshErrors() {
  ConditionDetailViewModel& vm = viewModel_;
  // Only source type 17 in normal mode opens the error type, and the custom text needs the custom
  // error type as well. Type 17 with that error gives the keys 1 and 1, with another error 1 and
  // 0, and type 18 gives 0 and 0 even if a custom error is still stored.
  const bool spell = vm.sourceMode.value() != ConditionDetailViewModel::kTemplateMode && vm.sourceType.value() == 17;
  const bool custom = spell && vm.errorType.value() == kConditionCustomErrorType;
  slot("errorType")->present(flag(spell), [&] {
    return new ZelkFormItem(t("法术失败类型"),
                            new ZelkShadSelect<qint64>(vm.errorTypeController(), selectOptions(kConditionErrorTypeOptions()),
                                                       t("ErrorType"), spell, 360));
  });
  slot("errorTextId")->present(flag(custom), [&] {
    return new ZelkFormItem(t("自定义错误"),
                            new ZelkShadSelect<qint64>(vm.errorTextIdController(),
                                                       selectOptions(kConditionErrorTextOptions()), t("ErrorTextId"),
                                                       custom, 360));
  });
}

}  // namespace zelk
