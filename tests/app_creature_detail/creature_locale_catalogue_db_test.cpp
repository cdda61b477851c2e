// The creature entries of the locale catalogue against the server: loading an
// owner's rows, saves that keep the untouched columns, a changed language that
// moves the dialog's text alone, removals that clear one text and take a row
// only when no text is left, and saves refused as a whole.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/fresh_locale_write.hpp"
#include "app_creature_detail/creature_detail_db.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "support/fresh_write.hpp"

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
  // Every row of the owner, "locale=Name|Title|VerifiedBuild", in locale order.
  std::vector<std::string> ownerCells(std::int64_t entry) {
    std::vector<std::string> out;
    for (const auto& row : admin().query("SELECT locale, Name, Title, VerifiedBuild FROM " +
                                         table("creature_template_locale") + " WHERE entry = " +
                                         std::to_string(entry) + " ORDER BY locale")) {
      out.push_back(row[0].value_or("NULL") + "=" + row[1].value_or("NULL") + "|" + row[2].value_or("NULL") + "|" +
                    row[3].value_or("NULL"));
    }
    return out;
  }
  // The cells a save changed: for each locale whose row differs, "locale: before -> after" ("none" for no row).
  static std::vector<std::string> changedCells(const std::vector<std::string>& before,
                                               const std::vector<std::string>& after) {
    std::map<std::string, std::pair<std::string, std::string>> rows;
    for (const auto& row : before) rows[row.substr(0, row.find('='))].first = row.substr(row.find('=') + 1);
    for (const auto& row : after) rows[row.substr(0, row.find('='))].second = row.substr(row.find('=') + 1);
    std::vector<std::string> out;
    for (const auto& [locale, cells] : rows) {
      if (cells.first == cells.second) continue;
      out.push_back(locale + ": " + (cells.first.empty() ? "none" : cells.first) + " -> " +
                    (cells.second.empty() ? "none" : cells.second));
    }
    return out;
  }
  // The dialog's lines as loaded, with `edit` applied to the line of each locale it names.
  std::vector<DatabaseLocaleRow> shownWith(const DatabaseLocaleEditorDelegate& dialog, std::int64_t entry,
                                           const std::map<QString, std::function<DatabaseLocaleRow(const DatabaseLocaleRow&)>>& edit) {
    std::vector<DatabaseLocaleRow> shown;
    for (const auto& row : dialog.loadRows(entry)) {
      const auto it = edit.find(*row.locale());
      shown.push_back(it == edit.end() ? row : it->second(row));
    }
    return shown;
  }
  static std::function<DatabaseLocaleRow(const DatabaseLocaleRow&)> movedTo(const QString& locale) {
    return [locale](const DatabaseLocaleRow& row) { return edited(row, QStringLiteral("locale"), locale); };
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
  names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shown, {QStringLiteral("deDE")}});
  EXPECT_EQ(localeRow(3, "koKR"), "새 이름||18019");
  // The name moves alone: enUS is a new row of it; ruRU kept nothing but an empty title, so it goes.
  EXPECT_EQ(localeRow(3, "enUS"), "Плотояд|NULL|0");
  EXPECT_EQ(localeRow(3, "ruRU"), "none");
  EXPECT_EQ(localeRow(3, "deDE"), "none");
  EXPECT_EQ(locales(3), "enUS,esES,esMX,frFR,koKR,zhCN,zhTW");

  // A new row of an owner without rows: its text, the other at its default (NULL), build 0.
  titles.save(test::freshLocaleWrite(), 72, DatabaseLocaleChanges{{added(QStringLiteral("zhCN"), QStringLiteral("title"), QStringLiteral("称号"))}, {}});
  EXPECT_EQ(localeRow(72, "zhCN"), "NULL|称号|0");
  names.save(test::freshLocaleWrite(), 72, DatabaseLocaleChanges{{added(QString(), QStringLiteral("name"), QStringLiteral("无码"))}, {}});
  EXPECT_EQ(localeRow(72, ""), "无码|NULL|0") << "an empty locale is stored as typed";
}

TEST_F(CreatureLocaleCatalogueDbTest, DeletionsRunBeforeInsertsSoALocaleCanBeReplaced) {
  auto rows = names.loadRows(3);
  std::vector<DatabaseLocaleRow> shown;
  for (const auto& row : rows) {
    if (row.locale() != QStringLiteral("zhCN")) shown.push_back(row);
  }
  shown.push_back(added(QStringLiteral("zhCN"), QStringLiteral("name"), QStringLiteral("新名字")));
  names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shown, {QStringLiteral("zhCN")}});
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
  titles.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shown, {QStringLiteral("koKR")}});
  EXPECT_EQ(localeRow(3, "koKR"), koName + "|T-frFR|18019");
  EXPECT_EQ(localeRow(3, "frFR"), frName + "|NULL|18019");

  // Removed and added again: the row stays with the new title.
  shown.clear();
  for (const auto& row : titles.loadRows(3)) {
    if (row.locale() != QStringLiteral("esES")) shown.push_back(row);
  }
  shown.push_back(added(QStringLiteral("esES"), QStringLiteral("title"), QStringLiteral("nuevo")));
  titles.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shown, {QStringLiteral("esES")}});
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
  localeRepository->applyCreatureTemplateLocaleChanges({}, {}, {{key, cleared, loaded, true}}, test::freshWrite());
  EXPECT_EQ(localeRow(3, "koKR"), "NULL|  |18019");

  exec("UPDATE " + table("creature_template_locale") + " SET Title = '' WHERE entry = 3 AND locale = 'koKR'");
  localeRepository->applyCreatureTemplateLocaleChanges({}, {}, {{key, cleared, cleared, true}}, test::freshWrite());
  EXPECT_EQ(localeRow(3, "koKR"), "none");
  EXPECT_EQ(locales(3), "deDE,esES,esMX,frFR,ruRU,zhCN,zhTW");
}

// The title dialog of creature 3 changes koKR to zhTW: the Korean title goes to the zhTW row, whose name
// stays, and the koKR row keeps its name. Every other cell of the owner stays.
TEST_F(CreatureLocaleCatalogueDbTest, AChangedLanguageMovesTheDialogsTextAlone) {
  exec("UPDATE " + table("creature_template_locale") + " SET Title = '칭호' WHERE entry = 3 AND locale = 'koKR'");
  auto before = ownerCells(3);
  titles.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shownWith(titles, 3, {{QStringLiteral("koKR"), movedTo(QStringLiteral("zhTW"))}}), {}});
  EXPECT_EQ(changedCells(before, ownerCells(3)),
            (std::vector<std::string>{"koKR: 굶주린 시체|칭호|18019 -> 굶주린 시체|NULL|18019",
                                      "zhTW: 食腐者||18019 -> 食腐者|칭호|18019"}));

  // Moved and retyped in one save, onto a title left NULL: the typed title arrives.
  before = ownerCells(3);
  titles.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shownWith(titles, 3,
                                                 {{QStringLiteral("zhTW"),
                                                   [](const DatabaseLocaleRow& row) {
                                                     return edited(edited(row, QStringLiteral("locale"),
                                                                          QStringLiteral("koKR")),
                                                                   QStringLiteral("title"), QStringLiteral("새 칭호"));
                                                   }}}),
                                       {}});
  EXPECT_EQ(changedCells(before, ownerCells(3)),
            (std::vector<std::string>{"koKR: 굶주린 시체|NULL|18019 -> 굶주린 시체|새 칭호|18019",
                                      "zhTW: 食腐者|칭호|18019 -> 食腐者|NULL|18019"}));

  // Onto a language without a row: a new row holds the title alone; frFR keeps its name.
  exec("UPDATE " + table("creature_template_locale") + " SET Title = 'Titre' WHERE entry = 3 AND locale = 'frFR'");
  before = ownerCells(3);
  titles.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shownWith(titles, 3, {{QStringLiteral("frFR"), movedTo(QStringLiteral("enUS"))}}), {}});
  EXPECT_EQ(changedCells(before, ownerCells(3)),
            (std::vector<std::string>{"enUS: none -> NULL|Titre|0", "frFR: Dévoreur|Titre|18019 -> Dévoreur|NULL|18019"}));
}

// Two languages swapped in the name dialog swap the names; the titles and builds stay where they were.
// A line moved away frees its locale for a line moved there, in either order on screen.
TEST_F(CreatureLocaleCatalogueDbTest, SwappedLanguagesSwapTheTextsOnly) {
  exec("UPDATE " + table("creature_template_locale") + " SET Title = CONCAT('T-', locale), VerifiedBuild = 7 "
       "WHERE entry = 3 AND locale IN ('koKR', 'ruRU')");
  auto before = ownerCells(3);
  names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shownWith(names, 3,
                                                {{QStringLiteral("koKR"), movedTo(QStringLiteral("ruRU"))},
                                                 {QStringLiteral("ruRU"), movedTo(QStringLiteral("koKR"))}}),
                                      {}});
  EXPECT_EQ(changedCells(before, ownerCells(3)),
            (std::vector<std::string>{"koKR: 굶주린 시체|T-koKR|7 -> Плотояд|T-koKR|7",
                                      "ruRU: Плотояд|T-ruRU|7 -> 굶주린 시체|T-ruRU|7"}));

  // A chain: zhCN to zhTW, zhTW to enUS (no row there yet). zhCN keeps only an empty title, so it goes.
  exec("UPDATE " + table("creature_template_locale") + " SET Name = '繁體' WHERE entry = 3 AND locale = 'zhTW'");
  before = ownerCells(3);
  names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shownWith(names, 3,
                                                {{QStringLiteral("zhCN"), movedTo(QStringLiteral("zhTW"))},
                                                 {QStringLiteral("zhTW"), movedTo(QStringLiteral("enUS"))}}),
                                      {}});
  EXPECT_EQ(changedCells(before, ownerCells(3)),
            (std::vector<std::string>{"enUS: none -> 繁體|NULL|0", "zhCN: 食腐者||18019 -> none",
                                      "zhTW: 繁體||18019 -> 食腐者||18019"}));
}

// One locale takes one line. A line arriving where a text of this dialog stays stored, a second line onto
// a locale another line left, or two added lines of one locale fail the save before anything is written.
TEST_F(CreatureLocaleCatalogueDbTest, ASaveThatCollidesChangesNothing) {
  const auto rows = names.loadRows(3);
  auto doubled = rows;
  doubled.push_back(added(QStringLiteral("koKR"), QStringLiteral("name"), QStringLiteral("둘")));
  doubled.push_back(added(QStringLiteral("itIT"), QStringLiteral("name"), QStringLiteral("uno")));
  auto twiceAdded = rows;
  twiceAdded.push_back(added(QStringLiteral("itIT"), QStringLiteral("name"), QStringLiteral("uno")));
  twiceAdded.push_back(added(QStringLiteral("itIT"), QStringLiteral("name"), QStringLiteral("due")));
  // koKR removed, then frFR and esES both moved onto it.
  std::vector<DatabaseLocaleRow> twiceMoved;
  for (const auto& row : rows) {
    if (row.locale() == QStringLiteral("koKR")) continue;
    const bool moves = row.locale() == QStringLiteral("frFR") || row.locale() == QStringLiteral("esES");
    twiceMoved.push_back(moves ? edited(row, QStringLiteral("locale"), QStringLiteral("koKR")) : row);
  }
  struct Case {
    const char* name;
    std::vector<DatabaseLocaleRow> shown;
    QStringList removed;
  };
  const std::vector<Case> cases = {
      {"moved onto a stored name", shownWith(names, 3, {{QStringLiteral("koKR"), movedTo(QStringLiteral("ruRU"))}}), {}},
      {"added under a stored name", doubled, {}},
      {"two lines added under one locale", twiceAdded, {}},
      {"two lines moved onto a removed locale", twiceMoved, {QStringLiteral("koKR")}},
  };
  const std::string before = checksum("creature_template_locale");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{c.shown, c.removed});
      ADD_FAILURE() << "a colliding save went through";
    } catch (const std::exception& e) {
      EXPECT_EQ(zelkErrorMessage(std::current_exception()), "相同主键的记录已存在") << e.what();
    }
    EXPECT_EQ(checksum("creature_template_locale"), before);
  }

  // A name another user stored meanwhile where the dialog showed none is not overwritten either.
  exec("UPDATE " + table("creature_template_locale") + " SET Name = NULL WHERE entry = 3 AND locale = 'zhTW'");
  const auto shown = shownWith(names, 3, {{QStringLiteral("zhCN"), movedTo(QStringLiteral("zhTW"))}});
  exec("UPDATE " + table("creature_template_locale") + " SET Name = '他人' WHERE entry = 3 AND locale = 'zhTW'");
  const auto stored = ownerCells(3);
  EXPECT_EQ(test::failureText<DuplicateKeyException>([&] { names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{shown, {}}); }),
            "two lines of the translations dialog at locale 'zhTW'");
  EXPECT_EQ(ownerCells(3), stored);
}

TEST_F(CreatureLocaleCatalogueDbTest, RowsGoneOrBeyondOnePageFailTheLoadOrSave) {
  auto rows = names.loadRows(3);
  exec("DELETE FROM " + table("creature_template_locale") + " WHERE entry = 3 AND locale = 'koKR'");
  EXPECT_EQ(test::failureText<RecordNotFoundException>([&] { names.save(test::freshLocaleWrite(), 3, DatabaseLocaleChanges{rows, {}}); }),
            "record not found");

  std::string values;
  for (int i = 0; i < 51; ++i) {
    values += std::string(values.empty() ? "" : ",") + "(72, 'x" + std::to_string(100 + i) + "', 'n', 't', 0)";
  }
  exec("INSERT INTO " + table("creature_template_locale") + " VALUES " + values);
  EXPECT_EQ(test::failureText<ValidationException>([&] { names.loadRows(72); }),
            "locale count exceeds the current editor page range");
}

// Each save is logged under its owner's key; the first translation of an
// owner that has none (no row yet) as the creation of that row, the next save
// of the same text as its update.
TEST_F(CreatureLocaleCatalogueDbTest, SavesAreLoggedUnderTheOwnersKeyAndAFirstTranslationAsCreated) {
  ASSERT_EQ(locales(72), "NULL");
  names.save(test::freshLocaleWrite(), 72,
             DatabaseLocaleChanges{{added(QStringLiteral("koKR"), QStringLiteral("name"), QStringLiteral("첫 이름"))}, {}});
  names.save(test::freshLocaleWrite(), 72,
             DatabaseLocaleChanges{shownWith(names, 72, {{QStringLiteral("koKR"), [](const DatabaseLocaleRow& row) {
                                                            return edited(row, QStringLiteral("name"), QStringLiteral("둘째 이름"));
                                                          }}}),
                                   {}});
  EXPECT_EQ(localeRow(72, "koKR"), "둘째 이름|NULL|0");
  test::drainEvents();
  std::vector<std::string> logged;
  for (const auto& e : recorder.entries) {
    logged.push_back(e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityKey);
  }
  EXPECT_EQ(logged, (std::vector<std::string>{"creature_template_locale create 72",
                                              "creature_template_locale update 72"}));
}

}  // namespace
