/*
 * Describes the quest list as data and leaves the running of it to ListPage. The declaration names
 * the filters, draws each cell from a brief row, and gives the row key and the route to open. The
 * short constructor takes a view model from the service locator and passes it to the other one,
 * which joins it with the declaration.
 */
#include "page/quest/quest_template_list_page.hpp"

#include "di/service_locator.hpp"

namespace zelk {
namespace {

using Row = BriefQuestTemplateEntity;

ZelkTableCell text(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }
ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

}  // namespace

ListPageDecl<QuestTemplateListTraits> QuestTemplateListPage::declaration() {
  // Designated initializers must keep the order in which ListPageDecl declares its members. A
  // width of nullopt marks the title and description as columns without a fixed width.
  return {
      .heading = QStringLiteral("任务列表"),
      .filters = {{QStringLiteral("编号（Entry）"), "id"}, {QStringLiteral("标题（Title）"), "title"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return number(r.id); }},
                  {QStringLiteral("标题"), std::nullopt, 1, [](const Row& r) { return text(r.displayTitle()); }},
                  {QStringLiteral("描述"), std::nullopt, 1, [](const Row& r) { return text(r.displayDescription()); }},
                  {QStringLiteral("类型"), 120, 1, [](const Row& r) { return text(r.typeLabel()); }},
                  {QStringLiteral("等级"), 120, 1, [](const Row& r) { return number(r.questLevel); }},
                  {QStringLiteral("最低等级"), 120, 1, [](const Row& r) { return number(r.minLevel); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::questTemplate, RouteName::QuestTemplateDetailRoute),
  };
}

QuestTemplateListPage::QuestTemplateListPage(QWidget* parent)
    : QuestTemplateListPage(ServiceLocator::instance().create<QuestTemplateListViewModel>(), parent) {}

// The declaration is static, so it can be called here before the base is constructed.
QuestTemplateListPage::QuestTemplateListPage(std::unique_ptr<QuestTemplateListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
