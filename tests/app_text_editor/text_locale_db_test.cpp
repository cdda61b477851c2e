// The text entries of the locale catalogue against the server: a gossip option's zhCN row alone, its
// option text removed without losing the box text of the same row, a locale that is stored but not shown
// refused with nothing written; and an NPC text's translations applied in one transaction.
#include <gtest/gtest.h>

#include <any>

#include "support/fresh_locale_write.hpp"
#include "app_text_editor/text_editor_db.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace {

using namespace zelk;
using Strings = std::vector<std::string>;

class TextLocaleDbTest : public test::TextEditorDbTest {
 protected:
  void SetUp() override {
    TextEditorDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(std::make_shared<GossipMenuOptionLocaleRepository>());
    ServiceLocator::instance().registerSingleton(std::make_shared<NpcTextLocaleRepository>());
  }
  static DatabaseLocaleRow added(const QString& locale, const QString& key, const QString& text) {
    return DatabaseLocaleRow(std::nullopt, {{QStringLiteral("locale"), locale}, {key, text}});
  }
  std::vector<std::string> optionRows(int menu, int option) {
    return rows("gossip_menu_option_locale", "Locale, IFNULL(OptionText, 'NULL'), IFNULL(BoxText, 'NULL')",
                "MenuID = " + std::to_string(menu) + " AND OptionID = " + std::to_string(option), "Locale");
  }
};

TEST_F(TextLocaleDbTest, RemovingTheOptionTextKeepsTheBoxTextOfTheRow) {
  exec("INSERT INTO " + table("gossip_menu_option_locale") + " VALUES (66666, 1, 'zhCN', '选项', '确认'), "
       "(66666, 1, 'deDE', 'Option', ''), (66666, 2, 'zhCN', '选项二', '')");
  const auto& optionText = ZelkLocalePickerDelegates::gossipMenuOptionOptionText();
  const std::any one = GossipMenuOptionKey{66666, 1};
  const auto loaded = optionText.loadRows(one);
  ASSERT_EQ(loaded.size(), 1u) << "only the zhCN row";
  EXPECT_EQ(loaded.front().values().value(QStringLiteral("optionText")), QStringLiteral("选项"));

  optionText.save(test::freshLocaleWrite(), one, {.rows = {}, .deletedLocales = {QStringLiteral("zhCN")}});
  EXPECT_EQ(optionRows(66666, 1), (Strings{"deDE,Option,", "zhCN,NULL,确认"}));
  // The same row removed from the box text editor now holds nothing: it goes.
  ZelkLocalePickerDelegates::gossipMenuOptionBoxText().save(test::freshLocaleWrite(), one, {.rows = {}, .deletedLocales = {QStringLiteral("zhCN")}});
  EXPECT_EQ(optionRows(66666, 1), Strings{"deDE,Option,"});
  // Without a box text, removing the option text deletes the row.
  const std::any two = GossipMenuOptionKey{66666, 2};
  optionText.save(test::freshLocaleWrite(), two, {.rows = {}, .deletedLocales = {QStringLiteral("zhCN")}});
  EXPECT_TRUE(optionRows(66666, 2).empty());

  // A new row under a locale stored but not shown fails and writes nothing of the save.
  optionText.save(test::freshLocaleWrite(), one, {.rows = {added(QStringLiteral("zhCN"), QStringLiteral("optionText"), QStringLiteral("新"))},
                        .deletedLocales = {}});
  EXPECT_EQ(optionRows(66666, 1), (Strings{"deDE,Option,", "zhCN,新,NULL"}));
  EXPECT_ANY_THROW(optionText.save(test::freshLocaleWrite(), 
      one, {.rows = {added(QStringLiteral("deDE"), QStringLiteral("optionText"), QStringLiteral("x"))},
            .deletedLocales = {QStringLiteral("zhCN")}}));
  EXPECT_EQ(optionRows(66666, 1), (Strings{"deDE,Option,", "zhCN,新,NULL"}));
}

TEST_F(TextLocaleDbTest, NpcTextTranslationsApplyInOneTransaction) {
  const auto& text31 = ZelkLocalePickerDelegates::npcTextText(3, 1);
  EXPECT_EQ(text31.headers.back(), QStringLiteral("文本3-1"));
  const auto loaded = text31.loadRows(1);
  Strings locales;
  for (const auto& row : loaded) locales.push_back(row.values().value(QStringLiteral("locale")).toStdString());
  EXPECT_EQ(locales, (Strings{"deDE", "frFR", "zhCN"}));

  text31.save(test::freshLocaleWrite(), 1, {.rows = {added(QStringLiteral("koKR"), QStringLiteral("text31"), QStringLiteral("안녕"))},
                  .deletedLocales = {}});
  EXPECT_EQ(rows("npc_text_locale", "IFNULL(Text3_1, 'NULL'), Text0_0, Text7_1", "ID = 1 AND Locale = 'koKR'", "ID"),
            Strings{"안녕,NULL,NULL"});
  // A failing insert (koKR again) takes the deletion of deDE back with it.
  const std::string before = checksum("npc_text_locale");
  EXPECT_ANY_THROW(text31.save(test::freshLocaleWrite(), 1, {.rows = {added(QStringLiteral("koKR"), QStringLiteral("text31"), QStringLiteral("x"))},
                                   .deletedLocales = {QStringLiteral("deDE")}}));
  EXPECT_EQ(checksum("npc_text_locale"), before);
}

}  // namespace
