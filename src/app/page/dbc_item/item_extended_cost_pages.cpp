/*
 * Declares the extended cost editor: a list of costs and a detail page whose form holds points,
 * five item slots with their counts, a rating and a purchase group. The shared page templates
 * drive both from the declaration and sections given here. The list's item column is the one part
 * drawn by hand, as its text may need two lines in a row.
 */
#include "page/dbc_item/item_extended_cost_pages.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/zelk_theme.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefItemExtendedCostEntity;
using Page = DbcDetailPage<ItemExtendedCostDetailViewModel>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("扩展价格详情"), .tabLabel = t("扩展价格")}; }

Page::MakeView makeView() {
  return [](ItemExtendedCostDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, itemExtendedCostSections(), t("扩展价格数据已保存"), parent);
  };
}

}  // namespace

// Each label begins with the number it stands for. Only the form's select uses these options; the
// list has no column for the bracket.
const SelectOptionsPtr& arenaBracketOptions() {
  static const auto o = selectOptions({{0, t("0 - 2v2 起")}, {1, t("1 - 3v3 起")}, {2, t("2 - 5v5")}});
  return o;
}

namespace {

// Up to two wrapped lines, the second cut with "…" when the text goes on.
ZelkTableCell twoLineCell(QString text) {
  // The cell keeps the whole text as its plain content; paint changes just how it is drawn.
  ZelkTableCell cell = ZelkTableCell::ofText(text);
  // The text is captured by value because painting happens after this function has returned.
  cell.paint = [text](QPainter* p, const QRect& rect) {
    const QFontMetrics metrics(p->font());
    QTextLayout layout(text, p->font());
    layout.beginLayout();
    // One line is laid out, enough to learn where the first break falls. With an empty text
    // createLine gives an invalid line, which the isValid tests here and in wraps guard against.
    QTextLine first = layout.createLine();
    if (first.isValid()) first.setLineWidth(rect.width());
    layout.endLayout();
    const int lineHeight = metrics.height();
    const bool wraps = first.isValid() && first.textLength() < text.size();
    // Centres the block of one or two lines. In a rect 48 high with lines of 16, two lines start 8
    // below the top and a single one 16 below.
    const int top = rect.top() + (rect.height() - lineHeight * (wraps ? 2 : 1)) / 2;
    p->setPen(theme::onSurface());
    const auto line = [&](const QString& shown, int row) {
      p->drawText(QRect(rect.left(), top + row * lineHeight, rect.width(), lineHeight),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    };
    // A single word too wide for the cell has no break point, so it counts as one line and still
    // needs eliding.
    if (!wraps) {
      line(metrics.elidedText(text, Qt::ElideRight, rect.width()), 0);
      return;
    }
    // The break usually falls at a space, which stays with the first line; trimming keeps stray
    // spaces off both halves.
    line(text.left(first.textLength()).trimmed(), 0);
    line(metrics.elidedText(text.mid(first.textLength()).trimmed(), Qt::ElideRight, rect.width()), 1);
  };
  return cell;
}

// The slot number completes label, key and placeholder: slot 3 gives the key "itemID3". The
// capital ID is part of the key here, unlike "itemId" in the item set form.
FormField itemPicker(int slot) {
  const QString n = QString::number(slot);
  return form::picker(t("物品 ID ") + n, "itemID" + std::to_string(slot), t("ItemID") + n,
                      entityPickerOf(D::itemTemplate()));
}
FormField itemCount(int slot) {
  const QString n = QString::number(slot);
  return form::input(t("物品计数 ") + n, "itemCount" + std::to_string(slot), t("ItemCount") + n);
}

}  // namespace

// A picker and its count sit side by side, two pairs to a row, so slots 0 to 3 fill two rows and
// slot 4 has the third to itself.
const std::vector<FormSectionSpec>& itemExtendedCostSections() {
  static const std::vector<FormSectionSpec> sections = {
      {t("基本信息"),
       {{form::input(t("编号"), "id", t("ID")), form::input(t("荣誉点数"), "honorPoints", t("HonorPoints")),
         form::input(t("竞技场点数"), "arenaPoints", t("ArenaPoints")),
         form::select(t("最低竞技槽位"), "arenaBracket", t("ArenaBracket"), arenaBracketOptions())}}},
      {t("所需物品"),
       {{itemPicker(0), itemCount(0), itemPicker(1), itemCount(1)},
        {itemPicker(2), itemCount(2), itemPicker(3), itemCount(3)},
        {itemPicker(4), itemCount(4)}}},
      {t("评分需求"), {{form::input(t("所需评级"), "requiredArenaRating", t("RequiredArenaRating"))}}},
      {t("购买组"),
       {{form::picker(t("物品购买组"), "itemPurchaseGroup", t("ItemPurchaseGroup"),
                      entityPickerOf(D::itemPurchaseGroup()))}}},
  };
  return sections;
}

// The last column takes the text the row makes in displayItems() and hands it to twoLineCell; the
// numbers are plain cells.
ItemExtendedCostListPage::Decl ItemExtendedCostListPage::declaration() {
  return {
      .heading = t("扩展价格列表"),
      .filters = {{t("编号（ID）"), "id"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("荣誉点数"), 120, 1, [](const Row& r) { return numberCell(r.honorPoints); }},
                  {t("竞技场点数"), 120, 1, [](const Row& r) { return numberCell(r.arenaPoints); }},
                  {t("物品列表"), std::nullopt, 1,
                   [](const Row& r) { return twoLineCell(QString::fromStdString(r.displayItems())); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::itemExtendedCost, RouteName::ItemExtendedCostDetailRoute),
  };
}

ItemExtendedCostListPage::ItemExtendedCostListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
ItemExtendedCostListPage::ItemExtendedCostListPage(std::unique_ptr<ItemExtendedCostListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

// Makes the page without a view model argument; the overload below moves in one the caller
// supplies.
ItemExtendedCostDetailPage::ItemExtendedCostDetailPage(std::optional<std::int64_t> itemExtendedCostKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), itemExtendedCostKey, parent) {}
ItemExtendedCostDetailPage::ItemExtendedCostDetailPage(std::optional<std::int64_t> itemExtendedCostKey,
                                                       std::unique_ptr<ItemExtendedCostDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), itemExtendedCostKey, std::move(viewModel), parent) {}

}  // namespace zelk
