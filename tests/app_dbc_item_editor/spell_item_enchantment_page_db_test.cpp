// The spell item enchantment detail page offscreen against the server: a new
// record's effect slots, the amount label and the argument editor following
// the effect type while the argument's value stays, the languages button off
// until the first save, and a save's toast.
#include <gtest/gtest.h>

#include <vector>

#include <QPushButton>
#include <functional>
#include <QTest>
#include <QToolButton>

#include "dbc_item_editor_support.hpp"
#include "page/dbc_item/currency_type_pages.hpp"
#include "page/dbc_item/gem_property_pages.hpp"
#include "page/dbc_item/glyph_property_pages.hpp"
#include "page/dbc_item/item_extended_cost_pages.hpp"
#include "page/dbc_item/item_set_pages.hpp"
#include "page/dbc_item/spell_item_enchantment_pages.hpp"
#include "support/dbc_route_pages.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk::test {
namespace {

// Clicks through a real detail page shown offscreen and compares what its widgets say with the row
// in the scratch database. A test goes through open(), which builds the page for a stored ID or
// for a new record and returns once record and form are there. It then changes values on the view
// model's controllers, presses the form's save button and polls for the toast before it reads the
// table. The widget finders search the current form at every call, so a test holds no pointer
// across a save. The route test at the end needs no page of this fixture and goes through the
// registered builders instead.
class SpellItemEnchantmentPageTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    DbcItemEditorTest::SetUp();
    // An import of no records makes no table: import one, then empty it.
    emptyTables({"dbc_spell_item_enchantment"});
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);
  }
  void TearDown() override {
    // The page goes first, while the services and the connection it works with are still up; the
    // base fixture takes its own set-up down after it.
    page.reset();
    DbcItemEditorTest::TearDown();
  }
  // std::nullopt opens a new record, a number the stored one. ASSERT_TRUE needs a function
  // returning void, so the page is handed over in the member and not as a result.
  void open(std::optional<std::int64_t> key) {
    page = std::make_unique<SpellItemEnchantmentDetailPage>(key);
    page->resize(1400, 900);
    page->show();
    // The load has to be over with a record in hand; a load that ends without one runs into the
    // time-out here. The form is waited for separately because the accessors below search inside
    // it.
    ASSERT_TRUE(pumpUntil([&] { return !page->viewModel().loading.value() && page->viewModel().record.value(); }));
    ASSERT_TRUE(pumpUntil([&] { return view() != nullptr; }));
  }
  // Null while the page shows no form, which is what open() polls for.
  DbcFormView* view() const { return dynamic_cast<DbcFormView*>(page->tabPage()); }
  // Slot n is the n-th row in the order findChildren returns them, so the form must create its
  // rows in slot order. A slot past the last row gives null; a negative one is not allowed.
  SpellItemEnchantmentEffectRow* row(int slot) const {
    // The row has no meta object of its own, so findChildren<Row*> would match any widget.
    std::vector<SpellItemEnchantmentEffectRow*> rows;
    for (QWidget* w : view()->findChildren<QWidget*>()) {
      if (auto* r = dynamic_cast<SpellItemEnchantmentEffectRow*>(w)) rows.push_back(r);
    }
    return slot < int(rows.size()) ? rows[std::size_t(slot)] : nullptr;
  }
  // The cast picks the picker out of all child widgets for the same reason as in row(). The first
  // one found is taken, so the name must stay the first localized input of this form.
  ZelkLocalePicker* namePicker() const {
    for (QWidget* w : view()->findChildren<QWidget*>()) {
      if (auto* picker = dynamic_cast<ZelkLocalePicker*>(w)) return picker;
    }
    return nullptr;
  }

  std::unique_ptr<SpellItemEnchantmentDetailPage> page;
};

TEST_F(SpellItemEnchantmentPageTest, TheEffectSlotsFollowTheirTypeAndKeepTheArgument) {
  open(std::nullopt);
  auto& vm = page->viewModel();
  // The table is empty, so the new record is offered ID 1. The page key and the cells read after
  // the save rely on that number.
  EXPECT_EQ(vm.idController().collect(), 1);
  EXPECT_FALSE(namePicker()->button()->isEnabled()) << "no languages for a record not yet stored";
  for (int slot = 0; slot < 3; ++slot) {
    ASSERT_NE(row(slot), nullptr);
    EXPECT_EQ(row(slot)->amountLabel(), QStringLiteral("效果数值 %1").arg(slot));
    EXPECT_EQ(row(slot)->argumentLabel(), QStringLiteral("效果参数 %1").arg(slot));
    EXPECT_NE(dynamic_cast<ZelkNumberInput*>(row(slot)->argumentEditor()), nullptr);
  }

  // Set before any type is chosen: the 2 has to outlast every switch of the loop and reach the
  // table in the end.
  vm.effectArgController(1).init(2);
  // The two labels change independently: 5 renames both, 7 the argument alone, 8 and 12 leave both
  // at the general text. The trailing 1 is the slot's number, which counts from 0.
  const struct {
    qint64 effect;
    const char* amount;
    const char* argument;
  } cases[] = {{5, "属性数值 1", "附魔属性 1"}, {1, "触发几率 1", "法术 1"}, {4, "抗性数值 1", "抗性系别 1"},
               {7, "效果数值 1", "法术 1"},     {8, "效果数值 1", "效果参数 1"}, {12, "效果数值 1", "效果参数 1"}};
  for (const auto& c : cases) {
    // The labels are read right after init with no event loop run between, so the row has to
    // follow its type controller synchronously.
    vm.effectController(1).init(c.effect);
    EXPECT_EQ(row(1)->amountLabel(), QString::fromUtf8(c.amount)) << c.effect;
    EXPECT_EQ(row(1)->argumentLabel(), QString::fromUtf8(c.argument)) << c.effect;
    EXPECT_EQ(vm.effectArgController(1).collect(), 2) << "switching editors never changes the value";
  }
  // The loop ended on type 12, so type 1 is set again; the picker check here and the stored
  // Effect1 below both depend on it.
  vm.effectController(1).init(1);
  EXPECT_NE(dynamic_cast<ZelkEntityPicker<BriefSpellEntity>*>(row(1)->argumentEditor()), nullptr);
  EXPECT_EQ(row(0)->amountLabel(), QStringLiteral("效果数值 0")) << "the other slots stay";

  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("法术附魔数据已保存")); }));
  // The picker is searched for again at every poll, and the null check lets the poll go on while
  // the form holds none.
  ASSERT_TRUE(pumpUntil([&] { return namePicker() && namePicker()->button()->isEnabled(); }))
      << "the first save turns the languages on";
  // The page opened without a key, so the save must have given it the stored record's.
  EXPECT_EQ(page->pageKey(), QStringLiteral("main-1"));
  EXPECT_EQ(cell("dbc_spell_item_enchantment", 1, "Effect1"), "1");
  EXPECT_EQ(cell("dbc_spell_item_enchantment", 1, "EffectArg1"), "2");
}

TEST_F(SpellItemEnchantmentPageTest, AStoredTypeOutsideTheListIsSavedBackUnchanged) {
  // Type 12 with argument 99 sits in slot 0 and an ordinary type 5 in slot 1. Nothing is edited
  // before the save, so a select or picker that replaced a value it cannot show would be seen in
  // the row.
  admin_.exec(
      "insert into zelk.dbc_spell_item_enchantment (ID, Effect0, EffectArg0, Effect1, EffectArg1) "
      "values (7, 12, 99, 5, 2)");
  open(7);
  EXPECT_EQ(row(0)->amountLabel(), QStringLiteral("效果数值 0"));
  EXPECT_EQ(row(1)->argumentLabel(), QStringLiteral("附魔属性 1"));
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("法术附魔数据已保存")); }));
  EXPECT_EQ(cell("dbc_spell_item_enchantment", 7, "Effect0"), "12");
  EXPECT_EQ(cell("dbc_spell_item_enchantment", 7, "EffectArg0"), "99");
  EXPECT_EQ(cell("dbc_spell_item_enchantment", 7, "EffectArg1"), "2") << "a stat without an option stays";
}

// Every list and detail route of the subsystem shows its page; a detail
// route carries its record's ID, or none for a new record.
class DbcItemRoutesTest : public DbcItemEditorTest {};

TEST_F(DbcItemRoutesTest, EachRouteShowsItsPage) {
  importRecords({{"dbc_gem_properties", {}},
                 {"dbc_glyph_properties", {}},
                 {"dbc_item_set", {}},
                 {"dbc_currency_types", {}},
                 {"dbc_item_extended_cost", {}},
                 {"dbc_spell_item_enchantment", {}}});
  RoutePageBuilders builders;
  registerDbcItemRoutes(builders);
  test::expectDbcRoutesShowTheirPages(
      builders,
      {test::dbcRouteCase<GemPropertyListPage, GemPropertyDetailPage>(RouteName::GemPropertyListRoute,
                                                                      RouteName::GemPropertyDetailRoute),
       test::dbcRouteCase<GlyphPropertyListPage, GlyphPropertyDetailPage>(RouteName::GlyphPropertyListRoute,
                                                                          RouteName::GlyphPropertyDetailRoute),
       test::dbcRouteCase<ItemSetListPage, ItemSetDetailPage>(RouteName::ItemSetListRoute,
                                                              RouteName::ItemSetDetailRoute),
       test::dbcRouteCase<CurrencyTypeListPage, CurrencyTypeDetailPage>(RouteName::CurrencyTypeListRoute,
                                                                        RouteName::CurrencyTypeDetailRoute),
       test::dbcRouteCase<ItemExtendedCostListPage, ItemExtendedCostDetailPage>(
           RouteName::ItemExtendedCostListRoute, RouteName::ItemExtendedCostDetailRoute),
       test::dbcRouteCase<SpellItemEnchantmentListPage, SpellItemEnchantmentDetailPage>(
           RouteName::SpellItemEnchantmentListRoute, RouteName::SpellItemEnchantmentDetailRoute)},
      12);
  // The text is derived from the route: its name gives both the GemPropertyDetailRouteArgs prefix
  // and the gemPropertyKey label. An absent key is printed as null and not left out.
  const DbcDetailRouteArgs gem{.route = RouteName::GemPropertyDetailRoute, .key = std::nullopt, .recordKey = 12};
  EXPECT_EQ(gem.toString(), QStringLiteral("GemPropertyDetailRouteArgs{key: null, gemPropertyKey: 12}"));
}

}  // namespace
}  // namespace zelk::test
