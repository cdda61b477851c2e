// The creature entries of the locale catalogue against the server: loading an
// owner's rows, saves that keep the untouched columns, locale moves, removals
// that clear one text and take a row only when no text is left, and saves
// refused as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_creature_detail/creature_detail_db.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace {

using namespace zelk;

class CreatureLocaleCatalogueDbTest : public test::CreatureDetailDbTest {
 protected:
  const DatabaseLocaleEditorDelegate& names = ZelkLocalePickerDelegates::creatureTemplateName();
  const DatabaseLocaleEditorDelegate& titles = ZelkLocalePickerDelegates::creatureTemplateTitle();

  std::string localeRow(std::int64_t entry, const std::string& locale) {
    const auto rows = admin().query("SELECT Name, Title, VerifiedBuild FROM " + table("creature_template_locale") +
                                    " WHERE entry = " + std::to_string(entry) + " AND locale = '" + locale + "'");
    if (rows.empty()) return "none";
    std::string out;
    for (std::size_t i = 0; i < rows[0].size(); ++i) out += (i ? "|" : "") + rows[0][i].value_or("NULL");
    return out;
  }
  std::string locales(std::int64_t entry) {
    return scalar("SELECT GROUP_CONCAT(locale ORDER BY locale) FROM " + table("creature_template_locale") +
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
};

TEST_F(CreatureLocaleCatalogueDbTest, TheTwoMembersNameTheirTexts) {
  EXPECT_EQ(names.keys, (QStringList{QStringLiteral("locale"), QStringLiteral("name")}));
  EXPECT_EQ(names.headers, (QStringList{QStringLiteral("语言"), QStringLiteral("名称")}));
  EXPECT_EQ(titles.keys, (QStringList{QStringLiteral("locale"), QStringLiteral("title")}));
  EXPECT_EQ(titles.headers, (QStringList{QStringLiteral("语言"), QStringLiteral("称号")}));
  EXPECT_EQ(&names, &ZelkLocalePickerDelegates::creatureTemplateName()) << "built once";
}

TEST_F(CreatureLocaleCatalogueDbTest, LoadsTheOwnersRowsInLocaleOrder) {
  const auto rows = names.loadRows(3);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front().locale(), QStringLiteral("deDE"));
  EXPECT_EQ(rows.front().values().value(QStringLiteral("name")), QStringLiteral("Fleischfresser"));
  EXPECT_EQ(rows.front().values().value(QStringLiteral("title")), QString());
  EXPECT_EQ(rows.back().locale(), QStringLiteral("zhTW"));
  EXPECT_TRUE(names.loadRows(72).empty());
}

TEST_F(CreatureLocaleCatalogueDbTest, SavesKeepWhatTheMemberDoesNotEdit) {
  auto rows = names.loadRows(3);
  // Rename koKR, move ruRU to enUS, drop deDE.
  std::vector<DatabaseLocaleRow> shown;
  for (const auto& row : rows) {
    if (row.locale() == QStringLiteral("deDE")) continue;
    if (row.locale() == QStringLiteral("koKR")) {
      shown.push_back(edited(row, QStringLiteral("name"), QStringLiteral("새 이름")));
    } else if (row.locale() == QStringLiteral("ruRU")) {
      shown.push_back(edited(row, QStringLiteral("locale"), QStringLiteral("enUS")));
    } else {
      shown.push_back(row);
    }
  }
  names.save(3, DatabaseLocaleChanges{shown, {QStringLiteral("deDE")}});
  EXPECT_EQ(localeRow(3, "koKR"), "새 이름||18019");
  EXPECT_EQ(localeRow(3, "enUS"), "Плотояд||18019");
  EXPECT_EQ(localeRow(3, "ruRU"), "none");
  EXPECT_EQ(localeRow(3, "deDE"), "none");
  EXPECT_EQ(locales(3), "enUS,esES,esMX,frFR,koKR,zhCN,zhTW");

  // A new row of an owner without rows: its text, the other at its default (NULL), build 0.
  titles.save(72, DatabaseLocaleChanges{{added(QStringLiteral("zhCN"), QStringLiteral("title"), QStringLiteral("称号"))}, {}});
  EXPECT_EQ(localeRow(72, "zhCN"), "NULL|称号|0");
  names.save(72, DatabaseLocaleChanges{{added(QString(), QStringLiteral("name"), QStringLiteral("无码"))}, {}});
  EXPECT_EQ(localeRow(72, ""), "无码|NULL|0") << "an empty locale is stored as typed";
}

TEST_F(CreatureLocaleCatalogueDbTest, DeletionsRunBeforeInsertsSoALocaleCanBeReplaced) {
  auto rows = names.loadRows(3);
  std::vector<DatabaseLocaleRow> shown;
  for (const auto& row : rows) {
    if (row.locale() != QStringLiteral("zhCN")) shown.push_back(row);
  }
  shown.push_back(added(QStringLiteral("zhCN"), QStringLiteral("name"), QStringLiteral("新名字")));
  names.save(3, DatabaseLocaleChanges{shown, {QStringLiteral("zhCN")}});
  // The row stays; only its name changes.
  EXPECT_EQ(localeRow(3, "zhCN"), "新名字||18019");
}

// The title dialog removes koKR, whose row keeps its name: a line moved onto koKR or added as koKR in the
// same save puts its title into that row instead of colliding with it, and moves nothing else.
TEST_F(CreatureLocaleCatalogueDbTest, ALocaleRemovedForOneTextTakesAMovedOrAddedLineOfThatText) {
  exec("UPDATE " + table("creature_template_locale") + " SET Title = CONCAT('T-', locale) WHERE entry = 3");
  const std::string koKR = localeRow(3, "koKR");
  const std::string frFR = localeRow(3, "frFR");
  const std::string koName = koKR.substr(0, koKR.find('|'));
  const std::string frName = frFR.substr(0, frFR.find('|'));
  std::vector<DatabaseLocaleRow> shown;
  for (const auto& row : titles.loadRows(3)) {
    if (row.locale() == QStringLiteral("koKR")) continue;
    shown.push_back(row.locale() == QStringLiteral("frFR") ? edited(row, QStringLiteral("locale"), QStringLiteral("koKR"))
                                                          : row);
  }
  titles.save(3, DatabaseLocaleChanges{shown, {QStringLiteral("koKR")}});
  EXPECT_EQ(localeRow(3, "koKR"), koName + "|T-frFR|18019");
  EXPECT_EQ(localeRow(3, "frFR"), frName + "|NULL|18019");

  // Removed and added again: the row stays with the new title.
  shown.clear();
  for (const auto& row : titles.loadRows(3)) {
    if (row.locale() != QStringLiteral("esES")) shown.push_back(row);
  }
  shown.push_back(added(QStringLiteral("esES"), QStringLiteral("title"), QStringLiteral("nuevo")));
  titles.save(3, DatabaseLocaleChanges{shown, {QStringLiteral("esES")}});
  EXPECT_EQ(localeRow(3, "esES"), "Comecarnes|nuevo|18019");
  EXPECT_EQ(locales(3), "deDE,esES,esMX,frFR,koKR,ruRU,zhCN,zhTW");
}

// Whether a row whose text was removed goes is judged in the save's transaction, on the row as stored
// then: a title another user wrote since the dialog read the row keeps it, even one of blanks alone.
TEST_F(CreatureLocaleCatalogueDbTest, ARowLosesItsLastTextOnlyWhenNothingIsLeftAtTheSave) {
  const CreatureTemplateLocaleKey key{.entry = 3, .locale = "koKR"};
  const auto loaded = localeRepository->getCreatureTemplateLocale(key);
  ASSERT_TRUE(loaded && loaded->name && loaded->title == std::optional<std::string>(""));
  auto cleared = *loaded;
  cleared.name = std::nullopt;
  exec("UPDATE " + table("creature_template_locale") + " SET Title = '  ' WHERE entry = 3 AND locale = 'koKR'");
  localeRepository->applyCreatureTemplateLocaleChanges({}, {}, {{key, cleared, loaded, true}});
  EXPECT_EQ(localeRow(3, "koKR"), "NULL|  |18019");

  exec("UPDATE " + table("creature_template_locale") + " SET Title = '' WHERE entry = 3 AND locale = 'koKR'");
  localeRepository->applyCreatureTemplateLocaleChanges({}, {}, {{key, cleared, cleared, true}});
  EXPECT_EQ(localeRow(3, "koKR"), "none");
  EXPECT_EQ(locales(3), "deDE,esES,esMX,frFR,ruRU,zhCN,zhTW");
}

TEST_F(CreatureLocaleCatalogueDbTest, ASaveThatCollidesChangesNothing) {
  const std::string before = checksum("creature_template_locale");
  const auto rows = names.loadRows(3);
  auto swapped = rows;
  // koKR <-> ruRU, the updates run one at a time.
  for (auto& row : swapped) {
    if (row.locale() == QStringLiteral("koKR")) row = edited(row, QStringLiteral("locale"), QStringLiteral("ruRU"));
    else if (row.locale() == QStringLiteral("ruRU")) row = edited(row, QStringLiteral("locale"), QStringLiteral("koKR"));
  }
  auto doubled = rows;
  doubled.push_back(added(QStringLiteral("koKR"), QStringLiteral("name"), QStringLiteral("둘")));
  doubled.push_back(added(QStringLiteral("itIT"), QStringLiteral("name"), QStringLiteral("uno")));
  for (const auto& shown : {swapped, doubled}) {
    try {
      names.save(3, DatabaseLocaleChanges{shown, {}});
      ADD_FAILURE() << "a colliding save went through";
    } catch (const std::exception& e) {
      EXPECT_EQ(zelkErrorMessage(std::current_exception()), "相同主键的记录已存在") << e.what();
    }
  }
  EXPECT_EQ(checksum("creature_template_locale"), before);
}

TEST_F(CreatureLocaleCatalogueDbTest, RowsGoneOrBeyondOnePageFailTheLoadOrSave) {
  auto rows = names.loadRows(3);
  exec("DELETE FROM " + table("creature_template_locale") + " WHERE entry = 3 AND locale = 'koKR'");
  EXPECT_EQ(test::failureText<RecordNotFoundException>([&] { names.save(3, DatabaseLocaleChanges{rows, {}}); }),
            "record not found");

  std::string values;
  for (int i = 0; i < 51; ++i) {
    values += std::string(values.empty() ? "" : ",") + "(72, 'x" + std::to_string(100 + i) + "', 'n', 't', 0)";
  }
  exec("INSERT INTO " + table("creature_template_locale") + " VALUES " + values);
  EXPECT_EQ(test::failureText<ValidationException>([&] { names.loadRows(72); }),
            "locale count exceeds the current editor page range");
}

}  // namespace
