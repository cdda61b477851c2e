// Every translation dialog and the child-tab dialogs with nullable texts, against the server, over rows
// whose nullable texts were set to NULL: a save of what the dialog shows leaves the table as it was (same
// CHECKSUM TABLE); a save after the user edited one other row changes that one cell and nothing else;
// removing one text's translation clears that text alone, and an added translation leaves the row's other
// texts at their default. The translation dialogs are driven through their delegates and the real
// dialog, the child tabs through the view models their dialogs' save button drives.
#include <QComboBox>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_widget/picker_test_support.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/game_object/game_object_template_locale_repository.hpp"
#include "repository/item/item_template_locale_repository.hpp"
#include "repository/quest/quest_locale_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "support/editor_db_test.hpp"
#include "view_model/player_create/player_create_info_child_view_models.hpp"
#include "view_model/text/page_text_locale_linked_list_view_model.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"

namespace zelk::test {
namespace {

const QString kEdited = QStringLiteral("改过的文本");

const std::vector<std::string> kTables = {
    "creature_template_locale",  "item_template_locale",       "gameobject_template_locale",
    "quest_template_locale",     "quest_offer_reward_locale",  "quest_request_items_locale",
    "npc_text_locale",           "gossip_menu_option_locale",  "page_text_locale",
    "playercreateinfo_item",     "playercreateinfo_skills",    "playercreateinfo_spell_custom",
    "playercreateinfo_cast_spell"};

using Cells = std::vector<Row>;

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

std::string quoted(const std::string& value) { return "'" + value + "'"; }

class UntouchedTextTest : public EditorDbTest {
 protected:
  UntouchedTextTest() : EditorDbTest(kTables) {}

  void SetUp() override {
    EditorDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(std::make_shared<CreatureTemplateLocaleRepository>());
    locator.registerSingleton(std::make_shared<ItemTemplateLocaleRepository>());
    locator.registerSingleton(std::make_shared<GameObjectTemplateLocaleRepository>());
    locator.registerSingleton(std::make_shared<QuestTemplateLocaleRepository>());
    locator.registerSingleton(std::make_shared<QuestOfferRewardLocaleRepository>());
    locator.registerSingleton(std::make_shared<QuestRequestItemsLocaleRepository>());
    locator.registerSingleton(std::make_shared<NpcTextLocaleRepository>());
    locator.registerSingleton(std::make_shared<GossipMenuOptionLocaleRepository>());
  }

  std::vector<std::string> columnsWhere(const std::string& name, const std::string& condition) {
    std::vector<std::string> out;
    for (const auto& row : scratch_->admin().query(
             "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = " + quoted(scratch_->name()) +
             " AND TABLE_NAME = " + quoted(name) + " AND " + condition + " ORDER BY ORDINAL_POSITION")) {
      out.push_back(row.at(0).value_or(""));
    }
    return out;
  }
  std::vector<std::string> columns(const std::string& name) { return columnsWhere(name, "1"); }
  // Every nullable text column, as the server declares the table.
  std::vector<std::string> nullableTexts(const std::string& name) {
    return columnsWhere(name, "IS_NULLABLE = 'YES' AND DATA_TYPE IN ('char', 'varchar', 'tinytext', 'text', "
                              "'mediumtext', 'longtext')");
  }
  void setNull(const std::string& name, const std::vector<std::string>& texts, const std::string& where) {
    if (texts.empty()) return;
    std::vector<std::string> assignments;
    for (const auto& text : texts) assignments.push_back("`" + text + "` = NULL");
    exec("UPDATE " + table(name) + " SET " + joined(assignments, ", ") + " WHERE " + where);
  }

  Cells cells(const std::string& name) {
    return scratch_->admin().query("SELECT * FROM " + table(name) + " ORDER BY " + order(name));
  }
  // Rows in the order of their key columns, or of all columns for a table without a key.
  std::string order(const std::string& name) {
    auto key = columnsWhere(name, "COLUMN_KEY = 'PRI'");
    if (key.empty()) key = columns(name);
    for (auto& column : key) column = "`" + column + "`";
    return joined(key, ", ");
  }
  // The cells that differ, each as "<column> of <row key> = <after>"; a row's key is its key columns'
  // values ("#n" for a table without a key).
  std::vector<std::string> changes(const std::string& name, const Cells& before, const Cells& after) {
    const auto names = columns(name);
    const auto key = columnsWhere(name, "COLUMN_KEY = 'PRI'");
    std::vector<std::string> out;
    EXPECT_EQ(before.size(), after.size()) << "rows were added or removed";
    for (std::size_t r = 0; r < std::min(before.size(), after.size()); ++r) {
      std::vector<std::string> label;
      for (std::size_t c = 0; c < names.size(); ++c) {
        if (std::find(key.begin(), key.end(), names[c]) != key.end()) label.push_back(after[r][c].value_or("NULL"));
      }
      if (label.empty()) label.push_back("#" + std::to_string(r));
      for (std::size_t c = 0; c < names.size(); ++c) {
        if (before[r][c] != after[r][c]) {
          out.push_back(names[c] + " of " + joined(label, "|") + " = " + after[r][c].value_or("NULL"));
        }
      }
    }
    return out;
  }
};

// ---- Translation dialogs ----

struct TranslationCase {
  const char* table;
  const char* column;  // the text the dialog edits
  ZelkLocaleEditorDelegate delegate;
};

std::vector<TranslationCase> translationCases() {
  using D = ZelkLocalePickerDelegates;
  using Q = QuestLocalePickerDelegates;
  std::vector<TranslationCase> cases = {
      {"creature_template_locale", "Name", D::creatureTemplateName()},
      {"creature_template_locale", "Title", D::creatureTemplateTitle()},
      {"item_template_locale", "Name", D::itemName()},
      {"item_template_locale", "Description", D::itemDescription()},
      {"gameobject_template_locale", "name", D::gameObjectName()},
      {"gameobject_template_locale", "castBarCaption", D::gameObjectCaption()},
      {"quest_template_locale", "Title", Q::questTemplateTitle()},
      {"quest_template_locale", "Details", Q::questTemplateDetails()},
      {"quest_template_locale", "Objectives", Q::questTemplateObjectives()},
      {"quest_template_locale", "EndText", Q::questTemplateEndText()},
      {"quest_template_locale", "CompletedText", Q::questTemplateCompletedText()},
      {"quest_template_locale", "ObjectiveText1", Q::questTemplateObjectiveText1()},
      {"quest_template_locale", "ObjectiveText2", Q::questTemplateObjectiveText2()},
      {"quest_template_locale", "ObjectiveText3", Q::questTemplateObjectiveText3()},
      {"quest_template_locale", "ObjectiveText4", Q::questTemplateObjectiveText4()},
      {"quest_offer_reward_locale", "RewardText", Q::questOfferReward()},
      {"quest_request_items_locale", "CompletionText", Q::questRequestItems()},
      {"gossip_menu_option_locale", "OptionText", D::gossipMenuOptionOptionText()},
      {"gossip_menu_option_locale", "BoxText", D::gossipMenuOptionBoxText()},
  };
  static const char* const kNpcTexts[] = {"Text0_0", "Text0_1", "Text1_0", "Text1_1", "Text2_0", "Text2_1",
                                          "Text3_0", "Text3_1", "Text4_0", "Text4_1", "Text5_0", "Text5_1",
                                          "Text6_0", "Text6_1", "Text7_0", "Text7_1"};
  for (int i = 0; i < 16; ++i) cases.push_back({"npc_text_locale", kNpcTexts[i], D::npcTextText(i / 2, i % 2)});
  return cases;
}

class TranslationDialogTest : public UntouchedTextTest {
 protected:
  // The owner's key columns: all key columns but the locale.
  std::vector<std::string> ownerColumns(const std::string& name) {
    return columnsWhere(name, "COLUMN_KEY = 'PRI' AND COLUMN_NAME <> 'locale'");
  }

  // The owner with the most translations, its rows' condition and their locales. The gossip option dialogs
  // show the zhCN row alone, so that row is added when the owner lacks it.
  struct Owner {
    Row key;
    std::string where;
    std::vector<std::string> locales;
    bool zhCnOnly = false;
  };
  Owner ownerOf(const TranslationCase& c) {
    const std::string name = c.table;
    const auto owners = ownerColumns(name);
    std::vector<std::string> ownerList;
    for (const auto& column : owners) ownerList.push_back("`" + column + "`");
    const auto found = scratch_->admin().query("SELECT " + joined(ownerList, ", ") + " FROM " + table(name) +
                                               " GROUP BY " + joined(ownerList, ", ") + " ORDER BY COUNT(*) DESC, " +
                                               joined(ownerList, ", ") + " LIMIT 1");
    EXPECT_EQ(found.size(), 1u);
    if (found.empty()) return {};
    Owner owner;
    owner.key = found[0];
    std::vector<std::string> match;
    for (std::size_t i = 0; i < owners.size(); ++i) match.push_back("`" + owners[i] + "` = " + *owner.key[i]);
    owner.where = joined(match, " AND ");
    owner.zhCnOnly = std::holds_alternative<CompositeKeyLocaleEditorDelegate>(c.delegate);
    if (owner.zhCnOnly) {
      std::vector<std::string> values = {*owner.key[0], *owner.key[1], "'zhCN'"};
      for (std::size_t i = 3; i < columns(name).size(); ++i) values.push_back("'原文'");
      exec("INSERT IGNORE INTO " + table(name) + " VALUES (" + joined(values, ", ") + ")");
    }
    owner.locales = rows(name, "locale", owner.where);
    return owner;
  }

  // Opens the dialog of the owner through a languages button, runs `whileOpen`, types `edit` (locale, text)
  // into the line of that locale, and saves; waits for the dialog to close.
  void saveThroughDialog(const TranslationCase& c, const Row& owner,
                         const std::optional<std::pair<std::string, QString>>& edit,
                         const std::function<void(DatabaseLocaleEditor&)>& whileOpen = {}) {
    HostWindow host;
    StringFieldController main;
    const bool composite = std::holds_alternative<CompositeKeyLocaleEditorDelegate>(c.delegate);
    const std::int64_t first = std::stoll(owner.at(0).value_or("0"));
    std::optional<qint64> ownerId;
    std::optional<std::any> ownerKey;
    if (composite) {
      ownerKey = std::any(GossipMenuOptionKey{.menuId = first, .optionId = std::stoll(owner.at(1).value_or("0"))});
    } else {
      ownerId = first;
    }
    ZelkLocalePicker picker(main, c.delegate, ownerId, QString(), QStringLiteral("多语言"), {}, ownerKey,
                            &host.window);
    ASSERT_TRUE(picker.button()->isEnabled());
    picker.openLocaleDialog();
    ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
    auto* editor = host.top<DatabaseLocaleEditor>();
    if (whileOpen) whileOpen(*editor);
    if (edit) {
      int line = -1;
      for (int i = 0; i < editor->lineCount(); ++i) {
        if (editor->localeSelect(i)->currentText().toStdString() == edit->first) line = i;
      }
      ASSERT_GE(line, 0) << "no line of " << edit->first;
      editor->input(line, 1)->setText(edit->second);
    }
    editor->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }))
        << editor->error().value_or(QStringLiteral("the save never ended")).toStdString();
  }
};

TEST_F(TranslationDialogTest, NullTextsStayNullAndOnlyTheEditedCellChanges) {
  for (const TranslationCase& c : translationCases()) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    const std::string name = c.table;
    const auto texts = nullableTexts(name);
    ASSERT_FALSE(texts.empty());
    ASSERT_NE(std::find(texts.begin(), texts.end(), c.column), texts.end()) << "the dialog's text is nullable";
    const Owner found = ownerOf(c);
    const Row& owner = found.key;
    const std::string& ofOwner = found.where;
    // The gossip option dialogs show the zhCN row alone: that row is both the NULL one and the edited one.
    const bool zhCnOnly = found.zhCnOnly;
    const auto& locales = found.locales;
    ASSERT_GE(locales.size(), zhCnOnly ? 1u : 2u);
    const std::string nulled = zhCnOnly ? "zhCN" : locales[0];
    const std::string edited = zhCnOnly ? "zhCN" : locales[1];

    setNull(name, texts, ofOwner + " AND locale = " + quoted(nulled));
    const std::string before = checksum(name);
    saveThroughDialog(c, owner, std::nullopt);
    EXPECT_EQ(checksum(name), before) << "an unchanged save wrote";

    // The edited row: its other texts NULL, its own text stored.
    std::vector<std::string> others;
    for (const auto& text : texts) {
      if (text != c.column) others.push_back(text);
    }
    setNull(name, others, ofOwner + " AND locale = " + quoted(edited));
    exec("UPDATE " + table(name) + " SET `" + c.column + "` = '原文' WHERE " + ofOwner + " AND locale = " +
         quoted(edited));
    const Cells stored = cells(name);
    saveThroughDialog(c, owner, std::make_pair(edited, kEdited));
    std::vector<std::string> key;
    for (const auto& value : owner) key.push_back(*value);
    key.push_back(edited);
    EXPECT_EQ(changes(name, stored, cells(name)),
              (std::vector<std::string>{std::string(c.column) + " of " + joined(key, "|") + " = " +
                                        kEdited.toStdString()}));
  }
}

// Each dialog saves the one text the user edited: another user's column stored while the dialog was open
// stays, and so do the bytes of a text that does not read as UTF-8 (shown as U+FFFD).
TEST_F(TranslationDialogTest, AnotherUsersColumnAndMalformedBytesSurviveASave) {
  // MySQL refuses malformed UTF-8 in a utf8mb4 column, so no such bytes can be
  // stored there for a write to keep.
  if (test::onMysql()) GTEST_SKIP() << "MySQL stores no malformed UTF-8";
  for (const TranslationCase& c : translationCases()) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    const std::string name = c.table;
    const Owner owner = ownerOf(c);
    ASSERT_FALSE(owner.locales.empty());
    const std::string edited = owner.zhCnOnly ? "zhCN" : owner.locales.back();
    const std::string row = owner.where + " AND locale = " + quoted(edited);
    const auto cell = [&](const std::string& column) {
      return scratch_->admin().scalar("SELECT " + column + " FROM " + table(name) + " WHERE " + row).value_or("NULL");
    };
    std::vector<std::string> others;
    for (const auto& text : nullableTexts(name)) {
      if (text != c.column) others.push_back(text);
    }
    // Another user's column: a second text where the table has one, else its build number.
    const std::string theirs = others.empty() ? "VerifiedBuild" : others.front();
    const std::string theirValue = others.empty() ? "4321" : "另一位用户";
    saveThroughDialog(c, owner.key, std::make_pair(edited, QStringLiteral("第一次")), [&](DatabaseLocaleEditor&) {
      exec("UPDATE " + table(name) + " SET `" + theirs + "` = " +
           (others.empty() ? theirValue : quoted(theirValue)) + " WHERE " + row);
    });
    EXPECT_EQ(cell("`" + std::string(c.column) + "`"), "第一次");
    EXPECT_EQ(cell("`" + theirs + "`"), theirValue);

    if (others.empty()) continue;  // no other text in the row
    // Encoded surrogates (high and low) in the row's other texts.
    const std::vector<std::string> malformed = {"EDA080", "EDB080"};
    for (std::size_t i = 0; i < others.size(); ++i) {
      exec("UPDATE " + table(name) + " SET `" + others[i] + "` = X'" + malformed[i % 2] + "' WHERE " + row);
    }
    saveThroughDialog(c, owner.key, std::make_pair(edited, kEdited));
    EXPECT_EQ(cell("`" + std::string(c.column) + "`"), kEdited.toStdString());
    for (std::size_t i = 0; i < others.size(); ++i) {
      EXPECT_EQ(cell("HEX(`" + others[i] + "`)"), malformed[i % 2]) << others[i];
    }
  }
}

// ---- Removing and adding translations ----

// The line of `locale` in the open dialog, or -1.
int lineOf(DatabaseLocaleEditor& editor, const std::string& locale) {
  for (int i = 0; i < editor.lineCount(); ++i) {
    if (editor.localeSelect(i)->currentText().toStdString() == locale) return i;
  }
  return -1;
}

// Every table's dialogs in turn remove the texts of one row, each through its own dialog. A removal
// clears that text alone (NULL): the row's other texts, the owner's other languages and every other row
// stay. The last removal takes the row, also when a text removed before was emptied ('') meanwhile.
TEST_F(TranslationDialogTest, RemovingATranslationClearsThatTextAndTheLastTakesTheRow) {
  std::vector<std::vector<TranslationCase>> tables;
  for (const TranslationCase& c : translationCases()) {
    if (tables.empty() || std::string(tables.back().front().table) != c.table) tables.emplace_back();
    tables.back().push_back(c);
  }
  for (const auto& dialogs : tables) {
    const std::string name = dialogs.front().table;
    SCOPED_TRACE(name);
    const auto texts = nullableTexts(name);
    ASSERT_EQ(dialogs.size(), texts.size()) << "a dialog for every text";
    const Owner owner = ownerOf(dialogs.front());
    ASSERT_GE(owner.locales.size(), owner.zhCnOnly ? 1u : 2u);
    const std::string removed = owner.zhCnOnly ? "zhCN" : owner.locales.front();
    const std::string row = owner.where + " AND locale = " + quoted(removed);
    std::vector<std::string> filled;
    for (const auto& text : texts) filled.push_back("`" + text + "` = '原文'");
    exec("UPDATE " + table(name) + " SET " + joined(filled, ", ") + " WHERE " + row);
    std::vector<std::string> key;
    for (const auto& value : owner.key) key.push_back(*value);
    key.push_back(removed);
    const auto removeLine = [&](DatabaseLocaleEditor& editor) {
      const int line = lineOf(editor, removed);
      ASSERT_GE(line, 0) << "no line of " << removed;
      editor.removeButton(line)->click();
    };

    for (std::size_t i = 0; i < dialogs.size(); ++i) {
      const TranslationCase& c = dialogs[i];
      SCOPED_TRACE(c.column);
      if (i + 1 < dialogs.size()) {
        const Cells before = cells(name);
        saveThroughDialog(c, owner.key, std::nullopt, removeLine);
        EXPECT_EQ(changes(name, before, cells(name)),
                  (std::vector<std::string>{std::string(c.column) + " of " + joined(key, "|") + " = NULL"}));
        continue;
      }
      if (i > 0) exec("UPDATE " + table(name) + " SET `" + dialogs[0].column + "` = '' WHERE " + row);
      const std::string others = "SELECT * FROM " + table(name) + " WHERE NOT (" + row + ") ORDER BY " + order(name);
      const Cells before = scratch_->admin().query(others);
      saveThroughDialog(c, owner.key, std::nullopt, removeLine);
      EXPECT_EQ(count(name, row), "0") << "a row with no text left stays";
      EXPECT_EQ(changes(name, before, scratch_->admin().query(others)), std::vector<std::string>{});
    }
  }
}

// A line added in any dialog makes a row with that text; every other text of the row keeps its column's
// default.
TEST_F(TranslationDialogTest, ANewTranslationLeavesTheOtherTextsAtTheirDefault) {
  for (const TranslationCase& c : translationCases()) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    const std::string name = c.table;
    const Owner owner = ownerOf(c);
    // The gossip option dialogs show the zhCN row alone: it is removed first and added again.
    // A language the tables know, freed first when the owner has a row in it (the other
    // dialogs add esMX).
    const std::string added = owner.zhCnOnly ? "zhCN" : "esMX";
    exec("DELETE FROM " + table(name) + " WHERE " + owner.where + " AND locale = " + quoted(added));
    const std::string row = owner.where + " AND locale = " + quoted(added);
    saveThroughDialog(c, owner.key, std::nullopt, [&](DatabaseLocaleEditor& editor) {
      editor.addButton()->click();
      const int line = editor.lineCount() - 1;
      editor.localeSelect(line)->setCurrentText(QString::fromStdString(added));
      editor.input(line, 1)->setText(kEdited);
    });
    ASSERT_EQ(count(name, row), "1");
    EXPECT_EQ(scalar("SELECT `" + std::string(c.column) + "` FROM " + table(name) + " WHERE " + row),
              kEdited.toStdString());
    for (const auto& text : nullableTexts(name)) {
      if (text == c.column) continue;
      // The server's own default for the column, as information_schema spells it ('x' or NULL).
      std::string fallback = scalar("SELECT IFNULL(COLUMN_DEFAULT, 'NULL') FROM information_schema.COLUMNS WHERE "
                                    "TABLE_SCHEMA = " + quoted(scratch_->name()) + " AND TABLE_NAME = " +
                                    quoted(name) + " AND COLUMN_NAME = " + quoted(text));
      if (fallback.size() >= 2 && fallback.front() == '\'') fallback = fallback.substr(1, fallback.size() - 2);
      EXPECT_EQ(scalar("SELECT IFNULL(`" + text + "`, 'NULL') FROM " + table(name) + " WHERE " + row), fallback)
          << text;
    }
    exec("DELETE FROM " + table(name) + " WHERE " + row);  // the next dialog of the table adds it again
  }
}

// In every dialog a line whose language is changed carries the dialog's text alone. Onto a stored row whose
// text is empty it fills that text in, and the row keeps its others; onto a language without a row it makes
// a row of that text, the others at their default. The row it left keeps its other texts, and goes when it
// had no other.
TEST_F(TranslationDialogTest, AChangedLanguageMovesThatTextAlone) {
  const std::string moved = "移动的文本";
  for (const TranslationCase& c : translationCases()) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    const std::string name = c.table;
    const Owner owner = ownerOf(c);
    if (owner.zhCnOnly) continue;  // one line, the zhCN row's: the same writes, seen in the other tables
    ASSERT_GE(owner.locales.size(), 2u);
    const std::string from = owner.locales[0];
    const std::string onto = owner.locales[1];
    const bool othersToo = nullableTexts(name).size() > 1;
    const auto row = [&](const std::string& locale) { return owner.where + " AND locale = " + quoted(locale); };
    const auto cell = [&](const std::string& locale, const std::string& value) {
      std::vector<std::string> key;
      for (const auto& part : owner.key) key.push_back(*part);
      key.push_back(locale);
      return std::string(c.column) + " of " + joined(key, "|") + " = " + value;
    };
    const auto moveLine = [](const std::string& locale, const std::string& to) {
      return [locale, to](DatabaseLocaleEditor& editor) {
        const int line = lineOf(editor, locale);
        ASSERT_GE(line, 0) << "no line of " << locale;
        editor.localeSelect(line)->setCurrentText(QString::fromStdString(to));
        ASSERT_EQ(editor.localeSelect(line)->currentText().toStdString(), to);
      };
    };
    // The cells of the rows other than `gone`, which the save takes when the row had no other text.
    const auto rest = [&](const std::string& gone) {
      const std::string where = othersToo ? "1" : "NOT (" + row(gone) + ")";
      return scratch_->admin().query("SELECT * FROM " + table(name) + " WHERE " + where + " ORDER BY " + order(name));
    };
    const auto sorted = [](std::vector<std::string> v) {
      std::sort(v.begin(), v.end());
      return v;
    };

    // The moved text, and other texts in both rows, so that neither is left without one.
    const auto fill = [&](const std::string& locale, const std::string& own, const std::string& other) {
      std::vector<std::string> assignments;
      for (const auto& text : nullableTexts(name)) {
        assignments.push_back("`" + text + "` = " + (text == c.column ? own : quoted(other)));
      }
      exec("UPDATE " + table(name) + " SET " + joined(assignments, ", ") + " WHERE " + row(locale));
    };
    fill(from, quoted(moved), "留下");
    fill(onto, "NULL", "那边");
    Cells before = rest(from);
    saveThroughDialog(c, owner.key, std::nullopt, moveLine(from, onto));
    std::vector<std::string> expected{cell(onto, moved)};
    if (othersToo) expected.push_back(cell(from, "NULL"));
    EXPECT_EQ(sorted(changes(name, before, rest(from))), sorted(expected));
    EXPECT_EQ(count(name, row(from)), othersToo ? "1" : "0");

    // Onto a language the owner has no row in (freed first).
    const std::string fresh = from != "esMX" && onto != "esMX" ? "esMX" : from != "frFR" && onto != "frFR" ? "frFR" : "ruRU";
    exec("DELETE FROM " + table(name) + " WHERE " + row(fresh));
    const std::string notFresh = "NOT (" + row(fresh) + ")";
    const auto restBut = [&](const std::string& gone) {
      const std::string where = notFresh + (othersToo ? "" : " AND NOT (" + row(gone) + ")");
      return scratch_->admin().query("SELECT * FROM " + table(name) + " WHERE " + where + " ORDER BY " + order(name));
    };
    before = restBut(onto);
    saveThroughDialog(c, owner.key, std::nullopt, moveLine(onto, fresh));
    EXPECT_EQ(changes(name, before, restBut(onto)),
              othersToo ? std::vector<std::string>{cell(onto, "NULL")} : std::vector<std::string>{});
    ASSERT_EQ(count(name, row(fresh)), "1");
    EXPECT_EQ(scalar("SELECT `" + std::string(c.column) + "` FROM " + table(name) + " WHERE " + row(fresh)), moved);
    for (const auto& text : nullableTexts(name)) {
      if (text == c.column) continue;
      EXPECT_EQ(scalar("SELECT IFNULL(`" + text + "`, 'NULL') FROM " + table(name) + " WHERE " + row(fresh)), "NULL")
          << text;
    }
  }
}

// ---- Child-tab dialogs ----

// A text field's value, whether the form shows it as a plain or a nullable text.
std::optional<QString> textOf(FieldControllerBase& c) {
  if (auto* plain = dynamic_cast<StringFieldController*>(&c)) return plain->collect();
  if (auto* nullable = dynamic_cast<NullableStringFieldController*>(&c)) return nullable->collect();
  ADD_FAILURE() << "not a text field";
  return std::nullopt;
}
void setText(FieldControllerBase& c, const QString& text) {
  if (auto* plain = dynamic_cast<StringFieldController*>(&c)) return plain->init(text);
  if (auto* nullable = dynamic_cast<NullableStringFieldController*>(&c)) return nullable->init(text);
  ADD_FAILURE() << "not a text field";
}

// The form's field of a child tab's machine.
template <class VM>
std::function<FieldControllerBase&(VM&)> formField(const char* field) {
  return [field](VM& vm) -> FieldControllerBase& { return vm.form().controller(field); };
}

class ChildTabTest : public UntouchedTextTest {
 protected:
  // Saves every row of the link unchanged through the machine (edit, then persist as the dialog's save
  // does): the table keeps its checksum. Then edits the text of the row holding "原文": only that cell
  // changes.
  template <class VM>
  void expectUntouched(VM& vm, const typename VM::Link& link, const std::string& name, const std::string& column,
                       const std::function<FieldControllerBase&(VM&)>& text) {
    SCOPED_TRACE(name);
    ASSERT_EQ(settle(vm.setLinkKey(link)), "");
    ASSERT_GE(vm.items.value().size(), 2u);
    const std::string before = checksum(name);
    using Key = typename VM::Key;
    std::vector<Key> keys;
    for (const auto& brief : vm.items.value()) keys.push_back(brief.key());
    std::optional<Key> original;
    for (const auto& key : keys) {
      ASSERT_EQ(settle(vm.edit(key)), "");
      if (textOf(text(vm)) == QStringLiteral("原文")) original = key;
      ASSERT_EQ(settle(vm.persist()), "");
    }
    EXPECT_EQ(checksum(name), before) << "an unchanged save wrote";
    ASSERT_TRUE(original.has_value());

    const Cells stored = cells(name);
    ASSERT_EQ(settle(vm.edit(*original)), "");
    setText(text(vm), kEdited);
    ASSERT_EQ(settle(vm.persist()), "");
    const auto changed = changes(name, stored, cells(name));
    ASSERT_EQ(changed.size(), 1u) << joined(changed, "; ");
    EXPECT_EQ(changed[0].substr(0, column.size() + 4), column + " of ");
    EXPECT_TRUE(changed[0].ends_with(" = " + kEdited.toStdString())) << changed[0];
  }
};

TEST_F(ChildTabTest, PlayerCreationNotesAndPageTranslationsStayNull) {
  exec("INSERT INTO " + table("playercreateinfo_item") +
       " VALUES (1, 1, 900001, 1, NULL), (1, 1, 900002, 2, '原文'), (1, 1, 900003, 3, '')");
  exec("INSERT INTO " + table("playercreateinfo_spell_custom") +
       " VALUES (0, 0, 900001, NULL), (0, 0, 900002, '原文'), (0, 0, 900003, '')");
  exec("INSERT INTO " + table("playercreateinfo_cast_spell") + " VALUES (0, 0, 900001, NULL), (0, 0, 900002, '原文')");
  // Rows of masks 0 belong to every race and class. The skills: some NULL, one to edit.
  setNull("playercreateinfo_skills", {"comment"}, "raceMask = 0 AND classMask = 0 AND skill IN (95, 162)");
  exec("UPDATE " + table("playercreateinfo_skills") +
       " SET comment = '原文' WHERE raceMask = 0 AND classMask = 0 AND skill = 183");
  ASSERT_EQ(count("playercreateinfo_skills", "raceMask = 0 AND classMask = 0 AND comment IS NULL"), "2");
  // A page's translations: one with its text and build NULL, one to edit.
  exec("UPDATE " + table("page_text_locale") + " SET Text = NULL, VerifiedBuild = NULL WHERE ID = 15 AND locale = "
       "(SELECT MIN(locale) FROM (SELECT * FROM " + table("page_text_locale") + ") p WHERE ID = 15)");
  exec("UPDATE " + table("page_text_locale") + " SET Text = '原文' WHERE ID = 15 AND locale = "
       "(SELECT MAX(locale) FROM (SELECT * FROM " + table("page_text_locale") + ") p WHERE ID = 15)");

  const PlayerCreateInfoKey human{1, 1};
  {
    PlayerCreateInfoItemLinkedListViewModel vm(std::make_shared<PlayerCreateInfoItemRepository>(), bus);
    expectUntouched(vm, human, "playercreateinfo_item", "Note",
                    formField<PlayerCreateInfoItemLinkedListViewModel>("note"));
  }
  {
    PlayerCreateInfoSkillLinkedListViewModel vm(std::make_shared<PlayerCreateInfoSkillRepository>(), bus);
    expectUntouched(vm, human, "playercreateinfo_skills", "comment",
                    formField<PlayerCreateInfoSkillLinkedListViewModel>("comment"));
  }
  {
    PlayerCreateInfoSpellCustomLinkedListViewModel vm(std::make_shared<PlayerCreateInfoSpellCustomRepository>(),
                                                      bus);
    expectUntouched(vm, human, "playercreateinfo_spell_custom", "Note",
                    formField<PlayerCreateInfoSpellCustomLinkedListViewModel>("note"));
  }
  {
    PlayerCreateInfoCastSpellLinkedListViewModel vm(std::make_shared<PlayerCreateInfoCastSpellRepository>(), bus);
    expectUntouched(vm, human, "playercreateinfo_cast_spell", "note",
                    formField<PlayerCreateInfoCastSpellLinkedListViewModel>("note"));
  }
  {
    PageTextLocaleLinkedListViewModel vm(std::make_shared<PageTextLocaleRepository>(), bus);
    expectUntouched<PageTextLocaleLinkedListViewModel>(
        vm, std::int64_t{15}, "page_text_locale", "Text",
        [](PageTextLocaleLinkedListViewModel& m) -> FieldControllerBase& { return m.textController(); });
  }
}

}  // namespace
}  // namespace zelk::test
