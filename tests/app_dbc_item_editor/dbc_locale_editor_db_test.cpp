// The languages dialog of a client string against the server: the dialog
// writes the slots the user changed of the other 15 but never the form's
// unsaved zhCN text, which goes back into the form and is written by its
// 保存; a slot the user left keeps what another user stored meanwhile and
// bytes that do not read as UTF-8; a record that is gone fails the store.
// The spell form's four dialogs are tested through the form
// (spell_detail_page_ui_test.cpp).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <string>
#include <vector>

#include "support/fresh_locale_write.hpp"
#include "app_widget/picker_test_support.hpp"
#include "dbc_item_editor_support.hpp"
#include "widget/locale/dbc_locale_field_editor.hpp"
#include "view_model/dbc_item/item_set_view_model.hpp"
#include "view_model/dbc_item/spell_item_enchantment_view_model.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk::test {
namespace {

std::vector<DbcLocaleFieldValue> localeTexts(const QString& zhCN, const QString& koKR) {
  std::vector<DbcLocaleFieldValue> values;
  for (DbcLocale locale : dbcLocaleValues()) {
    QString text = QStringLiteral("slot ") + dbcLocaleCode(locale);
    if (locale == DbcLocale::zhCN) text = zhCN;
    if (locale == DbcLocale::koKR) text = koKR;
    values.push_back({.locale = locale, .value = text});
  }
  return values;
}

std::vector<gravik::DbcRecordValues> records(const std::string& table, int count) {
  return syntheticRecords(definitionOf(table).schema, count);
}

class DbcLocaleEditorDbTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    DbcItemEditorTest::SetUp();
    importRecords({{"dbc_item_set", records("dbc_item_set", 3)},
                   {"dbc_spell_item_enchantment", records("dbc_spell_item_enchantment", 3)}});
  }
};

// The two name members whose dialogs store DBC locale slots.
struct NameMember {
  std::string table;
  const DbcLocaleFieldEditorDelegate& delegate;
};
std::vector<NameMember> nameMembers() {
  return {{"dbc_item_set", ZelkLocalePickerDelegates::dbcItemSetName()},
          {"dbc_spell_item_enchantment", ZelkLocalePickerDelegates::dbcSpellItemEnchantmentName()}};
}

TEST_F(DbcLocaleEditorDbTest, TheDialogNeverStoresTheFormsUnsavedName) {
  const auto members = nameMembers();
  for (const auto& m : members) {
    const std::string storedZhCN = cell(m.table, 2, "Name_lang_zhCN");
    const std::string flags = cell(m.table, 2, "Name_lang_Flags");
    m.delegate.save(test::freshLocaleWrite(), 2, localeTexts(QStringLiteral("草稿名称"), QStringLiteral("새 이름 \"q\"\r\n")));
    EXPECT_EQ(cell(m.table, 2, "Name_lang_koKR"), "새 이름 \"q\"\r\n") << m.table;
    EXPECT_EQ(cell(m.table, 2, "Name_lang_unk3"), "slot unk3") << m.table;
    EXPECT_EQ(cell(m.table, 2, "Name_lang_zhCN"), storedZhCN) << m.table << ": the form's draft is not stored";
    EXPECT_EQ(cell(m.table, 2, "Name_lang_Flags"), flags) << m.table;
    EXPECT_EQ(m.delegate.load(2)[1].value, QStringLiteral("새 이름 \"q\"\r\n"));
  }
}

TEST_F(DbcLocaleEditorDbTest, TheFormTakesTheDialogsTextsAndItsSaveWritesThem) {
  auto repository = ServiceLocator::instance().getShared<ItemSetRepository>();
  auto vm = std::make_unique<ItemSetDetailViewModel>(repository, bus);
  ASSERT_EQ(settle(vm->initSignals(2)), "");
  const std::string storedZhCN = cell("dbc_item_set", 2, "Name_lang_zhCN");
  const auto values = localeTexts(QStringLiteral("新名称 ✓"), QStringLiteral("한국어"));
  ZelkLocalePickerDelegates::dbcItemSetName().save(test::freshLocaleWrite(), 2, values);
  vm->applyNameLocales(values);
  EXPECT_EQ(vm->nameLangZhCNController().collect(), QStringLiteral("新名称 ✓"));
  EXPECT_EQ(vm->record.value()->nameLangKoKR, "한국어");
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_zhCN"), storedZhCN) << "取消 would leave the row as it was";

  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_zhCN"), "新名称 ✓");
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_koKR"), "한국어");
}

// The dialog's save is the one change: the form's 保存 after it, the form
// otherwise as loaded, writes and logs nothing (its baseline holds what the
// dialog stored); a zhCN text changed in the dialog is the form's own change,
// which its save writes alone and logs once.
TEST_F(DbcLocaleEditorDbTest, TheFormsSaveAfterTheDialogWritesAndLogsOnlyWhatTheDialogDidNotStore) {
  ActivityRecorder recorder(*bus);
  auto repository = ServiceLocator::instance().getShared<ItemSetRepository>();
  auto vm = std::make_unique<ItemSetDetailViewModel>(repository, bus);
  ASSERT_EQ(settle(vm->initSignals(2)), "");
  const std::string storedZhCN = cell("dbc_item_set", 2, "Name_lang_zhCN");
  const auto lines = [&] {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) out.push_back(e.module + " " + activityActionTypeName(e.actionType));
    return out;
  };

  const auto values = localeTexts(QString::fromStdString(storedZhCN), QStringLiteral("한국어"));
  ZelkLocalePickerDelegates::dbcItemSetName().save(test::freshLocaleWrite(), 2, values);
  vm->applyNameLocales(values);
  // Another user's deDE after the dialog: the form's save does not write the dialog's over it.
  admin_.exec("update zelk.dbc_item_set set Name_lang_deDE = '另一位用户' where ID = 2");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(lines(), std::vector<std::string>{"dbc_item_set update"});
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_deDE"), "另一位用户");
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_koKR"), "한국어");

  const auto renamed = localeTexts(QStringLiteral("新名称"), QStringLiteral("한국어 2"));
  ZelkLocalePickerDelegates::dbcItemSetName().save(test::freshLocaleWrite(), 2, renamed);
  vm->applyNameLocales(renamed);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(lines(), (std::vector<std::string>{"dbc_item_set update", "dbc_item_set update", "dbc_item_set update"}));
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_zhCN"), "新名称");
  EXPECT_EQ(cell("dbc_item_set", 2, "Name_lang_koKR"), "한국어 2");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(lines().size(), 3u) << "saved again unchanged: nothing written, nothing logged";
}

TEST_F(DbcLocaleEditorDbTest, ASlotTheUserLeftKeepsAnotherUsersTextAndItsStoredBytes) {
  const auto members = nameMembers();
  for (const auto& m : members) {
    SCOPED_TRACE(m.table);
    const std::string table = "zelk." + m.table;
    // Encoded surrogates, which MariaDB takes as utf8mb4: the dialog shows U+FFFD for them.
    // MySQL refuses them, so there four-byte characters stand in.
    const bool mysql = test::onMysql();
    const std::string enUS = mysql ? "F09F9880" : "EDA080";
    const std::string esES = mysql ? "F0A08080" : "EDB080";
    admin_.exec("update " + table + " set Name_lang_enUS = X'" + enUS + "', Name_lang_esES = X'" + esES + "' where ID = 1");
    const auto hex = [&](const char* column) {
      return admin_.scalar(std::string("select hex(") + column + ") from " + table + " where ID = 1").value_or("NULL");
    };
    const std::string zhCN = cell(m.table, 1, "Name_lang_zhCN");
    const std::string flags = cell(m.table, 1, "Name_lang_Flags");

    HostWindow host;
    StringFieldController main;
    main.init(QString::fromStdString(zhCN));
    main.editingController().setText(QStringLiteral("表单草稿"));
    ZelkLocalePicker picker(main, m.delegate, 1, QString(), QStringLiteral("名称本地化"), {}, std::nullopt,
                            &host.window);
    picker.openLocaleDialog();
    ASSERT_TRUE(waitFor([&] { return host.top<DbcLocaleFieldEditor>() != nullptr; }));
    auto* editor = host.top<DbcLocaleFieldEditor>();
    if (!mysql) {
      EXPECT_TRUE(editor->input(0)->text().contains(QChar::ReplacementCharacter)) << "enUS as the dialog shows it";
    }
    // Another user stores deDE while the dialog is open; this user changes frFR.
    admin_.exec("update " + table + " set Name_lang_deDE = '另一位用户' where ID = 1");
    editor->input(2)->setText(QStringLiteral("新的法文"));
    editor->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }))
        << editor->error().value_or(QStringLiteral("the save never ended")).toStdString();

    EXPECT_EQ(cell(m.table, 1, "Name_lang_frFR"), "新的法文");
    EXPECT_EQ(cell(m.table, 1, "Name_lang_deDE"), "另一位用户");
    EXPECT_EQ(hex("Name_lang_enUS"), enUS);
    EXPECT_EQ(hex("Name_lang_esES"), esES);
    EXPECT_EQ(cell(m.table, 1, "Name_lang_zhCN"), zhCN) << "the form's draft is not stored";
    EXPECT_EQ(cell(m.table, 1, "Name_lang_Flags"), flags);
  }
}

TEST_F(DbcLocaleEditorDbTest, AStoreForARecordThatIsGoneFails) {
  admin_.exec("delete from zelk.dbc_spell_item_enchantment where ID = 3");
  try {
    ZelkLocalePickerDelegates::dbcSpellItemEnchantmentName().save(test::freshLocaleWrite(), 3, localeTexts("x", "y"));
    ADD_FAILURE() << "the store of a missing row ended without error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "DBC record not found, cannot save locale: zelk.dbc_spell_item_enchantment ID=3");
    EXPECT_EQ(zelkErrorMessage(std::current_exception()), "记录不存在，可能已被其他操作修改或删除");
  }
}

}  // namespace
}  // namespace zelk::test
