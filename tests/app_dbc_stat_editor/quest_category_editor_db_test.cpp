// The quest sort and quest info editors against the server, their tables
// filled by the DBC import: the name filter (LIKE text literal, a non-number
// ID meaning 0), the named activity entries under one module (a translation's
// named by the record and its languages), new keys up to each table's
// limit and the refusal past it, the first save of a taken key re-keyed
// openly, a save that keeps the other 15 names and the flags, the languages
// dialog's texts taken into the form (those it stored count as saved), and
// saves refused without a record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/fresh_locale_write.hpp"
#include "dbc_stat_editor_support.hpp"
#include "view_model/dbc_stat/quest_info_view_model.hpp"
#include "view_model/dbc_stat/quest_sort_view_model.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk::test {
namespace {

// The tests below take a struct like this as their type parameter and read the view model types,
// table, column prefix, log texts and limit from it, so one set of test bodies runs against both
// editors. InfoCase must offer the same member names with the same meanings, because a test body
// that uses a name missing from either struct does not compile.
struct SortCase {
  using List = QuestSortListViewModel;
  using Detail = QuestSortDetailViewModel;
  static constexpr const char* kTable = "dbc_quest_sort";
  // A language code or "Flags" is appended to form the column name, for example SortName_lang_koKR
  // or SortName_lang_Flags.
  static constexpr const char* kPrefix = "SortName_lang_";
  // This is the part before the "|" in an activity entry. It has the same text as kTable but
  // another role: kTable goes into SQL and cell lookups.
  static constexpr const char* kModule = "dbc_quest_sort";
  static constexpr const char* kTitle = "任务排序";
  // The highest key that may be handed to a new record. It is inclusive: with 32767 stored the
  // form offers 32768, and with 32768 stored it refuses.
  static constexpr std::int64_t kLimit = 32768;
  static constexpr const char* kExhausted = "quest sort ID exceeds the QuestSortID referenceable range";
  static const DbcLocaleFieldEditorDelegate& delegate() { return ZelkLocalePickerDelegates::dbcQuestSortSortName(); }
  // The two detail view models name their flags controller and locale setter after their own
  // column, so these wrappers give the shared tests one name to call.
  static IntFieldController& flags(Detail& vm) { return vm.sortNameLangFlagsController(); }
  static void applyLocales(Detail& vm, const std::vector<DbcLocaleFieldValue>& v) { vm.applySortNameLocales(v); }
};

// The quest info counterpart of SortCase, with identical member names. The limit differs, so the
// key test moves its row to 65534 here instead of 32767.
struct InfoCase {
  using List = QuestInfoListViewModel;
  using Detail = QuestInfoDetailViewModel;
  static constexpr const char* kTable = "dbc_quest_info";
  static constexpr const char* kPrefix = "InfoName_lang_";
  static constexpr const char* kModule = "dbc_quest_info";
  static constexpr const char* kTitle = "任务信息";
  static constexpr std::int64_t kLimit = 65535;
  static constexpr const char* kExhausted = "quest info ID exceeds the QuestInfoID referenceable range";
  static const DbcLocaleFieldEditorDelegate& delegate() { return ZelkLocalePickerDelegates::dbcQuestInfoInfoName(); }
  static IntFieldController& flags(Detail& vm) { return vm.infoNameLangFlagsController(); }
  static void applyLocales(Detail& vm, const std::vector<DbcLocaleFieldValue>& v) { vm.applyInfoNameLocales(v); }
};

template <class C>
class QuestCategoryEditorDbTest : public DbcStatEditorTest {
 protected:
  // The five rows each serve a case: a negative key, a name with "%", one with "_", an empty name,
  // and one with quotes. Key 4 is left out, so a new key of 6 shows that the highest key plus one
  // is used and the gap is not filled. The last argument is the flags value, and the other
  // language columns hold texts such as "koKR name".
  void SetUp() override {
    DbcStatEditorTest::SetUp();
    importRecords({{C::kTable,
                    {localeRecord(-1, "负一", 0), localeRecord(1, "100% 完成", 3), localeRecord(2, "a_b", 0),
                     localeRecord(3, "", 7), localeRecord(5, "任务 \"引号\"", 1)}}});
  }
  std::string column(std::int64_t id, const std::string& suffix) { return cell(C::kTable, id, C::kPrefix + suffix); }
};

using Cases = ::testing::Types<SortCase, InfoCase>;
TYPED_TEST_SUITE(QuestCategoryEditorDbTest, Cases);

// Members are reached through "this->" because the fixture is a template base class, whose names
// are not looked up unqualified. The "template" keyword makes the compiler read the "<" after make
// as the start of template arguments.
TYPED_TEST(QuestCategoryEditorDbTest, FiltersByIdAndLiteralNameText) {
  auto vm = this->template make<typename TypeParam::List>();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(this->ids(*vm), (std::vector<std::int64_t>{-1, 1, 2, 3, 5}));
  // As LIKE wildcards, "%" and "_" would both match rows 1, 2 and 5 at least; taken literally they
  // match just row 1 and just row 2. "abc" finds nothing because it stands for ID 0, which no row
  // has. "5" with "完成" finds nothing because both filters must hold and row 5 has another name.
  const struct {
    const char* id;
    const char* name;
    std::vector<std::int64_t> ids;
  } cases[] = {{"", "%", {1}},       {"", "_", {2}},   {"", "完成", {1}}, {"-1", "", {-1}},
               {"abc", "", {}},      {"5", "引号", {5}}, {"5", "完成", {}},  {"", "", {-1, 1, 2, 3, 5}}};
  for (const auto& c : cases) {
    vm->idController().init(QString::fromUtf8(c.id));
    vm->nameController().init(QString::fromUtf8(c.name));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(this->ids(*vm), c.ids) << c.id << "/" << c.name;
  }
  // The text is set but never searched for, so reset has to clear the field and also reload the
  // list without the filter.
  vm->nameController().init(QStringLiteral("x"));
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(vm->nameController().collect(), QString());
  EXPECT_EQ(vm->total.value(), 5);
}

TYPED_TEST(QuestCategoryEditorDbTest, ListWritesNameTheRecordByItsZhCNNameElseItsKey) {
  auto vm = this->template make<typename TypeParam::List>();
  ASSERT_EQ(settle(vm->initSignals()), "");
  // The highest key is 5, so the copy is stored under 6. The entry is named by the record's zhCN
  // text, quotes included.
  ASSERT_EQ(settle(vm->copy(5)), "");
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::kModule) + "|任务 \"引号\"");
  EXPECT_EQ(this->column(6, "koKR"), "koKR name") << "a copy keeps every column";
  EXPECT_EQ(this->cell(TypeParam::kTable, 6, std::string(TypeParam::kPrefix) + "Flags"), "1");
  ASSERT_EQ(settle(vm->destroy(3)), "");
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::kModule) + "|" + TypeParam::kTitle + " 3")
      << "an empty name logs the title and key";
  // No search is run in between, so this also shows that copy and destroy refresh the list
  // themselves.
  EXPECT_EQ(this->ids(*vm), (std::vector<std::int64_t>{-1, 1, 2, 5, 6}));
}

TYPED_TEST(QuestCategoryEditorDbTest, NewKeysStopAtTheTablesLimit) {
  // Row 5 is moved to one below the limit, 32767 or 65534, because importing enough rows to get
  // there would be impractical. The form opened next is offered the limit itself, and the table
  // still has five rows.
  this->admin_.exec("update zelk." + std::string(TypeParam::kTable) + " set ID = " +
                    std::to_string(TypeParam::kLimit - 1) + " where ID = 5");
  auto vm = this->template make<typename TypeParam::Detail>();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), TypeParam::kLimit);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(TypeParam::kLimit));

  // The first form has stored the limit, so the highest key plus one now lies past it. The failure
  // comes back as the internal English text, while the error signal carries the message for the
  // user.
  auto next = this->template make<typename TypeParam::Detail>();
  EXPECT_EQ(settle(next->initSignals(std::nullopt)), TypeParam::kExhausted);
  EXPECT_EQ(next->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  EXPECT_EQ(next->record.value(), std::nullopt) << "the form stays empty";
  auto list = this->template make<typename TypeParam::List>();
  EXPECT_EQ(settle(list->copy(1)), TypeParam::kExhausted);
  EXPECT_EQ(list->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  // Five imported rows plus the one saved at the limit: neither the refused form nor the refused
  // copy added a row.
  EXPECT_EQ(this->rows(TypeParam::kTable), 6);
}

TYPED_TEST(QuestCategoryEditorDbTest, AFirstSaveOfATakenKeyTellsTheKeyItGot) {
  auto vm = this->template make<typename TypeParam::Detail>();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), 6);
  // An empty storedKey means that the form's record has not been saved yet. It decides what
  // happens on a key clash: a first save moves to another key, a later one fails.
  EXPECT_FALSE(vm->storedKey.value().has_value());
  // Key 1 belongs to an imported row. The save neither fails nor overwrites that row; it takes the
  // highest key plus one, 5 + 1 = 6, and reports it through storedKey and the ID field.
  vm->idController().init(1);
  vm->nameController().init(QStringLiteral("新排序"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  EXPECT_EQ(this->idText(*vm), "6");
  EXPECT_EQ(this->column(6, "zhCN"), "新排序");
  EXPECT_EQ(this->column(1, "zhCN"), "100% 完成") << "the taken row is untouched";
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::kModule) + "|新排序") << "one module for list and form";

  // Empty and malformed keys write nothing.
  const struct {
    const char* id;
    // An empty string here means that some failure is expected but its wording is not compared, as
    // for "12a".
    const char* failure;
  } refused[] = {{"", "value of ID is required"}, {"0", "primary key must be assigned before store"}, {"12a", ""}};
  for (const auto& r : refused) {
    auto fresh = this->template make<typename TypeParam::Detail>();
    ASSERT_EQ(settle(fresh->initSignals(std::nullopt)), "");
    // The text is put straight into the editing controller because values like "12a" and a blank
    // cannot be passed as a number.
    fresh->idController().editingController().setText(QString::fromUtf8(r.id));
    const std::string failure = settle(fresh->persist());
    EXPECT_NE(failure, "") << r.id;
    if (*r.failure) {
      EXPECT_EQ(failure, r.failure);
    }
    // Six rows are the five imported ones and the row saved under 6 above, so the count does not
    // change in any round.
    EXPECT_EQ(this->rows(TypeParam::kTable), 6) << r.id;
  }
}

TYPED_TEST(QuestCategoryEditorDbTest, ASaveWritesTheFormsThreeFieldsAndKeepsTheOtherNames) {
  auto vm = this->template make<typename TypeParam::Detail>();
  ASSERT_EQ(settle(vm->initSignals(3)), "");
  // Row 3 starts with an empty zhCN name, filled texts in the other languages and flags 7.
  // Changing the name alone must leave all of those as they were.
  vm->nameController().init(QStringLiteral("改名"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(this->column(3, "zhCN"), "改名");
  EXPECT_EQ(this->column(3, "enUS"), "enUS name");
  EXPECT_EQ(this->column(3, "unk3"), "unk3 name");
  EXPECT_EQ(this->column(3, "Flags"), "7");
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::kModule) + "|改名");

  // One save clears the name, changes the flags and moves the key from 3 to 40. With the name now
  // empty, the entry falls back to the title and the new key.
  vm->nameController().init(QString());
  TypeParam::flags(*vm).init(9);
  vm->idController().init(40);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40));
  EXPECT_EQ(this->column(40, "Flags"), "9");
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::kModule) + "|" + TypeParam::kTitle + " 40")
      << "an empty name is named as the list names it";
  // This form already has a stored key, so a clash with row 1 is reported as a duplicate and not
  // resolved with a new key. storedKey stays at 40, the row the form still edits.
  vm->idController().init(1);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in zelk." + std::string(TypeParam::kTable));
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40));
}

TYPED_TEST(QuestCategoryEditorDbTest, TheLanguagesDialogsTextsGoIntoTheFormAndItsSave) {
  auto vm = this->template make<typename TypeParam::Detail>();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  std::vector<DbcLocaleFieldValue> values;
  for (DbcLocale locale : dbcLocaleValues()) {
    values.push_back({.locale = locale, .value = QStringLiteral("新 ") + dbcLocaleCode(locale)});
  }
  // The form loaded row 1 before this write, so from here on the table holds translations that the
  // form has not seen until applyLocales passes them in.
  TypeParam::delegate().save(test::freshLocaleWrite(), 1, values);
  EXPECT_EQ(this->column(1, "koKR"), "新 koKR");
  EXPECT_EQ(this->column(1, "Flags"), "3") << "the dialog never writes the flags";
  std::string written;
  // The entry lists the languages in the order of dbcLocaleValues, joined by "、" and without zhCN.
  // Its name part is still "100% 完成", because the new zhCN text is not in the table at this point.
  for (DbcLocale locale : dbcLocaleValues()) {
    if (locale == DbcLocale::zhCN) continue;
    written += (written.empty() ? "" : "、") + dbcLocaleCode(locale).toStdString();
  }
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::kModule) + "|100% 完成（" + written + " 翻译）")
      << "under the editor's module, named as its list names the record, with the languages written";
  TypeParam::applyLocales(*vm, values);
  EXPECT_EQ(vm->nameController().collect(), QStringLiteral("新 zhCN"));
  EXPECT_TRUE(vm->form().hasChanges()) << "the zhCN text the dialog handed back is the form's to save";
  // The save has to write the new zhCN name without putting back the other texts as they were when
  // the form loaded. The ptBR check covers that.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_FALSE(vm->form().hasChanges());
  EXPECT_EQ(this->column(1, "zhCN"), "新 zhCN");
  EXPECT_EQ(this->column(1, "ptBR"), "新 ptBR");
  EXPECT_EQ(this->column(1, "Flags"), "3");
}

TYPED_TEST(QuestCategoryEditorDbTest, TranslationsTheDialogStoredAreNoUnsavedChange) {
  auto vm = this->template make<typename TypeParam::Detail>();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  std::vector<DbcLocaleFieldValue> values = TypeParam::delegate().load(1);
  // The list is loaded in full and differs from the form's record in koKR alone. The save below
  // receives just that one language, while applyLocales receives the whole list.
  for (auto& value : values) {
    if (value.locale == DbcLocale::koKR) value.value = QStringLiteral("새 이름");
  }
  TypeParam::delegate().save(test::freshLocaleWrite(), 1, {{.locale = DbcLocale::koKR, .value = QStringLiteral("새 이름")}});
  TypeParam::applyLocales(*vm, values);
  EXPECT_FALSE(vm->form().hasChanges()) << "取消 would ask about a translation already stored";
  // The flags edit gives the form a change of its own to save. The koKR text must survive that
  // save even though it was stored after the form had loaded.
  TypeParam::flags(*vm).init(5);
  EXPECT_TRUE(vm->form().hasChanges());
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(this->column(1, "koKR"), "새 이름");
  EXPECT_EQ(this->column(1, "Flags"), "5");
  EXPECT_FALSE(vm->form().hasChanges());
}

TYPED_TEST(QuestCategoryEditorDbTest, NoRecordNoSave) {
  // initSignals is never called here, so there is no record behind the form and persist must
  // refuse.
  auto unloaded = this->template make<typename TypeParam::Detail>();
  EXPECT_EQ(settle(unloaded->persist()), "记录未加载，请重新加载后再保存");
  auto vm = this->template make<typename TypeParam::Detail>();
  EXPECT_EQ(settle(vm->initSignals(77)), "record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  // Typing the missing key into the form after the failed load does not stand in for a record, so
  // the refusal is the same as for a form that was never loaded.
  vm->idController().init(77);
  EXPECT_EQ(settle(vm->persist()), "记录未加载，请重新加载后再保存");
  EXPECT_EQ(this->rows(TypeParam::kTable), 5);
}

}  // namespace
}  // namespace zelk::test
