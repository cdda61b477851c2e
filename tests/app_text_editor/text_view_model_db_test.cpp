// The text editors' view models against the server: a new gossip menu with its reserved NPC text, its
// update and its refusals; the options tab's create, edit, copy and delete with one activity entry each; the
// NPC text tab on a missing and a stored text, and its delete; the saves that go through a use case writing
// only the column the user changed; the page text detail following a re-keyed store; the translations tab choosing the first free locale; and each refusal's Chinese text as the user
// reads it, naming its field or limit.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

#include "app_core/core_fakes.hpp"
#include "app_text_editor/text_editor_db.hpp"
#include "event/activity_log_service.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "support/qt_wait.hpp"
#include "view_model/text/text_list_view_models.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "view_model/text/gossip_menu_option_linked_list_view_model.hpp"
#include "view_model/text/npc_text_linked_detail_view_model.hpp"
#include "view_model/text/page_text_locale_linked_list_view_model.hpp"
#include "view_model/text/text_detail_view_models.hpp"
#include "support/fresh_write.hpp"
#include "support/relayed_editor.hpp"

namespace {

using namespace zelk;
using test::settle;
using Strings = std::vector<std::string>;

class TextViewModelDbTest : public test::TextEditorDbTest {
 protected:
  std::shared_ptr<GossipMenuOptionServices> optionServices() {
    auto options = std::make_shared<GossipMenuOptionRepository>();
    auto locales = std::make_shared<GossipMenuOptionLocaleRepository>();
    return std::make_shared<GossipMenuOptionServices>(GossipMenuOptionServices{
        .options = options,
        .save = std::make_shared<SaveGossipMenuOptionUseCase>(options, locales, sink()),
        .destroy = std::make_shared<DestroyGossipMenuOptionUseCase>(options, locales, sink())});
  }
  std::shared_ptr<GossipMenuDetailServices> menuServices() {
    auto s = std::make_shared<GossipMenuDetailServices>();
    s->menus = std::make_shared<GossipMenuRepository>();
    s->texts = std::make_shared<NpcTextRepository>();
    s->create = std::make_shared<CreateGossipMenuUseCase>(s->menus, s->texts, sink());
    return s;
  }
  std::shared_ptr<NpcTextTabServices> npcTextServices() {
    auto texts = std::make_shared<NpcTextRepository>();
    auto locales = std::make_shared<NpcTextLocaleRepository>();
    return std::make_shared<NpcTextTabServices>(NpcTextTabServices{
        .texts = texts,
        .save = std::make_shared<SaveNpcTextUseCase>(texts, locales, sink()),
        .destroy = std::make_shared<DestroyNpcTextUseCase>(std::make_shared<DatabaseTransaction>(), texts, locales,
                                                           sink())});
  }
  std::string count(const std::string& name, const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE " + where);
  }
};

TEST_F(TextViewModelDbTest, ANewGossipMenuIsCreatedWithItsReservedText) {
  GossipMenuDetailViewModel vm(menuServices(), bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  const std::int64_t menu = vm.menuIdController().collect();
  const std::int64_t text = vm.textIdController().collect();
  EXPECT_EQ(std::to_string(menu), std::to_string(std::stoll(scalar("SELECT MAX(MenuID) FROM " + table("gossip_menu"))) + 1));
  EXPECT_EQ(vm.reservedNpcTextId(), text);
  EXPECT_FALSE(vm.storedKey.value());

  // Refusals store nothing.
  const struct {
    QString menuId;
    QString textId;
    std::string failure;
    QString shown;  // the error line names the limit
  } refused[] = {{"", QString::number(text), "value of MenuID is required",
                  QStringLiteral("字段 MenuID 不能为空，请检查后重试")},
                 {"0", QString::number(text), "invalid MenuID", QStringLiteral("菜单 ID 必须大于 0")},
                 {QString::number(menu), "0", "invalid NPC text selection",
                  QStringLiteral("NPC 文本 ID 必须大于 0，请选择有效的文本")},
                 {QString::number(menu), "999999", "NPC text does not exist: 999999",
                  QStringLiteral("NPC 文本 999999 不存在，请选择已有的文本")}};
  for (const auto& c : refused) {
    vm.menuIdController().editingController().setText(c.menuId);
    vm.textIdController().editingController().setText(c.textId);
    EXPECT_EQ(settle(vm.persist()), c.failure);
    EXPECT_EQ(vm.error.value(), c.shown) << c.failure;
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("gossip_menu") + " WHERE MenuID = " + std::to_string(menu)), "0");

  vm.menuIdController().init(menu);
  vm.textIdController().init(text);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), (GossipMenuKey{menu, text}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("npc_text") + " WHERE ID = " + std::to_string(text)), "1");
  // The next save updates and logs the menu's key; the creation was logged by its use case alone.
  vm.textIdController().init(518);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(rows("gossip_menu", "TextID", "MenuID = " + std::to_string(menu), "TextID"), Strings{"518"});
  EXPECT_EQ(activity(), Strings{"gossip_menu update 对话 " + std::to_string(menu) + "/518"});
  EXPECT_EQ(useCaseActivity(), Strings{"gossip_menu create 对话 " + std::to_string(menu) + "/" + std::to_string(text)});
}

// A new menu's text takes the lowest ID that no NPC text holds and no menu shows, within what a menu's
// TextID (MEDIUMINT UNSIGNED) holds: a real text at 16777215 does not push it out of range.
TEST_F(TextViewModelDbTest, ANewGossipMenuSavesNextToATextAtTheLastId) {
  exec("INSERT INTO " + table("npc_text") + " (ID) VALUES (16777215), (8)");
  // A menu showing a text that is missing: that ID is not free either.
  exec("INSERT INTO " + table("gossip_menu") + " VALUES (65000, 9)");
  ASSERT_EQ(count("npc_text", "ID BETWEEN 1 AND 10"), "8") << "1 to 8 are taken, 9 and 10 are not";
  ASSERT_EQ(count("gossip_menu", "TextID = 10"), "0");

  GossipMenuDetailViewModel vm(menuServices(), bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  const std::int64_t menu = vm.menuIdController().collect();
  EXPECT_EQ(vm.textIdController().collect(), 10);
  EXPECT_EQ(vm.reservedNpcTextId(), 10);
  ASSERT_EQ(settle(vm.persist()), "") << vm.error.value().value_or(QString()).toStdString();
  EXPECT_EQ(vm.storedKey.value(), (GossipMenuKey{menu, 10}));
  EXPECT_EQ(count("npc_text", "ID = 10"), "1");
  EXPECT_EQ(rows("gossip_menu", "TextID", "MenuID = " + std::to_string(menu), "TextID"), Strings{"10"});

  // No ID left within the range: said plainly, nothing read as an ID.
  NpcTextRepository texts;
  for (const std::int64_t last : {8, 10}) {
    try {
      texts.createMenuNpcText(last);
      ADD_FAILURE() << "an ID was found up to " << last;
    } catch (const RefusedInputException&) {
      EXPECT_EQ(zelkErrorMessage(std::current_exception()),
                "NPC 文本编号 1 至 " + std::to_string(last) + " 已全部占用，无法为新对话新建文本");
    }
  }
  EXPECT_EQ(texts.createMenuNpcText(11).id, 11);
}

TEST_F(TextViewModelDbTest, OptionsAreCreatedEditedCopiedAndDeleted) {
  exec("INSERT INTO " + table("gossip_menu_option") + " (MenuID, OptionID, OptionText) VALUES (88888, 0, 'a'), "
       "(88888, 1, 'b'), (88888, 3, 'c')");
  GossipMenuOptionLinkedListViewModel vm(optionServices(), bus);
  ASSERT_EQ(settle(vm.setLinkKey(88888)), "");
  EXPECT_EQ(vm.total.value(), 3);
  ASSERT_EQ(settle(vm.create()), "");
  EXPECT_EQ(vm.optionIdController().collect(), 2);
  vm.optionTextController().init(QStringLiteral("新选项"));
  vm.optionIconController().init(14);  // no name: kept as typed
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(rows("gossip_menu_option", "OptionID, OptionText, OptionIcon", "MenuID = 88888 AND OptionID = 2", "OptionID"),
            Strings{"2,新选项,14"});

  ASSERT_EQ(settle(vm.edit({88888, 2})), "");
  vm.optionNpcFlagController().init(134217727);
  ASSERT_EQ(settle(vm.persist()), "");
  ASSERT_EQ(settle(vm.copy({88888, 2})), "");
  ASSERT_EQ(settle(vm.destroy({88888, 0})), "");
  EXPECT_EQ(rows("gossip_menu_option", "OptionID, OptionNpcFlag", "MenuID = 88888", "OptionID"),
            (Strings{"1,0", "2,134217727", "3,0", "4,134217727"}));
  EXPECT_EQ(vm.total.value(), 4);
  // One entry per write: the use cases log the save and the delete, the tab only the copy, which is
  // named as the list shows its source row.
  EXPECT_EQ(activity(), Strings{"gossip_menu_option copy 新选项"});
  EXPECT_EQ(useCaseActivity(), (Strings{"gossip_menu_option create 选项 88888/2",
                                        "gossip_menu_option update 选项 88888/2",
                                        "gossip_menu_option delete 选项 88888/0"}));
}

// The log's entries kept in memory: this suite does not own the server's zelk schema.
class KeptActivityLog : public ActivityLogRepository {
 public:
  void storeActivityLog(const ActivityLogEntity& entity, const std::optional<quib::Quib>&) override {
    std::lock_guard lock(mu_);
    stored_.push_back(entity);
  }
  std::int64_t countActivityLogs() override {
    std::lock_guard lock(mu_);
    return std::int64_t(stored_.size());
  }
  std::vector<ActivityLogEntity> getActivityLogs() override { return {}; }

 private:
  std::mutex mu_;
  std::vector<ActivityLogEntity> stored_;
};

// The options' use cases log their own writes through the log's writer, as the
// application wires them: the live feed shows each one as it happens, not only
// after a refresh.
TEST_F(TextViewModelDbTest, TheFeedShowsEveryOptionWriteAsItHappens) {
  auto writer = std::make_shared<ActivityLogService>(std::make_shared<KeptActivityLog>(), bus);
  auto options = std::make_shared<GossipMenuOptionRepository>();
  auto locales = std::make_shared<GossipMenuOptionLocaleRepository>();
  auto services = std::make_shared<GossipMenuOptionServices>(GossipMenuOptionServices{
      .options = options,
      .save = std::make_shared<SaveGossipMenuOptionUseCase>(options, locales, writer),
      .destroy = std::make_shared<DestroyGossipMenuOptionUseCase>(options, locales, writer)});
  DashboardReadViewModel feed(std::make_shared<test::FakeVersionRepository>(), std::make_shared<KeptActivityLog>(),
                              std::make_shared<test::FakeFeatureRepository>(), bus, writer);
  const auto loaded = feed.initSignals();
  ASSERT_TRUE(test::pumpUntil([&] { return loaded.isFinished(); }));
  const auto shown = [&] {
    std::vector<std::string> lines;
    for (const auto& e : feed.activities.value()) {
      if (e.stored) lines.push_back(e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityName);
    }
    return lines;
  };

  GossipMenuOptionLinkedListViewModel vm(services, bus);
  ASSERT_EQ(settle(vm.setLinkKey(21)), "");
  ASSERT_EQ(settle(vm.edit({21, 1})), "");
  vm.optionTextController().init(QStringLiteral("改过的选项"));
  ASSERT_EQ(settle(vm.persist()), "");
  ASSERT_TRUE(test::pumpUntil([&] { return shown().size() == 1; }));
  EXPECT_EQ(shown(), Strings{"gossip_menu_option update 选项 21/1"});

  ASSERT_EQ(settle(vm.create()), "");
  vm.optionTextController().init(QStringLiteral("新选项"));
  ASSERT_EQ(settle(vm.persist()), "");
  ASSERT_TRUE(test::pumpUntil([&] { return shown().size() == 2; }));
  const std::string added = shown().front();
  EXPECT_EQ(added.rfind("gossip_menu_option create 选项 21/", 0), 0u) << added;
  ASSERT_EQ(settle(vm.destroy({21, 0})), "");
  ASSERT_TRUE(test::pumpUntil([&] { return shown().size() == 3; }));
  EXPECT_EQ(shown(), (Strings{"gossip_menu_option delete 选项 21/0", added,
                              "gossip_menu_option update 选项 21/1"}));
  EXPECT_EQ(feed.usageCount.value(), 3);
}

TEST_F(TextViewModelDbTest, TheOptionsOfAMenuNotStoredYetStayEmpty) {
  GossipMenuOptionLinkedListViewModel vm(optionServices(), bus);
  ASSERT_EQ(settle(vm.setLinkKey(0)), "");
  EXPECT_TRUE(vm.items.value().empty());
  EXPECT_EQ(settle(vm.create()), "link record not loaded");
}

TEST_F(TextViewModelDbTest, TheNpcTextTabInsertsAMissingTextThenUpdatesIt) {
  NpcTextLinkedDetailViewModel vm(npcTextServices(), bus);
  ASSERT_EQ(settle(vm.setLinkKey(987654)), "");
  EXPECT_FALSE(vm.storedKey.value());
  EXPECT_EQ(vm.form().intController("id").collect(), 987654);
  vm.form().stringController("text30").init(QStringLiteral("你好"));
  vm.form().selectController("lang3").init(4);  // no name: saved back as it is
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), 987654);
  EXPECT_EQ(rows("npc_text", "text3_0, lang3", "ID = 987654", "ID"), Strings{"你好,4"});
  vm.form().doubleController("probability0").editingController().setText(QStringLiteral("x"));
  EXPECT_NE(settle(vm.persist()), "");
  vm.form().doubleController("probability0").editingController().setText(QStringLiteral("0.5"));
  vm.form().intController("id").editingController().setText(QString());
  EXPECT_EQ(settle(vm.persist()), "value of ID is required");
  vm.form().intController("id").editingController().setText(QStringLiteral("0"));
  EXPECT_EQ(settle(vm.persist()), "save the gossip menu and select a valid text first");
  EXPECT_EQ(vm.error.value(), QStringLiteral("NPC 文本 ID 必须大于 0，请先保存对话菜单并选择有效的文本"));
  vm.form().intController("id").init(987654);
  ASSERT_EQ(settle(vm.persist()), "");
  // Without a first text the picker has nothing to show: the table's title and the ID.
  EXPECT_EQ(useCaseActivity(), (Strings{"npc_text create NPC 文本 987654", "npc_text update NPC 文本 987654"}));
  EXPECT_TRUE(activity().empty());  // the use case's entries are the only ones
}

// The tabs that save through a use case hand it the row they loaded: the update writes the column the user
// changed, and a column another connection changed after the load keeps that connection's value.
TEST_F(TextViewModelDbTest, ASaveThroughAUseCaseKeepsAColumnChangedMeanwhile) {
  exec("INSERT INTO " + table("gossip_menu_option") + " (MenuID, OptionID, OptionText, BoxText) VALUES "
       "(88887, 0, 'a', 'b')");
  exec("INSERT INTO " + table("npc_text") + " (ID, text0_0, text0_1) VALUES (987653, 'a', 'b')");
  GossipMenuOptionLinkedListViewModel options(optionServices(), bus);
  NpcTextLinkedDetailViewModel npcText(npcTextServices(), bus);
  const struct {
    const char* tab;
    const char* table;
    const char* where;
    const char* edited;  // the column the user types into
    const char* other;   // the column the other connection changes
    std::function<std::string()> load;
    std::function<StringFieldController&()> input;
    std::function<QFuture<void>()> save;
  } cases[] = {
      {"gossip option", "gossip_menu_option", "MenuID = 88887 AND OptionID = 0", "OptionText", "BoxText",
       [&] {
         const std::string linked = settle(options.setLinkKey(88887));
         return linked.empty() ? settle(options.edit({88887, 0})) : linked;
       },
       [&]() -> StringFieldController& { return options.optionTextController(); }, [&] { return options.persist(); }},
      {"npc text", "npc_text", "ID = 987653", "text0_0", "text0_1", [&] { return settle(npcText.setLinkKey(987653)); },
       [&]() -> StringFieldController& { return npcText.form().stringController("text00"); },
       [&] { return npcText.persist(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_EQ(c.load(), "");
    ASSERT_EQ(c.input().collect(), QStringLiteral("a"));
    exec(std::string("UPDATE ") + table(c.table) + " SET `" + c.other + "` = 'theirs' WHERE " + c.where);
    c.input().init(QStringLiteral("mine"));
    ASSERT_EQ(settle(c.save()), "");
    EXPECT_EQ(rows(c.table, std::string(c.edited) + ", " + c.other, c.where), Strings{"mine|theirs"});
  }
  EXPECT_EQ(useCaseActivity(), (Strings{"gossip_menu_option update 选项 88887/0", "npc_text update mine"}));
}

TEST_F(TextViewModelDbTest, APageTextStoredUnderAnotherIdShowsThatId) {
  PageTextDetailViewModel vm(std::make_shared<PageTextRepository>(), bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  const std::int64_t next = vm.idController().collect();
  vm.idController().init(15);  // taken
  vm.textController().init(QStringLiteral("新页"));
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), next);
  EXPECT_EQ(vm.idController().collect(), next);
  EXPECT_EQ(activity(), Strings{"page_text create 新页"});  // the text, as the list shows it
  vm.nextPageIdController().init(next);
  EXPECT_EQ(settle(vm.persist()), "NextPageID forms a circular reference");
}

TEST_F(TextViewModelDbTest, ANewTranslationTakesTheFirstFreeLocale) {
  exec("INSERT INTO " + table("page_text_locale") + " VALUES (900001, 'koKR', 'a', 0), (900001, 'frFR', 'b', 0), "
       "(900001, 'zhCN', 'c', 0), (900001, 'enUS', 'd', 0)");
  PageTextLocaleLinkedListViewModel vm(std::make_shared<PageTextLocaleRepository>(), bus);
  ASSERT_EQ(settle(vm.setLinkKey(900001)), "");
  Strings listed;
  for (const auto& row : vm.items.value()) listed.push_back(row.locale);
  EXPECT_EQ(listed, (Strings{"enUS", "frFR", "koKR", "zhCN"}));
  ASSERT_EQ(settle(vm.create()), "");
  EXPECT_EQ(vm.localeController().collect(), QStringLiteral("deDE"));
  ASSERT_EQ(settle(vm.persist()), "");
  ASSERT_EQ(settle(vm.destroy({900001, "enUS"})), "");
  for (const char* locale : {"zhTW", "esES", "esMX", "ruRU"}) {
    exec("INSERT INTO " + table("page_text_locale") + " VALUES (900001, '" + locale + "', '', 0)");
  }
  EXPECT_EQ(settle(vm.create()), "all supported locale languages already exist");
  EXPECT_EQ(vm.error.value(), QStringLiteral("该页面文本的 8 种语言翻译都已存在，无法再新增，请编辑已有的翻译"));
  EXPECT_EQ(activity(), Strings{"page_text_locale create 本地化 900001/deDE"});
}

TEST_F(TextViewModelDbTest, TheNpcTextTabDeletesItsTextWithOneEntryAndAFailedDeleteWithNone) {
  NpcTextLinkedDetailViewModel vm(npcTextServices(), bus);
  ASSERT_EQ(settle(vm.setLinkKey(1)), "");
  ASSERT_EQ(vm.storedKey.value(), 1);
  ASSERT_NE(count("npc_text_locale", "ID = 1"), "0");
  ASSERT_EQ(settle(vm.destroy()), "");
  EXPECT_EQ(count("npc_text", "ID = 1"), "0");
  EXPECT_EQ(count("npc_text_locale", "ID = 1"), "0");
  // The tab then shows the link as a text not stored yet, with nothing left to delete.
  EXPECT_FALSE(vm.storedKey.value());
  EXPECT_EQ(vm.form().intController("id").collect(), 1);
  EXPECT_EQ(settle(vm.destroy()), "npc text not stored");
  EXPECT_EQ(zelkErrorMessage(std::make_exception_ptr(RefusedInputException("x", "y"))), "y");

  // Deleted behind the tab's back: the failure shows, the translations stay, nothing is logged.
  ASSERT_EQ(settle(vm.setLinkKey(2)), "");
  ASSERT_EQ(vm.storedKey.value(), 2);
  const std::string locales = count("npc_text_locale", "ID = 2");
  ASSERT_NE(locales, "0");
  exec("DELETE FROM " + table("npc_text") + " WHERE ID = 2");
  EXPECT_NE(settle(vm.destroy()).find("npc_text record not found"), std::string::npos);
  EXPECT_EQ(vm.error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_FALSE(vm.busy.value());
  EXPECT_EQ(count("npc_text_locale", "ID = 2"), locales);

  EXPECT_EQ(useCaseActivity(), Strings{"npc_text delete NPC 文本 1"});
  EXPECT_TRUE(activity().empty());
}

// The entry is the use case's, posted on the worker once the delete committed: closing the tab meanwhile
// loses neither the delete nor its entry.
TEST_F(TextViewModelDbTest, ADeleteWhoseTabClosesMeanwhileLandsWithItsOneEntry) {
  struct Log {
    std::mutex lock;
    std::vector<std::string> names;
    std::atomic<int> count{0};
  };
  auto log = std::make_shared<Log>();
  auto services = npcTextServices();
  services->destroy = std::make_shared<DestroyNpcTextUseCase>(
      std::make_shared<DatabaseTransaction>(), services->texts, std::make_shared<NpcTextLocaleRepository>(),
      [log](const ActivityLogEntity& e) {
        const std::lock_guard<std::mutex> hold(log->lock);
        log->names.push_back(activityLine(e));
        ++log->count;
      });
  test::RelayedEditorConnection server(scratch_->name());
  auto vm = std::make_unique<NpcTextLinkedDetailViewModel>(services, bus);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  server.holdNext();  // the delete is still on its way when the tab closes
  QFuture<void> deleting = vm->destroy();
  ASSERT_TRUE(server.held());
  vm.reset();
  server.resume();
  ASSERT_TRUE(test::pumpUntil([&] { return log->count.load() == 1; }));
  EXPECT_EQ(count("npc_text", "ID = 1"), "0");
  EXPECT_EQ(count("npc_text_locale", "ID = 1"), "0");
  const std::lock_guard<std::mutex> hold(log->lock);
  EXPECT_EQ(log->names, Strings{"npc_text delete NPC 文本 1"});
  EXPECT_TRUE(activity().empty());
}

// What the user reads for each refusal of these editors, through the page's own path: the field or the limit
// is named, and nothing is written.
TEST_F(TextViewModelDbTest, EachRefusalNamesItsFieldOrLimit) {
  exec("INSERT INTO " + table("page_text") + " VALUES (900041, 'c', 900042, 0), (900042, 'd', 900041, 0)");
  for (int n = 0; n < 51; ++n) {
    exec("INSERT INTO " + table("npc_text_locale") + " (ID, Locale) VALUES (900077, 'l" + std::to_string(n) + "')");
  }
  const std::string pagesBefore = checksum("page_text");
  const struct {
    const char* name;
    std::function<QString()> shown;
    QString text;
  } cases[] = {
      {"a page whose next page is itself, saved in its form",
       [&] {
         PageTextDetailViewModel vm(std::make_shared<PageTextRepository>(), bus);
         EXPECT_EQ(settle(vm.initSignals(900041)), "");
         vm.nextPageIdController().init(900041);
         EXPECT_NE(settle(vm.persist()), "");
         return vm.error.value().value_or(QString());
       },
       QStringLiteral("下一页编号（NextPageID）形成循环：页面 900041 在页面链中重复出现，请把链上某一页的下一页编号改为 0 "
                      "或链外的页面")},
      {"a copy of a page in a cycle, from the list",
       [&] {
         PageTextListViewModel vm(std::make_shared<PageTextRepository>(), bus);
         EXPECT_NE(settle(vm.copy(900042)), "");
         return vm.error.value().value_or(QString());
       },
       QStringLiteral("下一页编号（NextPageID）形成循环：页面 900041 在页面链中重复出现，请把链上某一页的下一页编号改为 0 "
                      "或链外的页面")},
      {"translations beyond what the editor opens",
       [] {
         ServiceLocator::instance().registerSingleton(std::make_shared<NpcTextLocaleRepository>());
         try {
           ZelkLocalePickerDelegates::npcTextText(0, 0).loadRows(900077);
         } catch (...) {
           return QString::fromStdString(zelkErrorMessage(std::current_exception()));
         }
         return QString();
       },
       QStringLiteral("该记录的翻译有 51 条，编辑器最多只能打开 50 条（或翻译在读取时被修改），无法在此编辑")},
      {"a delete of an NPC text id below 1",
       [&] {
         try {
           npcTextServices()->destroy->execute(0, test::freshWrite());
         } catch (...) {
           return QString::fromStdString(zelkErrorMessage(std::current_exception()));
         }
         return QString();
       },
       QStringLiteral("NPC 文本 ID 必须大于 0，无法删除 ID 为 0 的文本")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown(), c.text) << c.name;
  EXPECT_EQ(checksum("page_text"), pagesBefore);
  EXPECT_TRUE(useCaseActivity().empty());
  EXPECT_TRUE(activity().empty());
}

}  // namespace
