// The spell list against the server: the page of spells with their icon and
// Chinese or English texts, the ID and name filters, and copying and deleting,
// each logged as "dbc_spell" with the name the list shows for the spell.
#include <gtest/gtest.h>

#include <memory>

#include "app_spell_editor/spell_editor_db.hpp"
#include "view_model/spell/spell_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class SpellListViewModelDbTest : public test::SpellEditorDbTest {
 protected:
  std::unique_ptr<SpellListViewModel> make() { return std::make_unique<SpellListViewModel>(repository, bus); }

  std::shared_ptr<SpellRepository> repository = std::make_shared<SpellRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
};

TEST_F(SpellListViewModelDbTest, ListsFiltersAndShowsChineseElseEnglish) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(vm->total.value(), 3);
  const auto rows = vm->items.value();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].displayName(), "火球术 \"炎\" it's");
  EXPECT_EQ(rows[0].textureFilename, "Interface\\Icons\\Spell_Fire_Fireball");
  EXPECT_EQ(rows[0].displayAuraDescription(), "burning");
  EXPECT_EQ(rows[1].displayName(), "Frost Ward");

  const struct {
    const char* id;
    const char* name;
    std::int64_t total;
  } cases[] = {{"2", "", 1}, {" 0x64 ", "", 1}, {"abc", "", 0}, {"", "炎", 1}, {"", "Ward", 1}, {"", "%", 0}};
  for (const auto& c : cases) {
    vm->idController().init(QString::fromUtf8(c.id));
    vm->nameController().init(QString::fromUtf8(c.name));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(vm->total.value(), c.total) << c.id << " / " << c.name;
  }
}

TEST_F(SpellListViewModelDbTest, CopiesAndDeletesAreLoggedUnderTheTable) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(settle(vm->copy(1)), "");
  EXPECT_EQ(spellCount(), 4);
  EXPECT_EQ(spellColumn(101, "Name_lang_zhCN"), "火球术 \"炎\" it's");
  EXPECT_EQ(spellColumn(101, "Attributes"), "-2147483648");
  ASSERT_EQ(settle(vm->destroy(100)), "");
  EXPECT_EQ(spellCount(), 3);
  EXPECT_NE(settle(vm->destroy(100)), "");
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].module, "dbc_spell");
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::copy);
  EXPECT_EQ(recorder.entries[0].entityName, "火球术 \"炎\" it's");
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::delete_);
  EXPECT_EQ(recorder.entries[1].entityName, "Plain");  // no Chinese name: the English one the list shows
}

}  // namespace
