/*
 * Lays out the smart-script form and keeps its typed cells in step with the source, event, action
 * and target types. The constructor describes the sections, creating empty slots for the cells
 * that vary, and hands everything to TypedFormView::build. That runs refresh once and again
 * whenever one of the four types changes. Refresh looks up the configuration for the current types
 * and presents a matching editor in each slot.
 */
#include "page/scripting/smart_script_view.hpp"

#include "constant/scripting/smart_script_constants.hpp"
#include "page/scripting/scripting_pickers.hpp"
#include "page/scripting/typed_slot.hpp"
#include "view_model/scripting/smart_script_detail_view_model.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

SelectOptionsPtr optionsOf(const OptionList& list) { return selectOptions(list); }

// The column of a parameter field: "eventParam1" -> "event_param1".
QString columnOf(const std::string& field) {
  // Only ASCII capitals are rewritten and digits stay attached: in "targetParam4" the P becomes
  // "_p", giving "target_param4". The result serves as the cell's placeholder.
  QString out;
  for (char c : field) {
    if (c >= 'A' && c <= 'Z') {
      out += u'_';
      out += QChar(c - 'A' + 'a');
    } else {
      out += QChar(c);
    }
  }
  return out;
}

}  // namespace

SmartScriptView::SmartScriptView(SmartScriptDetailViewModel& viewModel, QWidget* parent)
    : TypedFormView(parent), viewModel_(viewModel) {
  using namespace form;
  // Both bounds are included, so params("eventParam", 5, 6) gives two cells and
  // params("targetParam", 4, 4) gives one. Each call also registers its slots under these names,
  // which refresh looks up later.
  const auto params = [&](const char* prefix, int from, int to) {
    std::vector<FormField> out;
    for (int i = from; i <= to; ++i) out.push_back(slotField(prefix + std::to_string(i)));
    return out;
  };
  const auto join = [](std::vector<FormField> a, std::vector<FormField> b) {
    for (auto& f : b) a.push_back(std::move(f));
    return a;
  };
  std::vector<FormSectionSpec> sections = {
      {t("基础信息"),
       {{input(t("实体编号"), "entryOrGuid", t("entryorguid")),
         select(t("源类型"), "sourceType", t("source_type"), optionsOf(kSmartSourceTypeNames())),
         input(t("ID"), "id", t("id")), input(t("链接事件 ID"), "link", t("link"))},
        // A comment is often a sentence: it takes the whole row.
        {spanning(input(t("备注"), "comment", t("comment")), 0)}}},
      {t("事件参数"),
       {{slotField("eventType"),
         flags(t("阶段掩码"), "eventPhaseMask", t("event_phase_mask"), kSmartEventPhaseFlags(), t("事件阶段掩码")),
         input(t("触发几率"), "eventChance", t("event_chance")),
         flags(t("事件标志"), "eventFlags", t("event_flags"), kSmartEventFlags(), t("事件标志"))},
        params("eventParam", 1, 4), params("eventParam", 5, 6)}},
      {t("动作参数"),
       {join({select(t("动作类型"), "actionType", t("action_type"), optionsOf(kSmartActionTypeNames()))},
             params("actionParam", 1, 3)),
        params("actionParam", 4, 6)}},
      {t("目标参数"),
       {join({select(t("目标类型"), "targetType", t("target_type"), optionsOf(kSmartTargetTypeNames()))},
             params("targetParam", 1, 3)),
        join(params("targetParam", 4, 4),
             {input(t("X 坐标"), "targetX", t("target_x")), input(t("Y 坐标"), "targetY", t("target_y")),
              input(t("Z 坐标"), "targetZ", t("target_z"))}),
        {input(t("朝向"), "targetO", t("target_o"))}}},
  };

  // Must come after the sections are assembled, since build calls refresh and refresh expects each
  // slot to exist. The virtual call reaches this class's refresh because its constructor body is
  // already running and viewModel_ is set.
  build(std::move(sections),
        {.form = &viewModel.form(),
         .busy = &viewModel.busy,
         .persist = [&viewModel] { return viewModel.persist(); },
         .savedText = t("脚本数据已保存"),
         .machine = &viewModel,
         .line = &viewModel.error},
        {&viewModel.sourceType, &viewModel.eventType, &viewModel.actionType, &viewModel.targetType});
}

void SmartScriptView::refresh() {
  const qint64 source = viewModel_.sourceType.value();
  // The choice of event types depends on the source alone, so the source is the whole signature.
  // Changing the action type, for example, leaves "source:0" as it was and the select is not
  // rebuilt.
  slot("eventType")->present(QStringLiteral("source:%1").arg(source), [this, source] {
    return new ZelkFormItem(t("事件类型"), new ZelkShadSelect<qint64>(viewModel_.eventTypeController(),
                                                                     optionsOf(smartEventTypesForSource(source)),
                                                                     t("event_type")));
  });
  const auto present = [this](const char* prefix, int count, const SmartParameterGroupConfig& config) {
    // Parameters count from 1 in both the field name and the configuration. The count must not
    // exceed the slots created in the constructor (6, 6 and 4), because slot returns null for an
    // unknown name and is dereferenced here.
    for (int i = 1; i <= count; ++i) {
      const std::string field = prefix + std::to_string(i);
      presentIntegerField(*slot(field), config.param(i), viewModel_.paramGroup(field), smartParameterPickers(),
                          columnOf(field));
    }
  };
  present("eventParam", 6, smartEventParameterConfig(viewModel_.eventType.value()));
  present("actionParam", 6, smartActionParameterConfig(viewModel_.actionType.value()));
  present("targetParam", 4, smartTargetParameterConfig(viewModel_.targetType.value()));
}

}  // namespace zelk
