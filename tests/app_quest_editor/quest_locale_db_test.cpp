// The quest translation stores and their locale editors against the server
// and the fixture: the quest's rows in locale order checked against the
// count, a change set applied in one transaction (deletes, then updates, then
// inserts; a failing statement rolls all of it back), an edited row keeping
// its other texts and VerifiedBuild, and an added row carrying its one text;
// each save logged as the quest list names the quest, with its languages.
#include <gtest/gtest.h>

#include <string>

#include "support/fresh_locale_write.hpp"
#include "app_creature_item/creature_item_db.hpp"
#include "app_quest_editor/quest_db.hpp"
#include "repository/quest/quest_locale_repository.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;

class QuestLocaleDbTest : public test::QuestDbTest {
 protected:
  void SetUp() override {
    QuestDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(templates);
    ServiceLocator::instance().registerSingleton(std::make_shared<QuestOfferRewardLocaleRepository>());
    ServiceLocator::instance().registerSingleton(std::make_shared<QuestRequestItemsLocaleRepository>());
    ServiceLocator::instance().registerSingleton(quests);
  }
  // Quest `id` as the quest list names it.
  std::string listed(std::int64_t id) {
    return listedName<QuestTemplateListTraits>(*quests, id, QuestTemplateListTraits::get(*quests, id));
  }
  std::shared_ptr<QuestTemplateRepository> quests = std::make_shared<QuestTemplateRepository>();
  std::string locales(std::int64_t id) {
    return scalar("SELECT IFNULL(GROUP_CONCAT(locale ORDER BY locale), '') FROM " + table("quest_template_locale") +
                  " WHERE ID = " + std::to_string(id));
  }
  std::shared_ptr<QuestTemplateLocaleRepository> templates = std::make_shared<QuestTemplateLocaleRepository>();
};

TEST_F(QuestLocaleDbTest, AQuestsRowsComeInLocaleOrderAndOnlyWhenTheyFitOnePage) {
  EXPECT_EQ(templates->countQuestTemplateLocales(54), 0);
  EXPECT_TRUE(templates->getBriefQuestTemplateLocales(54).empty());
  const auto rows = templates->getBriefQuestTemplateLocales(1);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.front().locale, "deDE");
  EXPECT_EQ(rows.back().locale, "zhTW");
  EXPECT_EQ(templates->getQuestTemplateLocale(rows.front().key())->id, 1);
  EXPECT_FALSE(templates->getQuestTemplateLocale({.id = 1, .locale = "xxXX"}).has_value());

  std::string values;
  for (int i = 0; i < 51; ++i) values += std::string(i ? "," : "") + "(54, 'l" + std::to_string(i) + "')";
  exec("INSERT INTO " + table("quest_template_locale") + " (ID, locale) VALUES " + values);
  EXPECT_EQ(templates->getBriefQuestTemplateLocales(54).size(), 50u);
  EXPECT_THROW(QuestLocalePickerDelegates::questTemplateTitle().loadRows(54), ValidationException);
}

TEST_F(QuestLocaleDbTest, AChangeSetIsWrittenWholeOrNotAtAll) {
  using Key = QuestTemplateLocaleKey;
  const auto stored = [&](const char* locale) { return *templates->getQuestTemplateLocale({.id = 1, .locale = locale}); };
  QuestTemplateLocaleEntity fresh;
  fresh.id = 1;
  fresh.locale = "deDE";
  fresh.title = "Neu";

  // Deleting deDE frees it for a new row and for a row moved there in one set.
  auto moved = stored("frFR");
  moved.locale = "koKR";
  templates->applyQuestTemplateLocaleChanges({fresh}, {Key{.id = 1, .locale = "deDE"}},
                                             {{Key{.id = 1, .locale = "frFR"}, moved}}, test::freshWrite());
  EXPECT_EQ(locales(1), "deDE,esES,esMX,koKR,ruRU,zhCN,zhTW");
  EXPECT_EQ(stored("deDE").title, std::optional<std::string>("Neu"));

  const std::string before = checksum("quest_template_locale");
  const struct {
    const char* label;
    std::vector<QuestTemplateLocaleEntity> inserts;
    std::vector<Key> deletes;
    QuestTemplateLocaleRepository::Updates updates;
    const char* failure;
  } cases[] = {
      {"insert of a stored locale", {fresh}, {Key{.id = 1, .locale = "esES"}}, {},
       "duplicate key in quest_template_locale"},
      {"delete of a row that is gone", {}, {Key{.id = 1, .locale = "esES"}, Key{.id = 1, .locale = "itIT"}}, {},
       "quest_template_locale record not found"},
      {"update onto a stored locale", {}, {Key{.id = 1, .locale = "zhTW"}},
       {{Key{.id = 1, .locale = "ruRU"}, [&] {
           auto r = stored("ruRU");
           r.locale = "zhCN";
           return r;
         }()}},
       "duplicate key in quest_template_locale"},
  };
  for (const auto& c : cases) {
    const std::string failure = test::failureText<std::exception>(
        [&] { templates->applyQuestTemplateLocaleChanges(c.inserts, c.deletes, c.updates, test::freshWrite()); });
    EXPECT_NE(failure.find(c.failure), std::string::npos) << c.label << ": " << failure;
    EXPECT_EQ(checksum("quest_template_locale"), before) << c.label;
  }
  // An empty set commits nothing.
  templates->applyQuestTemplateLocaleChanges({}, {}, {}, test::freshWrite());
  EXPECT_EQ(checksum("quest_template_locale"), before);
}

TEST_F(QuestLocaleDbTest, TheEditorsKeepTheOtherTextsOfARowAndAddRowsWithTheirOneText) {
  exec("UPDATE " + table("quest_template_locale") + " SET VerifiedBuild = 12340 WHERE ID = 1 AND locale = 'deDE'");
  const std::string otherTexts = "IFNULL(Title, 'NULL'), IFNULL(Objectives, 'NULL'), IFNULL(EndText, 'NULL')";
  const auto deBefore = rows("quest_template_locale", otherTexts, "ID = 1 AND locale = 'deDE'");
  const auto& details = QuestLocalePickerDelegates::questTemplateDetails();
  DatabaseLocaleChanges changes;
  changes.rows.push_back(DatabaseLocaleRow::persisted({{"locale", "deDE"}, {"details", "Neue Details"}}));
  changes.rows.emplace_back(std::nullopt, QMap<QString, QString>{{"locale", "itIT"}, {"details", "Dettagli"}});
  changes.deletedLocales = {QStringLiteral("zhTW")};
  details.save(test::freshLocaleWrite(), 1, changes);
  EXPECT_EQ(rows("quest_template_locale", "Details, VerifiedBuild", "ID = 1 AND locale = 'deDE'"),
            std::vector<std::string>{"Neue Details|12340"});
  EXPECT_EQ(rows("quest_template_locale", otherTexts, "ID = 1 AND locale = 'deDE'"), deBefore);
  EXPECT_EQ(rows("quest_template_locale", "Details, IFNULL(Title, 'NULL'), VerifiedBuild", "ID = 1 AND locale = 'itIT'"),
            std::vector<std::string>{"Dettagli|NULL|0"});
  // The removed translation of the details alone: the row keeps its other texts.
  EXPECT_EQ(count("quest_template_locale", "ID = 1 AND locale = 'zhTW' AND Details IS NULL AND Title <> ''"), "1");

  // The reward and completion texts have their own tables.
  DatabaseLocaleChanges reward;
  reward.rows.emplace_back(std::nullopt, QMap<QString, QString>{{"locale", "zhCN"}, {"rewardText", "谢谢"}});
  QuestLocalePickerDelegates::questOfferReward().save(test::freshLocaleWrite(), 54, reward);
  EXPECT_EQ(rows("quest_offer_reward_locale", "RewardText, VerifiedBuild", "ID = 54"),
            std::vector<std::string>{"谢谢|0"});
  const auto loaded = QuestLocalePickerDelegates::questRequestItems().loadRows(1);
  EXPECT_EQ(std::to_string(loaded.size()), count("quest_request_items_locale", "ID = 1"));

  // Each save is logged as the quest list names the quest, with the languages it wrote; the reward's
  // first translation (it had no row) as the row it creates.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "quest_template_locale update " + listed(1) + "（deDE、itIT、zhTW 翻译）",
                            "quest_offer_reward_locale create " + listed(54) + "（zhCN 翻译）"}));
}

}  // namespace
