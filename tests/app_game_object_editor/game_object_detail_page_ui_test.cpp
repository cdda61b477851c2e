// The game object detail page offscreen against the server: the data section
// relabelled and re-made when the type select changes while the values stay,
// read-only unused columns, and a new game object whose first save unlocks
// its tabs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "app_creature_item/creature_item_db.hpp"
#include "page/game_object/game_object_template_addon_view.hpp"
#include "page/game_object/game_object_template_detail_page.hpp"
#include "page/game_object/game_object_template_view.hpp"
#include "support/qt_wait.hpp"
#include "view_model/game_object/game_object_template_addon_linked_detail_view_model.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_tab.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

class GameObjectDetailPageUiTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    CreatureItemDbTest::SetUp();
    for (const char* t : {"gameobject_template", "gameobject_template_addon", "gameobject_template_locale"}) {
      scratch_->copyWorldTable(t);
    }
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(repository);
    locator.registerSingleton(std::make_shared<GameObjectTemplateAddonRepository>());
    locator.registerSingleton(bus);
    locator.registerFactory<GameObjectTemplateAddonLinkedDetailViewModel>(
        [] { return std::make_unique<GameObjectTemplateAddonLinkedDetailViewModel>(); });
  }
  void TearDown() override {
    page.reset();
    CreatureItemDbTest::TearDown();
  }

  void open(std::optional<std::int64_t> entry) {
    page = std::make_unique<GameObjectTemplateDetailPage>(
        entry, std::make_unique<GameObjectTemplateDetailViewModel>(repository, bus));
    page->resize(1400, 900);
    page->show();
    ASSERT_TRUE(pumpUntil([&] { return !page->viewModel().loading.value() && page->viewModel().record.value(); }));
  }
  void select(int index) {
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
  }
  GameObjectTemplateView* form() const { return dynamic_cast<GameObjectTemplateView*>(page->tabPage(0)); }
  QString label(int index) const {
    ZelkFormItem* item = form()->dataItem(index);
    return item ? item->labelText() : QString();
  }
  QLineEdit* dataInput(int index) const { return form()->dataItem(index)->findChild<QLineEdit*>(); }
  // Chooses a type in the form's type select, as a user does.
  void chooseType(qint64 type) {
    auto* types = dynamic_cast<ZelkShadSelect<qint64>*>(form()->control("type"));
    ASSERT_NE(types, nullptr);
    const int at = types->findText(QString::fromUtf8(kGameObjectTypeNames[std::size_t(type)]));
    ASSERT_GE(at, 0) << type;
    types->setCurrentIndex(at);
    emit types->activated(at);
    ASSERT_EQ(page->viewModel().selectedType.value(), type);
  }
  bool toastShows(const QString& text) {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(text); });
  }
  std::string column(std::int64_t entry, const std::string& name) {
    return scalar("SELECT `" + name + "` FROM " + table("gameobject_template") + " WHERE entry = " +
                  std::to_string(entry));
  }

  std::shared_ptr<GameObjectTemplateRepository> repository = std::make_shared<GameObjectTemplateRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::unique_ptr<GameObjectTemplateDetailPage> page;
};

TEST_F(GameObjectDetailPageUiTest, SwitchingTheTypeRelabelsTheDataAndKeepsTheValues) {
  exec("UPDATE " + table("gameobject_template") + " SET Data1 = 1683, Data4 = 5, Data6 = 77 WHERE entry = 32");
  open(32);  // a chest
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(label(1), QStringLiteral("掉落模板"));
  EXPECT_NE(dynamic_cast<ZelkEntityPicker<BriefGameObjectLootTemplateEntity>*>(dataInput(1)), nullptr);
  EXPECT_EQ(dataInput(1)->placeholderText(), QStringLiteral("Data1"));
  EXPECT_EQ(dataInput(1)->text(), QStringLiteral("1683"));

  chooseType(0);  // a door: the same value is its lock
  EXPECT_EQ(label(1), QStringLiteral("锁 ID"));
  EXPECT_NE(dynamic_cast<ZelkEntityPicker<BriefLockEntity>*>(dataInput(1)), nullptr);
  EXPECT_EQ(dataInput(1)->text(), QStringLiteral("1683"));
  EXPECT_EQ(label(7), QStringLiteral("未使用"));
  EXPECT_TRUE(dataInput(7)->isReadOnly());

  chooseType(6);  // a trap: Data4 is a select, 5 none of its options
  auto* kinds = form()->dataItem(4)->findChild<ZelkShadSelect<qint64>*>();
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(kinds->findText(QStringLiteral("炸弹陷阱")) >= 0, true);
  EXPECT_EQ(kinds->currentText(), QStringLiteral("未知 (5)"));

  chooseType(4);  // no schema: 24 read-only "未使用" fields still showing the values
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) {
    EXPECT_EQ(label(i), QStringLiteral("未使用")) << i;
    ASSERT_NE(dataInput(i), nullptr) << i;
    EXPECT_TRUE(dataInput(i)->isReadOnly()) << i;
  }
  EXPECT_EQ(dataInput(6)->text(), QStringLiteral("77"));

  chooseType(3);
  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShows(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(column(32, "Data1"), "1683");
  EXPECT_EQ(column(32, "Data4"), "5");
  EXPECT_EQ(column(32, "Data6"), "77");
}

// The form comes in stages: the record read meanwhile shows in every row, the data rows made with its type,
// and data rows made again for another type take the focus between the fields above and below them.
TEST_F(GameObjectDetailPageUiTest, StagedRowsShowTheRecordAndKeepTheFocusOrderWhenTheTypeChanges) {
  exec("UPDATE " + table("gameobject_template") + " SET Data1 = 1683, IconName = 'Point' WHERE entry = 32");
  open(32);  // a chest
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(label(1), QStringLiteral("掉落模板"));
  EXPECT_EQ(dataInput(1)->text(), QStringLiteral("1683"));
  auto* icon = dynamic_cast<QLineEdit*>(form()->control("iconName"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->text(), QStringLiteral("Point"));

  const auto nextTaking = [](QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    return w;
  };
  // The widgets of `root` the Tab key stops at (a popup is a window of its own).
  const auto taking = [](QWidget* root) {
    QList<QWidget*> out;
    if (root->focusPolicy() & Qt::TabFocus) out << root;
    for (QWidget* w : root->findChildren<QWidget*>()) {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->window() == root->window()) out << w;
    }
    return out;
  };
  for (qint64 type : {0, 6}) {
    chooseType(type);
    QList<QWidget*> data;
    for (int i = 0; i < kGameObjectDataFieldCount; ++i) data << taking(form()->dataItem(i));
    ASSERT_FALSE(data.isEmpty()) << "type " << type;
    const QList<QWidget*> above = taking(form()->control("unk1"));
    const QList<QWidget*> below = taking(form()->control("aiName"));
    ASSERT_FALSE(above.isEmpty());
    ASSERT_FALSE(below.isEmpty());
    EXPECT_EQ(nextTaking(above.back()), data.front()) << "type " << type;
    EXPECT_EQ(nextTaking(data.back()), below.front()) << "type " << type;
  }
}

// The data columns are fields of the form like the others: a value typed there is an unsaved change
// (typed back, none), and an emptied one is refused by the label its type gives and marked.
TEST_F(GameObjectDetailPageUiTest, TheDataColumnsAreTrackedAndAnEmptiedOneIsRefusedByItsLabel) {
  exec("UPDATE " + table("gameobject_template") + " SET Data2 = 7 WHERE entry = 32");
  open(32);  // a chest: Data2 is its restock time
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(label(2), QStringLiteral("刷新时间"));
  EXPECT_FALSE(hasUnsavedChanges(page.get()));
  const auto retype = [&](const QString& text) {
    dataInput(2)->selectAll();
    dataInput(2)->insert(text);
  };
  retype(QStringLiteral("901"));
  EXPECT_TRUE(hasUnsavedChanges(page.get()));
  retype(QStringLiteral("7"));
  EXPECT_FALSE(hasUnsavedChanges(page.get())) << "typed back";

  const std::string before = checksum("gameobject_template");
  dataInput(2)->selectAll();
  dataInput(2)->del();
  EXPECT_EQ(dataInput(2)->text(), QString());
  EXPECT_TRUE(hasUnsavedChanges(page.get()));
  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShows(QStringLiteral("「刷新时间」不能为空，请检查后重试")));
  EXPECT_EQ(checksum("gameobject_template"), before);
  auto* mark = page->findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), dataInput(2));
}

TEST_F(GameObjectDetailPageUiTest, TheFirstSaveOfANewGameObjectUnlocksTheTabs) {
  open(std::nullopt);
  const std::int64_t entry = page->viewModel().entryController().collect();
  EXPECT_NE(page->tabs()->tabItem(1)->cursor().shape(), Qt::PointingHandCursor) << "disabled until stored";
  select(1);
  EXPECT_EQ(page->tabs()->index(), 0);
  EXPECT_EQ(page->pageKey(1), QStringLiteral("addon-0"));

  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShows(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(column(entry, "type"), "0");
  EXPECT_EQ(page->pageKey(1), QStringLiteral("addon-") + QString::number(entry));
  EXPECT_EQ(page->pageKey(3), QStringLiteral("loot-") + QString::number(entry));
  select(1);
  EXPECT_EQ(page->tabs()->index(), 1);
  auto* addon = dynamic_cast<GameObjectTemplateAddonView*>(page->tabPage(1));
  ASSERT_NE(addon, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return !addon->viewModel().loading.value() && addon->viewModel().record.value(); }));
  EXPECT_EQ(addon->viewModel().entryController().collect(), entry);
}

}  // namespace
