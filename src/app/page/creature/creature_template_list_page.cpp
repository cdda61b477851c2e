/*
 * Declares the creature list as data and leaves the running of it to the list page base. The
 * declaration names the filters, turns each row into cells, and says how a row yields the key with
 * which its detail page is opened. Both constructors end in the same base call, differing only in
 * where the view model comes from.
 */
#include "page/creature/creature_template_list_page.hpp"

#include "di/service_locator.hpp"

namespace zelk {
namespace {

using Row = BriefCreatureTemplateEntity;

// fromStdString decodes UTF-8, so the strings of the row must be in that encoding.
ZelkTableCell text(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }
ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

}  // namespace

// Being static, it can run as an argument to the base constructor, before the page object exists.
// The designated initializers must keep the order in which ListPageDecl declares its members.
ListPageDecl<CreatureTemplateListTraits> CreatureTemplateListPage::declaration() {
  return {
      .heading = QStringLiteral("生物列表"),
      .filters = {{QStringLiteral("编号（entry）"), "entry"},
                  {QStringLiteral("姓名（name）"), "name"},
                  {QStringLiteral("称号（subname）"), "subName"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return number(r.entry); }},
                  {QStringLiteral("姓名"), std::nullopt, 1, [](const Row& r) { return text(r.displayName()); }},
                  {QStringLiteral("称号"), std::nullopt, 1, [](const Row& r) { return text(r.displaySubName()); }},
                  {QStringLiteral("最低等级"), 120, 1, [](const Row& r) { return number(r.minLevel); }},
                  {QStringLiteral("最高等级"), 120, 1, [](const Row& r) { return number(r.maxLevel); }}},
      .keyOf = [](const Row& r) { return r.entry; },
      .openDetail = openDetailRoute(RouterMenu::creatureTemplate, RouteName::CreatureTemplateDetailRoute),
  };
}

CreatureTemplateListPage::CreatureTemplateListPage(QWidget* parent)
    : CreatureTemplateListPage(ServiceLocator::instance().create<CreatureTemplateListViewModel>(), parent) {}

CreatureTemplateListPage::CreatureTemplateListPage(std::unique_ptr<CreatureTemplateListViewModel> viewModel,
                                                   QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
