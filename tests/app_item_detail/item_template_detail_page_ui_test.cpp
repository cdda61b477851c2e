// The item detail page offscreen against the server: a stored item opened,
// a field typed, "保存" pressed and the toast seen; a new item whose first save
// unlocks the tabs and keeps its toast; values no option names; the subclass
// choices following the class; and the enchantment tab following the group
// the item names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

#include "di/subsystem_registration.hpp"
#include "app_creature_item/creature_item_db.hpp"
#include "event/event_bus.hpp"
#include "page/item/item_enchantment_template_view.hpp"
#include "page/item/item_template_detail_page.hpp"
#include "page/item/item_template_view.hpp"
#include "support/form_check.hpp"
#include "support/qt_wait.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_tab.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// Each test opens the real page over the database, acts through its widgets and checks both what
// is shown and what is stored. The page's own view model gets the fixture's repository and bus
// directly, while its tabs take theirs from the service locator, so SetUp has to register those
// before a page is built.
class ItemTemplateDetailPageUiTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    CreatureItemDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    // The loot tabs of the page take their view models from the locator.
    registerLootServices(locator, di::Group::Repositories);
    registerLootServices(locator, di::Group::InteractionViewModels);
    locator.registerSingleton(repository);
    locator.registerSingleton(std::make_shared<ItemEnchantmentTemplateRepository>());
    locator.registerSingleton(bus);
    // A factory, unlike the singletons above, so each request yields a new view model with its own
    // link, list and form.
    locator.registerFactory<ItemEnchantmentTemplateLinkedListViewModel>(
        [] { return std::make_unique<ItemEnchantmentTemplateLinkedListViewModel>(); });
  }
  void TearDown() override {
    // The page goes before the base fixture tears down the database, so no widget or view model
    // outlives the data it works on.
    page.reset();
    CreatureItemDbTest::TearDown();
  }

  // Opens the page in a shown window and waits for its load and its whole form.
  void open(std::optional<std::int64_t> entry) {
    page = std::make_unique<ItemTemplateDetailPage>(
        entry, std::make_unique<ItemTemplateDetailViewModel>(repository, bus));
    page->resize(1400, 900);
    page->show();
    // Loading alone is not enough: the record must have arrived and the form, which is built in
    // stages, must have its last rows. A failed ASSERT here leaves just this helper, not the
    // calling test.
    ASSERT_TRUE(pumpUntil([&] {
      return !page->viewModel().loading.value() && page->viewModel().record.value() && page->isFormComplete();
    }));
  }
  // Taps a tab and waits for the switch (a disabled tab does not switch).
  void select(int index) {
    // Waits for the switch to settle but does not check where it ended; the caller compares the
    // index, since staying put is the expected result for a disabled tab.
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
  }
  // Looked up afresh on each call because the first save of a new item replaces the page of tab 0.
  // The result is null while that tab holds no form, so a form pointer must not be kept across
  // such a save.
  ItemTemplateView* form() const { return dynamic_cast<ItemTemplateView*>(page->tabPage(0)); }
  template <class W>
  W* control(const char* field) const {
    return form()->built().controlAs<W>(field);
  }
  QLineEdit* input(const char* field) const {
    // A field's control may be the line edit itself or a composite widget with a line edit inside,
    // such as the name with its locale picker. Null comes back when the field has no control or no
    // line edit.
    QWidget* w = form()->built().control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
    return w ? w->findChild<QLineEdit*>() : nullptr;
  }
  void typeInto(const char* field, const QString& text) {
    QLineEdit* edit = input(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->setFocus();
    // With the old text selected, the committed text replaces it; otherwise typing 4321 would be
    // inserted into the old price.
    edit->selectAll();
    // Committed text, as an input method delivers it (CJK included).
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(edit, &typed);
  }
  // Clicks the real button and returns without waiting for the save, so callers wait for a toast
  // or a changed page key before they read the table.
  void save() {
    QPushButton* button = form()->buttons()->saveButton();
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Polls instead of asserting, which lets the caller's own ASSERT_TRUE end the test when the
  // toast does not come.
  bool toastShows(const QString& text) {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(text); });
  }
  std::string column(std::int64_t entry, const std::string& name) {
    return scalar("SELECT `" + name + "` FROM " + table("item_template") + " WHERE entry = " + std::to_string(entry));
  }

  std::shared_ptr<ItemTemplateRepository> repository = std::make_shared<ItemTemplateRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::unique_ptr<ItemTemplateDetailPage> page;
};

TEST_F(ItemTemplateDetailPageUiTest, EditsAStoredItemAndShowsTheToast) {
  open(25);
  EXPECT_EQ(page->tabs()->tabItem(0)->isEnabled(), true);
  for (int i = 1; i < ItemTemplateDetailPage::kTabCount; ++i) {
    select(i);
    EXPECT_EQ(page->tabs()->index(), i) << "tab " << i << " is enabled for a stored item";
  }
  select(0);
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(input("name")->text(), QStringLiteral("Worn Shortsword"));
  EXPECT_TRUE(control<ZelkLocalePicker>("name")->button()->isEnabled());
  // The key carries the entry, "main-25" here and "main-null" for a new item. A changed key is
  // what makes the page replace a tab's content.
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-25"));

  typeInto("buyPrice", QStringLiteral("4321"));
  save();
  ASSERT_TRUE(toastShows(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(column(25, "BuyPrice"), "4321");

  typeInto("buyPrice", QStringLiteral("-"));  // a lone sign does not read as a number
  save();
  ASSERT_TRUE(toastShows(QStringLiteral("「购买价格」的值格式不正确，请检查后重试")));
  // The value of the earlier save is still there: a field that cannot be read stops the save
  // before the row is touched.
  EXPECT_EQ(column(25, "BuyPrice"), "4321");
}

TEST_F(ItemTemplateDetailPageUiTest, TheFormComesUpInStagesShowingTheItemInEverySection) {
  // Built without open(), whose wait also asks for loading to end. Here the rows are checked as
  // soon as record and form are both there.
  page = std::make_unique<ItemTemplateDetailPage>(25, std::make_unique<ItemTemplateDetailViewModel>(repository, bus));
  page->resize(1400, 900);
  page->show();
  // Whichever comes first, the record or the last rows, every row shows it.
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete() && page->viewModel().record.value(); }));
  // Yields the names of the mismatching fields, so comparing with an empty vector prints exactly
  // which ones failed.
  EXPECT_EQ(test::fieldsNotShowingTheirController(
                ItemTemplateView::sections(), [&](std::string_view field) { return form()->built().control(field); },
                page->viewModel().form()),
            std::vector<std::string>{});
  EXPECT_EQ(input("name")->text(), QStringLiteral("Worn Shortsword"));
  EXPECT_TRUE(form()->buttons()->saveButton()->isVisible()) << "保存 comes with the last section";
}

TEST_F(ItemTemplateDetailPageUiTest, TheFirstSaveOfANewItemUnlocksTheTabs) {
  open(std::nullopt);
  // The proposed entry is noted before the save, so that the stored row and the new page keys can
  // be looked up by it.
  const std::int64_t entry = page->viewModel().entryController().collect();
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-null"));
  select(2);
  EXPECT_EQ(page->tabs()->index(), 0) << "the loot tab is disabled while the item is new";
  EXPECT_FALSE(control<ZelkLocalePicker>("name")->button()->isEnabled());

  typeInto("name", QStringLiteral("新的剑"));
  save();
  ASSERT_TRUE(toastShows(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(column(entry, "name"), "新的剑");
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-") + QString::number(entry));
  EXPECT_EQ(page->pageKey(2), QStringLiteral("loot-") + QString::number(entry));
  // The key went from "main-null" to one with the entry, so tab 0 is rebuilt. For a moment there
  // may be no form, hence the null test ahead of the picker.
  ASSERT_TRUE(pumpUntil([&] { return form() && control<ZelkLocalePicker>("name")->button()->isEnabled(); }));
  EXPECT_EQ(input("name")->text(), QStringLiteral("新的剑"));  // the new form keeps the texts
  select(2);
  EXPECT_EQ(page->tabs()->index(), 2);
}

TEST_F(ItemTemplateDetailPageUiTest, ValuesNoOptionNamesShowAsTheirNumber) {
  // Written before the page opens so the load itself meets the values. Quality 9 and inventory
  // type 29 have no option, while class 4 with subclass 6 is a valid pair to start from.
  exec("UPDATE " + table("item_template") +
       " SET Quality = 9, class = 4, subclass = 6, InventoryType = 29, LanguageID = 7, dmg_min1 = 33.3 WHERE entry = 35");
  open(35);
  // The client's language numbers: 7 is the humans' common tongue.
  EXPECT_EQ(control<ZelkShadSelect<qint64>>("languageId")->currentText(), QStringLiteral("通用语（人类）"));
  // A FLOAT column shows the float's own shortest text.
  EXPECT_EQ(input("dmgMin1")->text(), QStringLiteral("33.3"));
  EXPECT_EQ(control<ZelkShadSelect<qint64>>("quality")->currentText(), QStringLiteral("未知 (9)"));
  EXPECT_EQ(control<ZelkShadSelect<qint64>>("inventoryType")->currentText(), QStringLiteral("未知 (29)"));
  auto* subclass = control<ZelkShadSelect<qint64>>("subclass");
  EXPECT_EQ(subclass->currentText(), QStringLiteral("盾"));
  // The subclass number stays 6 throughout and just its label follows the class: a shield under
  // class 4, a polearm under class 2, and unknown under class 17, which has no subclass list.
  page->viewModel().classNameController().init(2);  // the class select's choice
  EXPECT_EQ(subclass->currentText(), QStringLiteral("长柄武器"));
  page->viewModel().classNameController().init(17);
  EXPECT_EQ(subclass->findText(QStringLiteral("盾")), -1);  // no choices outside 0-16
  EXPECT_EQ(subclass->currentText(), QStringLiteral("未知 (6)"));

  // Back to the stored class, so the form equals the row again and the save below must leave the
  // checksum alone, with the unnamed numbers and the float 33.3 having passed through the form.
  page->viewModel().classNameController().init(4);
  const std::string before = checksum("item_template");
  save();
  ASSERT_TRUE(toastShows(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(checksum("item_template"), before);
}

TEST_F(ItemTemplateDetailPageUiTest, TheEnchantmentTabFollowsTheSavedGroup) {
  exec("UPDATE " + table("item_template") + " SET RandomProperty = 0, RandomSuffix = 61 WHERE entry = 36");
  open(36);
  // This key says just that a link exists, not which group. Going from one group to another
  // therefore keeps the page, and the view is handed a new link instead.
  EXPECT_EQ(page->pageKey(1), QStringLiteral("enchantment-linked"));
  select(1);
  ASSERT_TRUE(pumpUntil([&] { return page->tabPage(1) != nullptr; }));
  auto* tab = dynamic_cast<ItemEnchantmentTemplateView*>(page->tabPage(1));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->link(), (ItemEnchantmentTemplateLinkKey{61, ItemEnchantmentKind::randomSuffix}));

  page->viewModel().randomPropertyController().init(63);  // not followed before the save
  EXPECT_EQ(tab->link(), (ItemEnchantmentTemplateLinkKey{61, ItemEnchantmentKind::randomSuffix}));
  // The save button belongs to the form on the first tab, so the test returns there before
  // pressing it.
  select(0);
  save();
  ASSERT_TRUE(toastShows(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(page->tabPage(1), tab);  // the same page follows another group
  // The suffix 61 is still set, but the property 63 takes precedence, so both the id and the kind
  // of the link change.
  EXPECT_EQ(tab->link(), (ItemEnchantmentTemplateLinkKey{63, ItemEnchantmentKind::randomProperty}));

  // Both have to be zero: clearing the property alone would let suffix 61 take over again.
  page->viewModel().randomPropertyController().init(0);
  page->viewModel().randomSuffixController().init(0);
  save();
  // The page key is awaited rather than the toast, because the previous save showed the same text
  // and could not be told apart from this one.
  ASSERT_TRUE(pumpUntil([&] { return page->pageKey(1) == QStringLiteral("enchantment-null"); }));
  auto* unlinked = dynamic_cast<ItemEnchantmentTemplateView*>(page->tabPage(1));
  ASSERT_NE(unlinked, nullptr);
  EXPECT_EQ(unlinked->link(), std::nullopt);
}

TEST(ItemEnchantmentLinkTest, RandomPropertyWinsAndNegativeIdsCount) {
  // The property is used whenever it is not zero, so {5, 7} gives property 5 and {0, 7} falls back
  // to suffix 7. A negative id such as -3 is a link too; zero is the value that means none.
  const struct {
    std::int64_t property, suffix;
    std::optional<ItemEnchantmentTemplateLinkKey> link;
  } cases[] = {
      {5, 7, ItemEnchantmentTemplateLinkKey{5, ItemEnchantmentKind::randomProperty}},
      {0, 7, ItemEnchantmentTemplateLinkKey{7, ItemEnchantmentKind::randomSuffix}},
      {-3, 0, ItemEnchantmentTemplateLinkKey{-3, ItemEnchantmentKind::randomProperty}},
      {0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    ItemTemplateEntity item;
    item.randomProperty = c.property;
    item.randomSuffix = c.suffix;
    EXPECT_EQ(itemEnchantmentLinkOf(item), c.link) << c.property << " " << c.suffix;
  }
  // With no item loaded there is no link either, the same answer as for an item with both columns
  // zero.
  EXPECT_EQ(itemEnchantmentLinkOf(std::nullopt), std::nullopt);
  // One decimal is shown even for whole numbers, so 10 reads 10.0%.
  EXPECT_EQ(ItemEnchantmentTemplateView::chanceText(10), QStringLiteral("10.0%"));
  EXPECT_EQ(ItemEnchantmentTemplateView::chanceText(12.5), QStringLiteral("12.5%"));
}

TEST(ItemTemplateDetailRouteArgsTest, TextEqualityAndTheRouteItCarries) {
  const ItemTemplateDetailRouteArgs none;
  EXPECT_EQ(none.toString(), QStringLiteral("ItemTemplateDetailRouteArgs{key: null, itemTemplateKey: null}"));
  const ItemTemplateDetailRouteArgs one{.key = QStringLiteral("k"), .itemTemplateKey = 25};
  // Equality looks at the item key and leaves the widget key out: "k" and no key compare equal as
  // long as both name item 25.
  EXPECT_EQ(one, (ItemTemplateDetailRouteArgs{.key = std::nullopt, .itemTemplateKey = 25}));
  EXPECT_FALSE(one == none);
  EXPECT_EQ(ItemTemplateDetailRouteArgs::fromRoute(one.route()).itemTemplateKey, 25);
  // A route that carries no arguments yields no item key rather than 0, so it reads as a new item.
  EXPECT_EQ(ItemTemplateDetailRouteArgs::fromRoute(Route(RouteName::ItemTemplateDetailRoute)).itemTemplateKey,
            std::nullopt);
}

}  // namespace
