// Each DBC item editor against the server, its table filled by the DBC import
// of a file built here (bit 31 set, negative ints, texts with quotes, CR/LF
// and multi-byte UTF-8): the list with its filter, a new record's key within
// the table's limit, save, the re-keyed first save, moving a key, copy,
// delete, the refused save after a failed load, and the DBC export of what
// the editor saved read back by the DBC reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "dbc_item_editor_support.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/dbc_item/currency_type_view_model.hpp"
#include "view_model/dbc_item/gem_property_view_model.hpp"
#include "view_model/dbc_item/glyph_property_view_model.hpp"
#include "view_model/dbc_item/item_extended_cost_view_model.hpp"
#include "view_model/dbc_item/item_set_view_model.hpp"
#include "view_model/dbc_item/spell_item_enchantment_view_model.hpp"

namespace zelk::test {
namespace {

// -2147483648, the signed reading of a 32-bit value with just its top bit set.
constexpr std::int64_t kBit31 = std::numeric_limits<std::int32_t>::min();

// One editor under test: its declaration, view models and table.
template <class Editor, class ListVM, class DetailVM>
struct Case {
  using E = Editor;
  using List = ListVM;
  using Detail = DetailVM;
  using Entity = typename Editor::Repository::EntityType;
};

using GemCase = Case<GemPropertyEditor, GemPropertyListViewModel, GemPropertyDetailViewModel>;
using GlyphCase = Case<GlyphPropertyEditor, GlyphPropertyListViewModel, GlyphPropertyDetailViewModel>;
using ItemSetCase = Case<ItemSetEditor, ItemSetListViewModel, ItemSetDetailViewModel>;
using CurrencyCase = Case<CurrencyTypeEditor, CurrencyTypeListViewModel, CurrencyTypeDetailViewModel>;
using CostCase = Case<ItemExtendedCostEditor, ItemExtendedCostListViewModel, ItemExtendedCostDetailViewModel>;
using EnchantmentCase =
    Case<SpellItemEnchantmentEditor, SpellItemEnchantmentListViewModel, SpellItemEnchantmentDetailViewModel>;

// The bare table name: cuts the five characters of "zelk." off the front without checking them, so
// "zelk.dbc_glyph_properties" becomes "dbc_glyph_properties".
template <class C>
std::string tableOf() {
  return std::string(C::E::Repository::spec().table).substr(std::string("zelk.").size());
}

// Five records with the awkward values in every non-key field, keys 1 to 5.
std::vector<gravik::DbcRecordValues> edgeRecords(const std::string& table) {
  const auto& schema = definitionOf(table).schema;
  std::vector<gravik::DbcRecordValues> records;
  static const std::vector<std::string> texts = {"it's \"quoted\"", "line\r\nfeed", "多字节 UTF-8 ✓", "", "back\\slash"};
  static const std::vector<std::int64_t> ints = {kBit31, -1, 2147483647, 0, 42};
  for (int r = 0; r < 5; ++r) {
    gravik::DbcRecordValues values;
    for (const auto& field : schema.fields) {
      if (field.index == 0) {
        values.emplace_back(std::int64_t{r + 1});
      } else if (field.type == gravik::FieldType::string) {
        // Row and field index together pick the value, so over the five records a column meets
        // each of the five texts. Field 1 of record 0 takes texts[1], and field 1 of record 4
        // wraps round to texts[0].
        values.emplace_back(texts[std::size_t(r + field.index) % texts.size()]);
      } else {
        // Every field that is neither the key nor a string is given an integer, by the same
        // rotation: field 1 holds -1 in record 0 and bit 31 in record 4.
        values.emplace_back(ints[std::size_t(r + field.index) % ints.size()]);
      }
    }
    records.push_back(std::move(values));
  }
  return records;
}

// Fixture for one editor. Its view models share one repository and the bus that the recorder
// listens to, so a save through a form or a list shows up in lastLog().
template <class C>
class DbcItemEditorDbTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    // Comes first: it registers the services that repository() fetches and prepares the directory
    // and database used below.
    DbcItemEditorTest::SetUp();
    // The currency list names each row's item from the world tables.
    if constexpr (std::is_same_v<C, CurrencyCase>) {
      scratch_.copyWorldTable("item_template");
      scratch_.copyWorldTable("item_template_locale");
    }
    // Also connects the application's Database, so the world tables above are in place before a
    // repository can query them.
    importRecords({{tableOf<C>(), edgeRecords(tableOf<C>())}});
  }
  std::shared_ptr<typename C::E::Repository> repository() {
    return ServiceLocator::instance().getShared<typename C::E::Repository>();
  }
  // Reads the row through the repository, past the view models; empty if the key does not exist.
  std::optional<typename C::Entity> get(std::int64_t id) {
    return DbcRepositoryAccess<typename C::E::Repository>::get(*repository(), id);
  }
  std::unique_ptr<typename C::List> list() { return std::make_unique<typename C::List>(repository(), bus); }
  std::unique_ptr<typename C::Detail> detail() { return std::make_unique<typename C::Detail>(repository(), bus); }
  std::vector<std::int64_t> ids(const typename C::List& vm) {
    std::vector<std::int64_t> out;
    for (const auto& row : vm.items.value()) out.push_back(row.id);
    return out;
  }
  std::string idText(typename C::Detail& vm) { return vm.idController().editingController().text().toStdString(); }
  // Module and entity name of the newest log entry, or "" if there is none. Bus deliveries are
  // queued, so they are let in before looking.
  std::string lastLog() {
    drainEvents();
    if (recorder.entries.empty()) return "";
    const auto& e = recorder.entries.back();
    return e.module + "|" + e.entityName;
  }
  std::string table() { return tableOf<C>(); }
};

using Cases = ::testing::Types<GemCase, GlyphCase, ItemSetCase, CurrencyCase, CostCase, EnchantmentCase>;
// Each TYPED_TEST runs once per case with a fresh fixture and import. Members need this-> in the
// bodies because the base class depends on the type parameter.
TYPED_TEST_SUITE(DbcItemEditorDbTest, Cases);

TYPED_TEST(DbcItemEditorDbTest, ListsInKeyOrderAndFiltersByTheIdBox) {
  auto vm = this->list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(this->ids(*vm), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(vm->total.value(), 5);
  // Text that is no number must match nothing instead of being ignored, while an empty box lifts
  // the filter.
  const struct {
    const char* text;
    std::vector<std::int64_t> ids;
  } cases[] = {{"3", {3}}, {"abc", {}}, {"", {1, 2, 3, 4, 5}}};
  for (const auto& c : cases) {
    vm->idController().init(QString::fromUtf8(c.text));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(this->ids(*vm), c.ids) << c.text;
  }
  // Typed but not searched: reset() has to clear the box as well as reload the list.
  vm->idController().init(QStringLiteral("4"));
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(vm->idController().collect(), QString());
  EXPECT_EQ(this->ids(*vm).size(), 5u);
}

TYPED_TEST(DbcItemEditorDbTest, ANewRecordIsStoredUnderTheKeyActuallyFree) {
  auto vm = this->detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // The imported keys end at 5, so the form proposes 6.
  EXPECT_EQ(this->idText(*vm), "6");
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(this->rows(this->table()), 5) << "nothing is stored before 保存";

  // A taken key: stored under the next free one, which the form, the page and the log then carry.
  vm->idController().init(2);
  // Key 2 belongs to an imported row. The first save of a new record moves on to a free key
  // instead of failing or overwriting that row.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  EXPECT_EQ(this->idText(*vm), "6");
  EXPECT_EQ(vm->record.value()->id, 6);
  EXPECT_EQ(this->rows(this->table()), 6);
  EXPECT_EQ(this->lastLog(), std::string(TypeParam::E::kModule) + "|" + TypeParam::E::kActivityTitle + " 6")
      << "a record without a name: its title and key, under the list's module";
  // A second save updates the row it stored.
  ASSERT_EQ(settle(vm->persist()), "");
  // Still six: storedKey now marks the record as stored, so no second row is inserted.
  EXPECT_EQ(this->rows(this->table()), 6);
}

TYPED_TEST(DbcItemEditorDbTest, SavesMovesAndRefusesATakenKey) {
  auto vm = this->detail();
  ASSERT_EQ(settle(vm->initSignals(3)), "");
  // A copy, to compare with after the saves below.
  const auto loaded = *vm->record.value();
  EXPECT_EQ(loaded, *this->get(3)) << "the edge values load unchanged";
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(*this->get(3), loaded) << "a save without edits writes what was loaded";

  // Changing the key of a stored record moves its row: 40 appears and 3 is gone.
  vm->idController().init(40);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40));
  EXPECT_FALSE(this->get(3).has_value());
  ASSERT_TRUE(this->get(40).has_value());

  // Key 1 is taken. Unlike the first save of a new record, a move is refused and not given another
  // key, and storedKey stays at 40.
  vm->idController().init(1);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in " + std::string(TypeParam::E::Repository::spec().table));
  // The future carries the technical text, error the one meant for the user.
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40));
}

TYPED_TEST(DbcItemEditorDbTest, CopiesAndDeletesFromTheList) {
  auto vm = this->list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(settle(vm->copy(2)), "");
  // The copy of 2 gets the next key after 5.
  auto copy = this->get(6);
  ASSERT_TRUE(copy.has_value());
  auto source = *this->get(2);
  // With the key aligned, one comparison covers all other fields.
  source.id = 6;
  EXPECT_EQ(*copy, source) << "only the key changes";
  // The list has reloaded by itself after the copy.
  EXPECT_EQ(this->ids(*vm).back(), 6);

  ASSERT_EQ(settle(vm->destroy(2)), "");
  EXPECT_FALSE(this->get(2).has_value());
  // Compares the module at the start of the entry and leaves the entity name open.
  EXPECT_EQ(this->lastLog().substr(0, std::string(TypeParam::E::kModule).size()), TypeParam::E::kModule);
  // Deleting a row that is already gone is reported as a failure, not passed over.
  EXPECT_EQ(settle(vm->destroy(2)), std::string(TypeParam::E::Repository::spec().table) + " record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
}

TYPED_TEST(DbcItemEditorDbTest, AFailedLoadCannotBeSavedAsANewRow) {
  auto vm = this->detail();
  EXPECT_EQ(settle(vm->initSignals(999)), "record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  // Typing the missing key by hand must not turn the failed load into a new record.
  vm->idController().init(999);
  // Any failure will do here; the row count below shows that nothing was inserted.
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(this->rows(this->table()), 5);
}

TYPED_TEST(DbcItemEditorDbTest, TheExportOfWhatTheEditorSavedReadsBackEqual) {
  auto vm = this->detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // Bit 31 and the negative values through the form, into every integer field but the key.
  for (const auto& [field, column] : vm->form().fields()) {
    if (field == "id") continue;
    // Null for controllers of another kind, which keep the values of the new record.
    auto* number = dynamic_cast<IntFieldController*>(&vm->form().controller(field));
    // The length of the column name decides, which spreads both values over the fields: an even
    // length gets bit 31, an odd one such as the seven letters of "SpellID" gets -7.
    if (number) number->init(column.size() % 2 == 0 ? kBit31 : -7);
    if (auto* text = dynamic_cast<StringFieldController*>(&vm->form().controller(field))) {
      text->init(QStringLiteral("它's \"q\"\r\n✓"));
    }
  }
  ASSERT_EQ(settle(vm->persist()), "");
  const auto rows = this->repository()->allRows();
  ASSERT_EQ(rows.size(), 6u);
  // The new record has the highest key, 6, and so is expected last.
  EXPECT_EQ(rows.back(), *vm->record.value());
  const auto back = this->exportAndReadBack(this->table(), rows);
  // Ends the test on a mismatch, since the loop indexes both vectors.
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(back[i], rows[i].toJson()) << "record " << i;
}

// Glyph keys handed out stay within 16 bits; a store's retry does too.
class GlyphKeyLimitDbTest : public DbcItemEditorTest {};

TEST_F(GlyphKeyLimitDbTest, NewCopiedAndRetriedKeysStayWithinTheRange) {
  auto records = edgeRecords("dbc_glyph_properties");
  // Moves the last record from key 5 to 65534, which leaves 65535 as the one key still free above
  // it within 16 bits.
  records[4][0] = std::int64_t{65534};
  importRecords({{"dbc_glyph_properties", records}});
  auto repository = ServiceLocator::instance().getShared<GlyphPropertyRepository>();

  auto vm = std::make_unique<GlyphPropertyDetailViewModel>(repository, bus);
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), 65535);
  // Takes the last key of the range.
  ASSERT_EQ(settle(vm->persist()), "");

  const std::string exhausted = "GlyphProperties ID exceeds the uint16 range of character data and client protocol";
  auto next = std::make_unique<GlyphPropertyDetailViewModel>(repository, bus);
  // The next key would be 65536, so a new form already fails while loading.
  EXPECT_EQ(settle(next->initSignals(std::nullopt)), exhausted);
  EXPECT_EQ(next->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));

  auto list = std::make_unique<GlyphPropertyListViewModel>(repository, bus);
  // A copy needs a new key as well and meets the same limit.
  EXPECT_EQ(settle(list->copy(1)), exhausted);

  // A typed key that is taken is not moved past the range either.
  auto fresh = std::make_unique<GlyphPropertyDetailViewModel>(repository, bus);
  // Frees 65535 for a moment so that this form can open and be offered it.
  admin_.exec("delete from zelk.dbc_glyph_properties where ID = 65535");
  ASSERT_EQ(settle(fresh->initSignals(std::nullopt)), "");
  // Takes the key again behind the open form, so the retry during its save finds nothing left.
  admin_.exec("insert into zelk.dbc_glyph_properties (ID, SpellID, GlyphSlotFlags, SpellIconID) values (65535, 0, 0, 0)");
  // Key 2 is taken, which forces that retry: the next key after 65535 lies outside the range.
  fresh->idController().init(2);
  EXPECT_EQ(settle(fresh->persist()), exhausted);
  // The five imported rows and the one inserted by hand; the refused copy and save added none.
  EXPECT_EQ(rows("dbc_glyph_properties"), 6);
}

}  // namespace
}  // namespace zelk::test
