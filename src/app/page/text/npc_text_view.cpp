#include "page/text/npc_text_view.hpp"

#include <string>

#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

FormSectionSpec entrySection(int n) {
  const QString number = QString::number(n);
  const std::string field = std::to_string(n);
  const auto emote = [&](const char* label, int i) {
    return form::picker(t(label), "em" + field + std::to_string(i), QStringLiteral("em%1_%2").arg(n).arg(i),
                        entityPickerOf(ZelkEntityPickerDelegates::dbcEmote()));
  };
  const auto delay = [&](const char* label, int i) {
    return form::input(t(label), "em" + field + std::to_string(i), QStringLiteral("em%1_%2").arg(n).arg(i));
  };
  // The two texts side by side, each in half the row, as text areas.
  const auto text = [&](int variant) {
    return form::spanning(
        form::multiLine(form::locale(QStringLiteral("文本 %1").arg(variant), "text" + field + std::to_string(variant),
                                     QStringLiteral("text%1_%2").arg(n).arg(variant),
                                     ZelkLocalePickerDelegates::npcTextText(n, variant),
                                     QStringLiteral("文本 %1-%2").arg(n).arg(variant)),
                        4),
        2);
  };
  return {QStringLiteral("组 ") + number,
          {{form::select(t("语言"), "lang" + field, QStringLiteral("lang") + number, npcTextLanguages()),
            form::input(t("几率"), "probability" + field, QStringLiteral("Probability") + number),
            form::picker(t("广播文本"), "broadcastTextId" + field, QStringLiteral("BroadcastTextID") + number,
                         entityPickerOf(ZelkEntityPickerDelegates::broadcastText()))},
           {text(0), text(1)},
           {delay("延迟 1", 0), emote("表情 1", 1), delay("延迟 2", 2), emote("表情 2", 3)},
           {delay("延迟 3", 4), emote("表情 3", 5)}}};
}

}  // namespace

const SelectOptionsPtr& npcTextLanguages() {
  static const auto o = selectOptions({{0, t("全语言")},     {1, t("兽人语")},       {2, t("达纳苏斯语")},
                                       {3, t("牛头人语")},   {6, t("矮人语")},       {7, t("通用语（人类）")},
                                       {8, t("恶魔语")},     {9, t("泰坦语")},       {10, t("萨拉斯语")},
                                       {11, t("龙语")},      {12, t("卡利姆多语")},  {13, t("侏儒语")},
                                       {14, t("巨魔语")},    {33, t("亡灵语")},      {35, t("德莱尼语")},
                                       {36, t("僵尸语")},    {37, t("侏儒二进制语")}, {38, t("地精二进制语")}});
  return o;
}

std::vector<FormSectionSpec> NpcTextView::sections() {
  std::vector<FormSectionSpec> out{{t("基本信息"),
                                    {{form::input(t("编号"), "id", QStringLiteral("ID")),
                                      form::input(t("验证版本"), "verifiedBuild", QStringLiteral("VerifiedBuild"))}}}};
  for (int n = 0; n < 8; ++n) out.push_back(entrySection(n));
  return out;
}

NpcTextView::NpcTextView(std::int64_t textId, QWidget* parent, std::unique_ptr<NpcTextLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(textId, {sections(), t("保存成功")}, parent, std::move(viewModel)) {
  // The translations are the text ID's, whether or not its row is stored yet.
  ownerNotifiers_ = followLoadedLink(*this);
}

}  // namespace zelk
