/*
 * Describes the spell table's filters, columns and row actions and hands them to the generic list
 * page. All that is particular to spells sits in declaration(); both constructors lead to the one
 * that passes it on with a view model the page takes over.
 */
#include "page/spell/spell_list_page.hpp"

#include "di/service_locator.hpp"
#include "widget/picker/icon_text_cell.hpp"

namespace zelk {
namespace {

using Row = BriefSpellEntity;

ZelkTableCell text(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }

}  // namespace

ListPageDecl<SpellListTraits> SpellListPage::declaration() {
  return {
      .heading = QStringLiteral("法术列表"),
      .filters = {{QStringLiteral("编号（ID）"), "id"}, {QStringLiteral("名称（name）"), "name"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
                  {QStringLiteral("名称"), std::nullopt, 1,
                   [](const Row& r) {
                     // Joins two values in one cell, the icon's file name and the name; the other
                     // text columns go through text().
                     return iconTextCell(QString::fromStdString(r.textureFilename),
                                         QString::fromStdString(r.displayName()));
                   }},
                  {QStringLiteral("子名称"), 240, 1, [](const Row& r) { return text(r.displaySubtext()); }},
                  {QStringLiteral("描述"), std::nullopt, 1, [](const Row& r) { return text(r.displayDescription()); }},
                  {QStringLiteral("Buff描述"), std::nullopt, 1,
                   [](const Row& r) { return text(r.displayAuraDescription()); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::spell, RouteName::SpellDetailRoute),
  };
}

// Delegates, so a caller that brings its own view model never reaches the locator.
SpellListPage::SpellListPage(QWidget* parent)
    : SpellListPage(ServiceLocator::instance().create<SpellListViewModel>(), parent) {}

// declaration() runs before the base is constructed, which works because it is static and reads no
// member.
SpellListPage::SpellListPage(std::unique_ptr<SpellListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
