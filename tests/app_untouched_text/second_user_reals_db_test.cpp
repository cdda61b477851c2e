// Two users over one row, against the server and the fixture: every FLOAT and DOUBLE field a form edits
// through a number input (creature, item, quest, game object, NPC text probabilities) keeps what user A
// saved when user B, who opened the row before, saves another field; the values start as FLOATs whose
// shortest text reads back as another double (0.1, 33.3). Then a one-row tab whose load of a new parent
// failed (the connection gone during it) writes nothing for the parent before, and says why.
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_db_test.hpp"
#include "use_case/text/text_activity.hpp"
#include "view_model/creature/creature_template_addon_linked_detail_view_model.hpp"
#include "view_model/creature/creature_template_detail_view_model.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/text/npc_text_linked_detail_view_model.hpp"

namespace zelk::test {
namespace {

// One user's form over a row, whatever its machine.
class OpenForm {
 public:
  // Cases hand forms around as std::unique_ptr<OpenForm>, so deleting through the base needs this
  // to be virtual.
  virtual ~OpenForm() = default;
  virtual QFuture<void> load(std::int64_t key) = 0;
  virtual QFuture<void> save() = 0;
  // Pairs of form field name first, table column second. The views are copied into strings
  // wherever they are kept.
  virtual std::vector<std::pair<std::string_view, std::string_view>> fields() const = 0;
  virtual FieldControllerBase& controller(std::string_view field) = 0;
};

// Adapter for view models that open a record by its own key through initSignals; it owns the view
// model, so each form has its own state.
template <class VM>
class OpenDetail final : public OpenForm {
 public:
  explicit OpenDetail(std::unique_ptr<VM> vm) : vm_(std::move(vm)) {}
  QFuture<void> load(std::int64_t key) override { return vm_->initSignals(key); }
  QFuture<void> save() override { return vm_->persist(); }
  std::vector<std::pair<std::string_view, std::string_view>> fields() const override { return vm_->form().fields(); }
  FieldControllerBase& controller(std::string_view field) override { return vm_->form().controller(field); }

 private:
  std::unique_ptr<VM> vm_;
};

// Same adapter for a tab that hangs on a parent: loading means setting the link key, while saving
// and field access go through the same calls as in a detail form.
template <class VM>
class OpenTab final : public OpenForm {
 public:
  explicit OpenTab(std::unique_ptr<VM> vm) : vm_(std::move(vm)) {}
  QFuture<void> load(std::int64_t key) override { return vm_->setLinkKey(key); }
  QFuture<void> save() override { return vm_->persist(); }
  std::vector<std::pair<std::string_view, std::string_view>> fields() const override { return vm_->form().fields(); }
  FieldControllerBase& controller(std::string_view field) override { return vm_->form().controller(field); }

 private:
  std::unique_ptr<VM> vm_;
};

// One editor under test. keyColumn picks the row, and otherField must name a form field whose
// controller type() can fill, otherwise the test fails there.
struct RealsCase {
  const char* editor;
  const char* table;
  const char* keyColumn;
  const char* otherField;  // the integer field user B changes
  std::function<std::unique_ptr<OpenForm>(const std::shared_ptr<EventBus>&, const ActivityRecord&)> open;
};

// The activity callback is left unnamed because these view models take only a repository and the
// bus; the parameter stays so that the signature fits RealsCase::open, as openNpcText does.
template <class VM, class Repo>
std::unique_ptr<OpenForm> openDetail(const std::shared_ptr<EventBus>& bus, const ActivityRecord&) {
  return std::make_unique<OpenDetail<VM>>(std::make_unique<VM>(std::make_shared<Repo>(), bus));
}

// The tab saves and deletes through use cases, so its services are built by hand. Each call makes
// new repositories and use cases, which leaves two open forms sharing only the bus, the sink and
// the database.
std::unique_ptr<OpenForm> openNpcText(const std::shared_ptr<EventBus>& bus, const ActivityRecord& sink) {
  auto texts = std::make_shared<NpcTextRepository>();
  auto locales = std::make_shared<NpcTextLocaleRepository>();
  auto services = std::make_shared<NpcTextTabServices>(NpcTextTabServices{
      .texts = texts,
      .save = std::make_shared<SaveNpcTextUseCase>(texts, locales, sink),
      .destroy = std::make_shared<DestroyNpcTextUseCase>(std::make_shared<DatabaseTransaction>(), texts, locales,
                                                         sink)});
  return std::make_unique<OpenTab<NpcTextLinkedDetailViewModel>>(
      std::make_unique<NpcTextLinkedDetailViewModel>(services, bus));
}

const std::vector<RealsCase>& realsCases() {
  static const std::vector<RealsCase> cases = {
      {"creature", "creature_template", "entry", "baseAttackTime",
       openDetail<CreatureTemplateDetailViewModel, CreatureTemplateRepository>},
      {"item", "item_template", "entry", "buyCount", openDetail<ItemTemplateDetailViewModel, ItemTemplateRepository>},
      {"quest", "quest_template", "ID", "minLevel", openDetail<QuestTemplateDetailViewModel, QuestTemplateRepository>},
      {"game object", "gameobject_template", "entry", "displayId",
       openDetail<GameObjectTemplateDetailViewModel, GameObjectTemplateRepository>},
      {"npc text", "npc_text", "ID", "verifiedBuild", openNpcText},
  };
  return cases;
}

// The text of a number input, whichever kind of controller backs it.
void type(FieldControllerBase& c, const QString& text) {
  if (auto* d = dynamic_cast<DoubleFieldController*>(&c)) return d->editingController().setText(text);
  if (auto* i = dynamic_cast<IntFieldController*>(&c)) return i->editingController().setText(text);
  if (auto* g = dynamic_cast<IntFieldControllerGroup*>(&c)) return g->numberController().editingController().setText(text);
  // FAIL needs a function returning void and leaves only this one: the caller carries on with the
  // test already marked as failed.
  FAIL() << "no number input";
}

class SecondUserRealsDbTest : public EditorDbTest {
 protected:
  SecondUserRealsDbTest()
      : EditorDbTest({"creature_template", "creature_template_addon", "item_template", "quest_template",
                      "gameobject_template", "npc_text", "npc_text_locale"}) {}

  // Drops the use cases' entries, since these tests look at stored rows and not at the log.
  ActivityRecord sink() {
    return [](const ActivityLogEntity&) {};
  }
  // The editor's connection again, as after a network failure that passed.
  void reconnect() {
    // Connects to the same scratch schema by name, so rows written before the disconnect are still
    // there.
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }

  // The order is the point: set the start value, load both forms, save A, then save B from its
  // older copy of the row. A failed ASSERT leaves only this function, so the remaining cases still
  // run, and the trace tells which one failed.
  void expectRealsSurvive(const RealsCase& c, const char* start) {
    SCOPED_TRACE(std::string(c.editor) + ", stored " + start);
    const std::string key = scalar(std::string("SELECT MIN(") + c.keyColumn + ") FROM " + table(c.table));
    const std::string where = std::string(" WHERE ") + c.keyColumn + " = " + key;
    // Both forms are opened before anything is loaded, because the list of real columns is read
    // from A's fields.
    auto a = c.open(bus, sink());
    auto b = c.open(bus, sink());
    std::vector<std::pair<std::string, std::string>> reals;  // field, column
    for (const auto& [field, column] : a->fields()) {
      // The controller's kind decides what counts as a real, so a new number input backed by a
      // DoubleFieldController is covered without touching the case table.
      if (dynamic_cast<DoubleFieldController*>(&a->controller(field))) reals.emplace_back(field, column);
    }
    // With no reals the UPDATE would have an empty SET list and the final loop would check
    // nothing.
    ASSERT_FALSE(reals.empty());
    std::string set;
    // With two columns x and y and start 0.1 this builds `x` = 0.1, `y` = 0.1; the comma is put
    // only before the second and later columns.
    for (const auto& real : reals) set += (set.empty() ? "`" : ", `") + real.second + "` = " + start;
    exec("UPDATE " + table(c.table) + " SET " + set + where);

    ASSERT_EQ(settle(a->load(std::stoll(key))), "");
    // B must load before A saves. Loaded later, B would already hold A's values and could not
    // overwrite them with old ones.
    ASSERT_EQ(settle(b->load(std::stoll(key))), "");
    std::vector<std::string> saved;
    for (std::size_t i = 0; i < reals.size(); ++i) {
      // Gives 1.5, 2.5, 3.5 and so on. Halves are exact in binary, so a FLOAT column returns the
      // same text, and a different value per column exposes a mix-up between two of them.
      saved.push_back(std::to_string(i + 1) + ".5");
      type(a->controller(reals[i].first), QString::fromStdString(saved.back()));
    }
    ASSERT_EQ(settle(a->save()), "");
    type(b->controller(c.otherField), QStringLiteral("7"));
    ASSERT_EQ(settle(b->save()), "");

    // The form knows the field by its own name, while the query needs the column, so the name is
    // looked up in the field pairs.
    std::string otherColumn;
    for (const auto& [field, column] : b->fields()) {
      if (field == c.otherField) otherColumn = column;
    }
    EXPECT_EQ(scalar("SELECT `" + otherColumn + "` FROM " + table(c.table) + where), "7");
    for (std::size_t i = 0; i < reals.size(); ++i) {
      // Compared as text: the first real must read back as 1.5, not as the start value B loaded.
      EXPECT_EQ(scalar("SELECT `" + reals[i].second + "` FROM " + table(c.table) + where), saved[i])
          << reals[i].second;
    }
  }
};

TEST_F(SecondUserRealsDbTest, ARealOneUserSavedSurvivesAnotherUsersSaveOfAnotherField) {
  for (const RealsCase& c : realsCases()) {
    for (const char* start : {"0.1", "33.3"}) expectRealsSurvive(c, start);
  }
}

TEST_F(SecondUserRealsDbTest, AOneRowTabWhoseNewParentFailedToLoadWritesNothing) {
  const std::string shown = scalar("SELECT MIN(entry) FROM " + table("creature_template_addon"));
  // A creature other than the one shown. The count of 0 further down also relies on it having no
  // addon row in the fixture.
  const std::string other = scalar("SELECT MIN(entry) FROM " + table("creature_template") + " WHERE entry <> " + shown);
  CreatureTemplateAddonLinkedDetailViewModel vm(std::make_shared<CreatureTemplateAddonRepository>(), bus);
  ASSERT_EQ(settle(vm.setLinkKey(std::stoll(shown))), "");
  // The tab must first hold a stored row, so that there is an earlier parent whose data a later
  // save could wrongly write.
  ASSERT_TRUE(vm.storedKey.value());

  Database::instance().disconnect();
  // The failed load does not fail the future: settle returns an empty string, and the failure is
  // found only in vm.error.
  EXPECT_EQ(settle(vm.setLinkKey(std::stoll(other))), "");
  ASSERT_TRUE(vm.error.value());  // the failed load is shown
  // Both the record and the loaded flag must be dropped, although the link key was set to the new
  // parent.
  EXPECT_FALSE(vm.record.value());
  EXPECT_FALSE(vm.recordLoaded());
  // The connection is back before the save, so the refusal below comes from the tab's own state
  // and not from a dead connection.
  reconnect();

  // Another user deletes the row the form still shows.
  exec("DELETE FROM " + table("creature_template_addon") + " WHERE entry = " + shown);
  // Taken after the other user's delete, so that any difference later can come only from the tab.
  const std::string before = checksum("creature_template_addon");
  EXPECT_EQ(settle(vm.persist()), "记录未加载，请重新加载后再保存");
  // A refused save must also release the busy flag.
  EXPECT_FALSE(vm.busy.value());
  EXPECT_EQ(checksum("creature_template_addon"), before);
  // Covers both ways to go wrong: bringing back the deleted row of the old parent, or inserting
  // one for the parent that never loaded.
  EXPECT_EQ(count("creature_template_addon", "entry IN (" + shown + ", " + other + ")"), "0");

  // Loaded again, the tab writes for the parent it shows.
  ASSERT_EQ(settle(vm.setLinkKey(std::stoll(other))), "");
  EXPECT_FALSE(vm.error.value());
  EXPECT_TRUE(vm.recordLoaded());
  // The new parent has no addon row yet, so this save inserts one and the count goes from 0 to 1,
  // while the old parent's row stays deleted.
  EXPECT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(count("creature_template_addon", "entry = " + other), "1");
  EXPECT_EQ(count("creature_template_addon", "entry = " + shown), "0");
}

// The same failed load for a tab that writes through use cases, where delete is a second way to
// reach the wrong row.
TEST_F(SecondUserRealsDbTest, TheNpcTextTabAfterAFailedLoadNeitherSavesNorDeletes) {
  const std::string shown = scalar("SELECT MIN(ID) FROM " + table("npc_text"));
  const std::string other = scalar("SELECT MAX(ID) FROM " + table("npc_text"));
  // With a single text in the fixture MIN and MAX would be the same ID, and the tab would not
  // change parent at all.
  ASSERT_NE(shown, other);
  auto texts = std::make_shared<NpcTextRepository>();
  auto locales = std::make_shared<NpcTextLocaleRepository>();
  auto services = std::make_shared<NpcTextTabServices>(NpcTextTabServices{
      .texts = texts,
      .save = std::make_shared<SaveNpcTextUseCase>(texts, locales, sink()),
      .destroy = std::make_shared<DestroyNpcTextUseCase>(std::make_shared<DatabaseTransaction>(), texts, locales,
                                                         sink())});
  NpcTextLinkedDetailViewModel vm(services, bus);
  ASSERT_EQ(settle(vm.setLinkKey(std::stoll(shown))), "");
  Database::instance().disconnect();
  EXPECT_EQ(settle(vm.setLinkKey(std::stoll(other))), "");
  ASSERT_TRUE(vm.error.value());
  reconnect();
  const std::string before = checksum("npc_text");
  EXPECT_EQ(settle(vm.persist()), "记录未加载，请重新加载后再保存");
  // Delete is refused with the same message as save, so neither can act on the text shown before
  // or on the one that failed to load.
  EXPECT_EQ(settle(vm.destroy()), "记录未加载，请重新加载后再保存");
  EXPECT_EQ(checksum("npc_text"), before);
}

}  // namespace
}  // namespace zelk::test
