/*
 * Builds four near-identical tabs from one template, which turns a role word and a creature flag
 * into the columns, dialog titles and form of a LinkedTabDeclaration. Each constructor hands that
 * declaration, the quest ID and the view model to LinkedTabView, then sets the icon of the base's
 * create button. The icon has to wait for the constructor body, because the button belongs to the
 * base.
 */
#include "page/quest/quest_relation_views.hpp"

#include <QPushButton>

#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

// "新增" with its leading 16-px add icon.
void showAddIcon(LinkedTabViewBase& view) {
  // An icon name without a code point leaves the button with its text alone.
  if (const auto plus = ZelkIcons::codePointOf(QStringLiteral("plus"))) {
    view.createButton()->setIcon(ZelkIcons::icon(*plus, 16, theme::primaryForeground()));
  }
}

// noun: "生物" or "物体", role: "开始" or "结束". Creatures are picked from
// their templates; a game object's entry is typed.
template <class VM>
LinkedTabDeclaration<VM> relationTab(const char* role, bool creature) {
  using Brief = typename VM::Brief;
  // The noun is joined after the role: "开始" with creature set gives the dialog title "新增开始生物", and
  // "结束" without it gives "新增结束物体".
  const QString noun = creature ? t("生物") : t("物体");
  LinkedTabDeclaration<VM> d;
  d.columns = {
      {t("编号"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {t("名称"), std::nullopt, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.displayName())); }},
  };
  d.createDialog = {t("新增") + t(role) + noun, {}};
  d.editDialog = {t("编辑") + t(role) + noun, {}};
  // The flag is captured by value, since the form is built when the function is called, after
  // relationTab() has returned. Both kinds of entry field write through the same idController().
  d.form = [creature](VM& vm) -> std::vector<RowDialogRow> {
    RowDialogField entry =
        creature ? pickerField(t("生物编号"), t("CreatureId"), vm.idController(),
                               ZelkEntityPickerDelegates::creatureTemplate())
                 : numberField(t("物体编号"), t("GameobjectId"), vm.idController());
    return {{{std::move(entry), numberField(t("任务编号"), QString(), vm.questController())}}};
  };
  return d;
}

}  // namespace

// A null view model, the header's default, is passed on to the base as it is.
CreatureQuestStarterView::CreatureQuestStarterView(std::int64_t questId, QWidget* parent,
                                                   std::unique_ptr<CreatureQuestStarterLinkedListViewModel> vm)
    : LinkedTabView(questId, relationTab<CreatureQuestStarterLinkedListViewModel>("开始", true), parent,
                    std::move(vm)) {
  showAddIcon(*this);
}

CreatureQuestEnderView::CreatureQuestEnderView(std::int64_t questId, QWidget* parent,
                                               std::unique_ptr<CreatureQuestEnderLinkedListViewModel> vm)
    : LinkedTabView(questId, relationTab<CreatureQuestEnderLinkedListViewModel>("结束", true), parent,
                    std::move(vm)) {
  showAddIcon(*this);
}

// The false flag selects the "物体" wording and the typed entry field in place of the creature
// picker.
GameObjectQuestStarterView::GameObjectQuestStarterView(std::int64_t questId, QWidget* parent,
                                                       std::unique_ptr<GameObjectQuestStarterLinkedListViewModel> vm)
    : LinkedTabView(questId, relationTab<GameObjectQuestStarterLinkedListViewModel>("开始", false), parent,
                    std::move(vm)) {
  showAddIcon(*this);
}

GameObjectQuestEnderView::GameObjectQuestEnderView(std::int64_t questId, QWidget* parent,
                                                   std::unique_ptr<GameObjectQuestEnderLinkedListViewModel> vm)
    : LinkedTabView(questId, relationTab<GameObjectQuestEnderLinkedListViewModel>("结束", false), parent,
                    std::move(vm)) {
  showAddIcon(*this);
}

}  // namespace zelk
