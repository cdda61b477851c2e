// The game object entries of the locale catalogue against the server: the
// name and caption members loading an owner's rows, saves that keep the other
// text and the build, a locale deleted and added again in one save, and saves
// refused as a whole (a collision, a row gone meanwhile) or loads beyond one page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fresh_locale_write.hpp"
#include "app_creature_item/creature_item_db.hpp"
#include "app_game_object_editor/game_object_db.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "repository/game_object/game_object_template_locale_repository.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace {

using namespace zelk;

class GameObjectLocaleDbTest : public test::GameObjectDbTest {
 protected:
  void SetUp() override {
    GameObjectDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(std::make_shared<GameObjectTemplateLocaleRepository>());
  }
  const DatabaseLocaleEditorDelegate& names = ZelkLocalePickerDelegates::gameObjectName();
  const DatabaseLocaleEditorDelegate& captions = ZelkLocalePickerDelegates::gameObjectCaption();

  std::string localeRow(std::int64_t entry, const std::string& locale) {
    const auto found = rows("gameobject_template_locale", "IFNULL(name, 'NULL'), IFNULL(castBarCaption, 'NULL'), "
                                                          "IFNULL(VerifiedBuild, 'NULL')",
                            "entry = " + std::to_string(entry) + " AND locale = '" + locale + "'");
    return found.empty() ? "none" : found.front();
  }
  std::string locales(std::int64_t entry) {
    return scalar("SELECT GROUP_CONCAT(locale ORDER BY locale) FROM " + table("gameobject_template_locale") +
                  " WHERE entry = " + std::to_string(entry));
  }
  static DatabaseLocaleRow added(const QString& locale, const QString& key, const QString& text) {
    return DatabaseLocaleRow(std::nullopt, {{QStringLiteral("locale"), locale}, {key, text}});
  }
  static DatabaseLocaleRow edited(const DatabaseLocaleRow& row, const QString& key, const QString& value) {
    QMap<QString, QString> values = row.values();
    values[key] = value;
    return DatabaseLocaleRow(row.locale(), values);
  }
  // The rows of `entry` as loaded, with `change` applied to each.
  template <class Change>
  std::vector<DatabaseLocaleRow> shownAfter(const DatabaseLocaleEditorDelegate& member, std::int64_t entry,
                                            Change change) {
    std::vector<DatabaseLocaleRow> out;
    for (const auto& row : member.loadRows(entry)) {
      if (auto kept = change(row)) out.push_back(*kept);
    }
    return out;
  }
};

TEST_F(GameObjectLocaleDbTest, TheTwoMembersLoadTheirOwnTextInLocaleOrder) {
  EXPECT_EQ(names.keys, (QStringList{QStringLiteral("locale"), QStringLiteral("name")}));
  EXPECT_EQ(names.headers, (QStringList{QStringLiteral("语言"), QStringLiteral("名称")}));
  EXPECT_EQ(captions.keys, (QStringList{QStringLiteral("locale"), QStringLiteral("castBarCaption")}));
  EXPECT_EQ(captions.headers, (QStringList{QStringLiteral("语言"), QStringLiteral("使用说明")}));
  exec("UPDATE " + table("gameobject_template_locale") +
       " SET castBarCaption = '使用' WHERE entry = 31 AND locale = 'zhCN'");
  const auto rows = names.loadRows(31);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front().locale(), QStringLiteral("deDE"));
  EXPECT_EQ(rows.front().values().value(QStringLiteral("name")), QStringLiteral("Alte Löwenstatue"));
  EXPECT_FALSE(rows.front().values().contains(QStringLiteral("castBarCaption")));
  EXPECT_EQ(rows.back().locale(), QStringLiteral("zhTW"));
  const auto caption = captions.loadRows(31);
  EXPECT_EQ(caption[6].values().value(QStringLiteral("castBarCaption")), QStringLiteral("使用"));
  EXPECT_TRUE(names.loadRows(4).empty());
}

TEST_F(GameObjectLocaleDbTest, SavesKeepTheOtherTextAndTheBuild) {
  exec("UPDATE " + table("gameobject_template_locale") +
       " SET castBarCaption = 'Benutzen' WHERE entry = 31 AND locale = 'deDE'");
  // Rename deDE, move koKR's name to enUS, drop ruRU; unchanged rows are written back as they are.
  const auto shown = shownAfter(names, 31, [](const DatabaseLocaleRow& row) -> std::optional<DatabaseLocaleRow> {
    if (row.locale() == QStringLiteral("ruRU")) return std::nullopt;
    if (row.locale() == QStringLiteral("deDE")) return edited(row, QStringLiteral("name"), QStringLiteral("Löwe"));
    if (row.locale() == QStringLiteral("koKR")) return edited(row, QStringLiteral("locale"), QStringLiteral("enUS"));
    return row;
  });
  names.save(test::freshLocaleWrite(), 31, DatabaseLocaleChanges{shown, {QStringLiteral("ruRU")}});
  EXPECT_EQ(localeRow(31, "deDE"), "Löwe|Benutzen|18019");
  // Only the name moves: a new row, its other text NULL and its build 0; koKR, left with no text, goes.
  EXPECT_EQ(localeRow(31, "enUS"), "오래된 사자상|NULL|0");
  EXPECT_EQ(locales(31), "deDE,enUS,esES,esMX,frFR,zhCN,zhTW");

  // An owner without rows: the new row's text, the other at its default (NULL), build 0.
  captions.save(test::freshLocaleWrite(), 4, DatabaseLocaleChanges{{added(QStringLiteral("zhCN"), QStringLiteral("castBarCaption"),
                                                QStringLiteral("点燃"))},
                                         {}});
  EXPECT_EQ(localeRow(4, "zhCN"), "NULL|点燃|0");
}

TEST_F(GameObjectLocaleDbTest, ALocaleDeletedAndAddedAgainInOneSave) {
  auto shown = shownAfter(names, 31, [](const DatabaseLocaleRow& row) -> std::optional<DatabaseLocaleRow> {
    if (row.locale() == QStringLiteral("deDE")) return std::nullopt;
    return row;
  });
  shown.push_back(added(QStringLiteral("deDE"), QStringLiteral("name"), QStringLiteral("Neu")));
  names.save(test::freshLocaleWrite(), 31, DatabaseLocaleChanges{shown, {QStringLiteral("deDE")}});
  // The row never goes: only its name changes.
  EXPECT_EQ(localeRow(31, "deDE"), "Neu||18019");
}

TEST_F(GameObjectLocaleDbTest, AFailingStepUndoesTheWholeSave) {
  const std::string before = checksum("gameobject_template_locale");
  // Each save renames zhCN first, so a rollback must undo a statement that ran.
  const auto renamed = [](const DatabaseLocaleRow& row) -> std::optional<DatabaseLocaleRow> {
    if (row.locale() == QStringLiteral("zhCN")) return edited(row, QStringLiteral("name"), QStringLiteral("改名"));
    return row;
  };
  auto collides = shownAfter(names, 31, [&](const DatabaseLocaleRow& row) -> std::optional<DatabaseLocaleRow> {
    if (row.locale() == QStringLiteral("koKR")) return edited(row, QStringLiteral("locale"), QStringLiteral("zhTW"));
    return renamed(row);
  });
  try {
    names.save(test::freshLocaleWrite(), 31, DatabaseLocaleChanges{collides, {}});
    ADD_FAILURE() << "a colliding save went through";
  } catch (const std::exception&) {
    EXPECT_EQ(zelkErrorMessage(std::current_exception()), "相同主键的记录已存在");
  }
  EXPECT_EQ(checksum("gameobject_template_locale"), before);

  // A row another user deleted meanwhile.
  auto stale = shownAfter(names, 31, renamed);
  exec("DELETE FROM " + table("gameobject_template_locale") + " WHERE entry = 31 AND locale = 'esES'");
  const std::string afterDelete = checksum("gameobject_template_locale");
  EXPECT_EQ(test::failureText<RecordNotFoundException>([&] { names.save(test::freshLocaleWrite(), 31, DatabaseLocaleChanges{stale, {}}); }),
            "record not found");
  // The transaction hands the failure on wrapped; its cause is the missing row.
  EXPECT_NE(test::failureText<std::exception>(
                [&] { names.save(test::freshLocaleWrite(), 31, DatabaseLocaleChanges{{}, {QStringLiteral("esES"), QStringLiteral("zhCN")}}); })
                .find("gameobject_template_locale record not found"),
            std::string::npos);
  EXPECT_EQ(checksum("gameobject_template_locale"), afterDelete);
  EXPECT_EQ(localeRow(31, "zhCN"), "陈旧的石狮子||18019");
}

TEST_F(GameObjectLocaleDbTest, AnOwnerWithMoreThanOnePageCannotBeOpened) {
  std::string values;
  for (int i = 0; i < 51; ++i) values += std::string(values.empty() ? "" : ",") + "(4, 'x" + std::to_string(i) + "', 'n', '', 0)";
  exec("INSERT INTO " + table("gameobject_template_locale") + " VALUES " + values);
  EXPECT_EQ(test::failureText<ValidationException>([&] { names.loadRows(4); }),
            "locale count exceeds the current editor page range");
}

}  // namespace
