// The spell form against the server with two users and a save that moves the key: every real user A
// saved survives user B's save of another field, and what was typed while a new spell's save ran
// stays in the form when the store moved its ID to the next free one.
#include <stdexcept>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_spell_editor/spell_editor_db.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class SpellSecondUserDbTest : public test::SpellEditorDbTest {
 protected:
  std::unique_ptr<SpellDetailViewModel> make() { return std::make_unique<SpellDetailViewModel>(repository, bus); }

  std::shared_ptr<SpellRepository> repository = std::make_shared<SpellRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
};

TEST_F(SpellSecondUserDbTest, ARealOneUserSavedSurvivesAnotherUsersSaveOfAnotherField) {
  for (const char* start : {"0.1", "33.3"}) {
    SCOPED_TRACE(start);
    auto a = make();
    auto b = make();
    std::vector<std::pair<std::string, std::string>> reals;  // field, column
    for (const auto& [field, column] : a->form().fields()) {
      FieldControllerBase* controller = nullptr;
      try {
        controller = &a->controller(field);
      } catch (const std::logic_error&) {
        continue;  // a field the form shows through its own widget (the locale texts)
      }
      if (dynamic_cast<DoubleFieldController*>(controller)) reals.emplace_back(field, column);
    }
    ASSERT_GT(reals.size(), 10u);
    std::string set;
    for (const auto& real : reals) set += (set.empty() ? "`" : ", `") + real.second + "` = " + start;
    admin_.exec("UPDATE zelk.dbc_spell SET " + set + " WHERE ID = 100");

    ASSERT_EQ(settle(a->initSignals(100)), "");
    ASSERT_EQ(settle(b->initSignals(100)), "");
    std::vector<std::string> saved;
    for (std::size_t i = 0; i < reals.size(); ++i) {
      saved.push_back(std::to_string(i + 1) + ".5");
      a->form().doubleController(reals[i].first).editingController().setText(QString::fromStdString(saved.back()));
    }
    ASSERT_EQ(settle(a->persist()), "");
    b->form().intController("category").editingController().setText(QStringLiteral("7"));
    ASSERT_EQ(settle(b->persist()), "");

    EXPECT_EQ(spellColumn(100, "Category"), "7");
    for (std::size_t i = 0; i < reals.size(); ++i) EXPECT_EQ(spellColumn(100, reals[i].second), saved[i]) << reals[i].second;
  }
}

TEST_F(SpellSecondUserDbTest, WhatIsTypedWhileARekeyedSaveRunsStays) {
  test::RelayedEditorConnection server(scratch_.name());
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // Another spell holds the form's ID: the store moves to the next free one.
  vm->idController().init(2);
  vm->nameLangZhCNController().init(QStringLiteral("新法术"));
  server.holdNext();
  auto saving = vm->persist();
  ASSERT_TRUE(server.held());
  // Typed while the save is held on its way to the server.
  vm->nameLangZhCNController().editingController().setText(QStringLiteral("新法术二"));
  vm->form().doubleController("speed").editingController().setText(QStringLiteral("3.5"));
  vm->form().intController("category").editingController().setText(QStringLiteral("12"));
  server.resume();
  ASSERT_EQ(settle(saving), "");

  EXPECT_EQ(vm->storedKey.value(), 101);
  EXPECT_EQ(vm->idController().editingController().text(), QStringLiteral("101"));
  EXPECT_EQ(vm->nameLangZhCNController().editingController().text(), QStringLiteral("新法术二"));
  EXPECT_EQ(vm->form().doubleController("speed").editingController().text(), QStringLiteral("3.5"));
  EXPECT_EQ(vm->form().intController("category").editingController().text(), QStringLiteral("12"));
  EXPECT_EQ(spellColumn(101, "Name_lang_zhCN"), "新法术");
  EXPECT_EQ(spellColumn(101, "Speed"), "0");

  // The typed text is an unsaved change: the next save writes it under the stored ID.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(spellColumn(101, "Name_lang_zhCN"), "新法术二");
  EXPECT_EQ(spellColumn(101, "Speed"), "3.5");
  EXPECT_EQ(spellColumn(101, "Category"), "12");
  EXPECT_EQ(spellColumn(2, "Name_lang_enUS"), "Frost Ward");
}

}  // namespace
