/*
 * Declares the form for a creature's addon row and hands it to the linked detail tab base, which
 * runs it against the view model. The constructor builds the two sections afresh for each view and
 * passes them on together with the link and the message for a successful save.
 */
#include "page/creature/creature_template_addon_view.hpp"

#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

std::vector<FormSectionSpec> sections() {
  // The number in a pair is the value and the text only its label, so relabelling an option is
  // free while renumbering one changes what stored rows mean.
  const auto visibility = selectOptions({{0, QStringLiteral("正常")},
                                         {1, QStringLiteral("极小")},
                                         {2, QStringLiteral("较小")},
                                         {3, QStringLiteral("较大")},
                                         {4, QStringLiteral("巨大")},
                                         {5, QStringLiteral("无限")}});
  // Braces nest as section, row, field: the first section holds a row of four fields, then a row
  // with the select alone. The auras are one free text input, with the expected format given only
  // by its placeholder.
  return {
      {QStringLiteral("基础信息"),
       {{form::input(QStringLiteral("编号"), "entry", QStringLiteral("entry")),
         form::picker(QStringLiteral("路径ID"), "pathId", QStringLiteral("path_id"),
                      entityPickerOf(ZelkEntityPickerDelegates::waypointData())),
         form::picker(QStringLiteral("坐骑编号"), "mount", QStringLiteral("mount"),
                      entityPickerOf(ZelkEntityPickerDelegates::creatureDisplayInfo())),
         form::picker(QStringLiteral("表情"), "emote", QStringLiteral("emote"),
                      entityPickerOf(ZelkEntityPickerDelegates::dbcEmote()))},
        {form::select(QStringLiteral("可见距离类型"), "visibilityDistanceType", QStringLiteral("visibilityDistanceType"),
                      visibility)}}},
      {QStringLiteral("覆盖数据"),
       {{form::input(QStringLiteral("姿态覆盖"), "bytes1", QStringLiteral("bytes1")),
         form::input(QStringLiteral("武器收纳覆盖"), "bytes2", QStringLiteral("bytes2")),
         form::input(QStringLiteral("光环列表"), "auras", QStringLiteral("以空格分隔的法术 ID"))}}},
  };
}

}  // namespace

CreatureTemplateAddonView::CreatureTemplateAddonView(std::int64_t link, QWidget* parent,
                                                     std::unique_ptr<CreatureTemplateAddonLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(link, {sections(), QStringLiteral("模板补充数据已保存")}, parent, std::move(viewModel)) {}

}  // namespace zelk
