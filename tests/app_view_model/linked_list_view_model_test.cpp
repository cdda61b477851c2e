// The one-to-many tab machine over a scripted child table: page clamping,
// superseded refreshes, the busy and link guards in order, the edit key kept
// across a refresh, writes overtaken by a link change or outliving their tab
// (each committed one logged once), a failed refresh's log line, and a link of 0.
#include <gtest/gtest.h>

#include "fake_child_table.hpp"
#include "view_model/generic/linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::ChildKey;
using test::ChildTraitsBase;
using test::ChildRow;
using test::FakeChildRepository;
using test::Gate;
using test::settle;

// The flag is passed on to the base traits as kNamesByRow, and the name function added here
// accepts a row that could not be read.
template <bool NamesByRow>
struct ChildTraits : ChildTraitsBase<NamesByRow> {
  using Key = ChildKey;
  static std::string entityName(const Key& k, const std::optional<ChildRow>& row) {
    // A row with the comment "edited" is logged as "edited". A row with an empty comment, or no
    // row at all, is logged by its key, such as "ChildKey(link: 1, id: 3)". The optional has to be
    // tested before the comment is read.
    return row && !row->comment.empty() ? row->comment : k.toString();
  }
};

// Named as the tabs name their rows: the row's own name, else the tab's title and the key.
struct TitledChildTraits : ChildTraitsBase<true> {
  // This title stands before the key when a row has no name to give, as in "子表 1/4".
  static constexpr const char* kActivityTitle = "子表";
  static std::string rowName(const ChildRow& row) { return row.comment; }
};

// The traits are a second parameter so that a test can swap in TitledChildTraits and keep the same
// form wiring.
template <bool NamesByRow, class Traits = ChildTraits<NamesByRow>>
class ChildListViewModel : public LinkedListViewModel<Traits> {
 public:
  using LinkedListViewModel<Traits>::LinkedListViewModel;
  test::ChildForm form{*this};

 protected:
  void applyCandidate(const ChildRow& row) override { form.apply(row); }
  ChildRow collectCandidate() const override { return form.collect(); }
};

// The recorder is built on the bus, so the bus has to be declared first. A call of make replaces
// the table and the view model but keeps bus and recorder, which is why tests that loop over cases
// clear the recorded entries themselves.
class LinkedListViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureCoreApplication(); }
  void make(std::vector<std::int64_t> links, int perLink) {
    repository = std::make_shared<FakeChildRepository>(links, perLink);
    vm = std::make_unique<ChildListViewModel<true>>(repository, bus);
  }
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  std::shared_ptr<FakeChildRepository> repository;
  std::unique_ptr<ChildListViewModel<true>> vm;
};

TEST_F(LinkedListViewModelTest, TheShownPageIsClampedToTheRowsOfTheLink) {
  // Pages hold 50 rows. With 60 rows there are two pages, so wanting page 3 shows page 2 with 60 -
  // 50 = 10 items. No rows still counts as page 1, and -4 or 0 is raised to 1.
  const struct {
    int rows;
    int wanted;
    int shown;
    std::size_t items;
  } cases[] = {{60, 3, 2, 10}, {0, 1, 1, 0}, {51, 2, 2, 1}, {10, -4, 1, 10}, {50, 0, 1, 50}};
  for (const auto& c : cases) {
    make({7}, c.rows);
    ASSERT_EQ(settle(vm->setLinkKey(7)), "");
    ASSERT_EQ(settle(vm->paginate(c.wanted)), "");
    EXPECT_EQ(vm->page.value(), c.shown) << c.rows << " " << c.wanted;
    EXPECT_EQ(vm->items.value().size(), c.items);
    EXPECT_EQ(vm->total.value(), c.rows);
  }
}

TEST_F(LinkedListViewModelTest, OnlyTheLatestRefreshFillsTheList) {
  make({1, 2}, 3);
  auto slow = std::make_shared<Gate>();
  repository->script.gates["count"] = slow;
  auto first = vm->setLinkKey(1);
  // Emptying the map lets the second load's count run straight through, while the test's own
  // pointer keeps the gate alive to release the first one later.
  repository->script.gates.clear();
  auto second = vm->setLinkKey(2);
  EXPECT_EQ(settle(second), "");
  // The first load is still unfinished here, so the loading flag follows the latest load and not
  // the number of loads running.
  EXPECT_FALSE(vm->loading.value());
  slow->open();
  EXPECT_EQ(settle(first), "");
  ASSERT_EQ(vm->items.value().size(), 3u);
  // Both links have three rows, so the size alone could not tell whose rows are shown. The link
  // number of the first row does.
  EXPECT_EQ(vm->items.value().front().link, 2);
}

// A failed refresh names its reason on the error line and on the log's line,
// also when the failure carries no text of its own; the rows stay.
TEST_F(LinkedListViewModelTest, AFailedRefreshLogsItsReason) {
  for (const char* failure : {"server gone", "unexplained"}) {
    make({7}, 3);
    ASSERT_EQ(settle(vm->setLinkKey(7)), "");
    // The log is captured only after the first load, so the lines compared below come from the
    // failed refresh alone.
    test::ErrorLog log;
    repository->script.failures["page"] = failure;
    // A failed refresh does not fail its future. The caller learns of it from the error line,
    // which is why settle gives an empty text here.
    EXPECT_EQ(settle(vm->refresh()), "");
    ASSERT_TRUE(vm->error.value()) << failure;
    const std::string reason = vm->error.value()->toStdString();
    EXPECT_FALSE(reason.empty()) << failure;
    // Comparing the whole vector also shows that the failure is logged once and not repeated.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"刷新子表列表失败: " + reason}) << failure;
    EXPECT_EQ(vm->items.value().size(), 3u);
    EXPECT_FALSE(vm->loading.value());
  }
}

TEST_F(LinkedListViewModelTest, TheGuardRefusesBusyFirstThenAMissingLink) {
  make({1}, 2);
  // No link has been set yet, so both calls are refused before they reach the table.
  EXPECT_EQ(settle(vm->create()), "link record not loaded");
  EXPECT_EQ(settle(vm->persist()), "link record not loaded");
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  auto gate = std::make_shared<Gate>();
  repository->script.gates["destroy"] = gate;
  // The delete waits at its gate, which keeps the machine busy for as long as the calls below are
  // tried.
  auto running = vm->destroy({1, 1});
  const std::function<QFuture<void>()> refused[] = {
      [&] { return vm->create(); }, [&] { return vm->edit({1, 2}); }, [&] { return vm->persist(); },
      [&] { return vm->destroy({1, 2}); }, [&] { return vm->copy({1, 2}); }};
  // The link is loaded by now, so the running delete is the only reason left for a refusal.
  for (const auto& call : refused) EXPECT_EQ(settle(call()), "operation already in progress");
  gate->open();
  EXPECT_EQ(settle(running), "");
  // One delete and no create reached the table, so the refused calls were stopped before the
  // repository.
  EXPECT_EQ(repository->script.count("destroy"), 1);
  EXPECT_EQ(repository->script.count("create"), 0);
  EXPECT_FALSE(vm->busy.value());
}

// A new link whose rows failed to load: the list of the link before goes, the failure shows, and no
// write reaches either link (the form and a selection may still be the link's before) until the rows
// of the new link load. While the new link's rows are still on their way nothing is written either.
TEST_F(LinkedListViewModelTest, NoWriteForALinkWhoseRowsDidNotLoad) {
  make({1, 2}, 2);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->edit({1, 1})), "");
  vm->form.comment().init(QStringLiteral("typed"));
  auto slow = std::make_shared<Gate>();
  repository->script.gates["count"] = slow;
  // With both a gate and a failure on "count", the load first waits and then fails. That gives the
  // test two moments to try a write: while the rows are on their way, and after they failed to
  // come.
  repository->script.failures["count"] = "server gone";
  auto loading = vm->setLinkKey(2);
  const std::string refused = "记录未加载，请重新加载后再保存";
  EXPECT_EQ(settle(vm->persist()), refused);
  slow->open();
  EXPECT_EQ(settle(loading), "");
  EXPECT_TRUE(vm->error.value());
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(vm->total.value(), 0);
  EXPECT_FALSE(vm->rowsLoaded());
  EXPECT_EQ(settle(vm->persist()), refused);
  EXPECT_EQ(settle(vm->destroy({1, 1})), refused);
  EXPECT_EQ(settle(vm->copy({1, 2})), refused);
  EXPECT_FALSE(vm->busy.value());
  // All comments are still empty, so the text "typed" reached neither link, and no row was removed
  // or copied.
  EXPECT_EQ(repository->rows(), (std::vector<ChildRow>{{1, 1, ""}, {1, 2, ""}, {2, 1, ""}, {2, 2, ""}}));

  repository->script.failures.clear();
  repository->script.gates.clear();
  // A plain refresh of the same link is enough to allow writes again; the link need not be set
  // anew.
  ASSERT_EQ(settle(vm->refresh()), "");
  EXPECT_TRUE(vm->rowsLoaded());
  EXPECT_EQ(vm->items.value().size(), 2u);
  ASSERT_EQ(settle(vm->destroy({2, 1})), "");
  EXPECT_EQ(repository->rows().size(), 3u);
}

TEST_F(LinkedListViewModelTest, ARefreshWhileTheDialogIsOpenKeepsTheSaveAnUpdate) {
  make({1}, 3);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->edit({1, 2})), "");
  EXPECT_EQ(vm->editingKey.value(), (ChildKey{1, 2}));
  ASSERT_EQ(settle(vm->paginate(1)), "");  // lands while the dialog is open
  // The refresh clears the selection, yet the save below must still update row 2. The key behind
  // the form therefore has to be kept apart from editingKey, or the save would store a fourth row.
  EXPECT_EQ(vm->editingKey.value(), std::nullopt);
  vm->form.comment().init(QStringLiteral("edited"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(repository->script.count("store"), 0);
  EXPECT_EQ(repository->rows().size(), 3u);
  // Index 1 is the row with id 2, because an update leaves the row at its place.
  EXPECT_EQ(repository->rows()[1].comment, "edited");
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::update);
  EXPECT_EQ(recorder.entries[0].entityName, "edited");
}

TEST_F(LinkedListViewModelTest, ANewRowIsLoggedUnderTheKeyItWasStoredBy) {
  make({1}, 2);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->form.id().init(2);  // taken: the store retries under id 3
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->formKey(), (ChildKey{1, 3}));
  // The total rises from 2 to 3 without a refresh asked for by the test, so the save brings the
  // list up to date itself.
  EXPECT_EQ(vm->total.value(), 3);
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  // The row has no comment, so its key names it, and that is the key the store returned, with id
  // 3, not the typed 2.
  EXPECT_EQ(recorder.entries[0].entityName, "ChildKey(link: 1, id: 3)");
  EXPECT_EQ(recorder.entries[0].entityKey, "1/3");
}

TEST_F(LinkedListViewModelTest, AWriteOvertakenByALinkChange) {
  // An empty failure means that the write lands. The reported text is what the write's own future
  // ends with, and logged is the number of activity entries expected.
  const struct {
    const char* op;
    const char* failure;
    const char* reported;
    std::size_t logged;
  } cases[] = {
      {"update", "duplicate", "duplicate key in fake_table", 0},
      {"destroy", "not found", "fake_table record not found", 0},
      {"update", "", "", 1},   // a committed write is logged even when overtaken
      {"destroy", "", "", 1},
  };
  for (const auto& c : cases) {
    make({1, 2}, 2);
    recorder.entries.clear();
    ASSERT_EQ(settle(vm->setLinkKey(1)), "");
    ASSERT_EQ(settle(vm->edit({1, 1})), "");
    vm->form.comment().init(QStringLiteral("changed"));  // an update that writes
    auto gate = std::make_shared<Gate>();
    // Only the write is gated, so the load of link 2 runs to its end while the write is still
    // waiting.
    repository->script.gates[c.op] = gate;
    if (*c.failure) repository->script.failures[c.op] = c.failure;
    auto write = std::string(c.op) == "update" ? vm->persist() : vm->destroy({1, 1});
    ASSERT_EQ(settle(vm->setLinkKey(2)), "");
    gate->open();
    EXPECT_EQ(settle(write), c.reported) << c.op << c.failure;
    // The failure of a write for link 1 goes to that write's future and stays off the error line,
    // which by now belongs to link 2.
    EXPECT_EQ(vm->error.value(), std::nullopt);
    EXPECT_FALSE(vm->busy.value());
    EXPECT_EQ(vm->items.value().front().link, 2);
    test::drainEvents();
    EXPECT_EQ(recorder.entries.size(), c.logged) << c.op << c.failure;
  }
}

TEST_F(LinkedListViewModelTest, AnOvertakenEditFillsNoForm) {
  make({1, 2}, 2);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  auto gate = std::make_shared<Gate>();
  repository->script.gates["get"] = gate;
  auto load = vm->edit({1, 2});
  ASSERT_EQ(settle(vm->setLinkKey(2)), "");
  gate->open();
  // An overtaken refresh ends without an error, but an overtaken edit reports one, so its caller
  // can tell that the form does not hold the row it asked for.
  EXPECT_EQ(settle(load), "operation overtaken by a newer one");
  EXPECT_EQ(vm->formKey(), std::nullopt);
  EXPECT_EQ(vm->form.link().collect(), 2);  // the blank row of the new link
  EXPECT_EQ(vm->error.value(), std::nullopt);
  EXPECT_FALSE(vm->loading.value());
}

TEST_F(LinkedListViewModelTest, ALinkOfZeroIsAnEmptyTabWithNothingToCreate) {
  // The table does hold three rows under link 0. An empty list together with zero count calls
  // shows that they are not even asked for.
  make({0}, 3);
  ASSERT_EQ(settle(vm->setLinkKey(0)), "");
  EXPECT_FALSE(vm->canCreate.value());
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(vm->total.value(), 0);
  EXPECT_EQ(repository->script.count("count"), 0);
  EXPECT_EQ(settle(vm->create()), "link record not loaded");
  EXPECT_EQ(settle(vm->persist()), "link record not loaded");
  // Link 5 has no rows at all, so whether a row can be created depends on the link being usable
  // and not on rows being there.
  ASSERT_EQ(settle(vm->setLinkKey(5)), "");
  EXPECT_TRUE(vm->canCreate.value());
}

TEST_F(LinkedListViewModelTest, CopyAndDeleteAreNamedByTheRowOrItsKey) {
  // With 51 rows, page 2 holds just row 51. Deleting it leaves 50 rows, which is one page, so the
  // list has to step back to page 1.
  make({1}, 51);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->paginate(2)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  ASSERT_EQ(settle(vm->destroy({1, 51})), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->items.value().size(), 50u);
  repository->script.failures["get"] = "connection reset";
  ASSERT_EQ(settle(vm->copy({1, 3})), "");  // the name read fails: the copy stands
  EXPECT_EQ(vm->total.value(), 51);
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].entityName, "ChildKey(link: 1, id: 51)");
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::copy);
  // The entry carries the key of the row copied from. The copy itself went under id 51, the next
  // one free after the delete.
  EXPECT_EQ(recorder.entries[1].entityName, "ChildKey(link: 1, id: 3)");
}

TEST_F(LinkedListViewModelTest, ATabsRowIsNamedByItsOwnNameElseByTheTabsTitleAndItsKey) {
  repository = std::make_shared<FakeChildRepository>(std::vector<std::int64_t>{1}, 3);
  ChildListViewModel<true, TitledChildTraits> titled(repository, bus);
  ASSERT_EQ(settle(titled.setLinkKey(1)), "");
  ASSERT_EQ(settle(titled.edit({1, 2})), "");
  titled.form.comment().init(QStringLiteral("第二行"));
  ASSERT_EQ(settle(titled.persist()), "");
  ASSERT_EQ(settle(titled.create()), "");
  ASSERT_EQ(settle(titled.persist()), "");
  ASSERT_EQ(settle(titled.destroy({1, 2})), "");  // named before the row goes
  // This failure stays scripted to the end, so the copy below cannot read its row's name.
  repository->script.failures["get"] = "connection reset";
  ASSERT_EQ(settle(titled.copy({1, 1})), "");  // the name read fails: the title and the key
  test::drainEvents();
  std::vector<std::string> names;
  for (const auto& entry : recorder.entries) names.push_back(entry.entityName);
  // The entries come in order of writing: the update, the new row stored without a comment under
  // id 4, the delete, and the copy whose name could not be read.
  EXPECT_EQ(names, (std::vector<std::string>{"第二行", "子表 1/4", "第二行", "子表 1/1"}));
}

TEST_F(LinkedListViewModelTest, AWriteWhoseTabClosesIsLoggedOnce) {
  // Each kind of write is tried once where it lands, and two where it fails. A failed write must
  // leave no entry.
  const struct {
    const char* op;
    const char* failure;
    std::size_t logged;
  } cases[] = {{"store", "", 1}, {"update", "", 1}, {"copy", "", 1},
               {"destroy", "", 1}, {"update", "duplicate", 0}, {"copy", "not found", 0}};
  for (const auto& c : cases) {
    const std::string op = c.op;
    make({1}, 3);
    recorder.entries.clear();
    ASSERT_EQ(settle(vm->setLinkKey(1)), "");
    if (op == "update") {
      ASSERT_EQ(settle(vm->edit({1, 2})), "");
      vm->form.comment().init(QStringLiteral("changed"));
    }
    if (op == "store") {
      ASSERT_EQ(settle(vm->create()), "");
    }
    auto gate = std::make_shared<Gate>();
    repository->script.gates[op] = gate;
    if (*c.failure) repository->script.failures[op] = c.failure;
    // Saving covers two operations: after edit it runs the update, after create the store.
    QFuture<void> write = op == "copy" ? vm->copy({1, 2}) : op == "destroy" ? vm->destroy({1, 2}) : vm->persist();
    // The view model goes while its write waits at the gate. From here on only the future, the
    // repository and the recorder may be used.
    vm.reset();
    gate->open();
    ASSERT_TRUE(test::pumpUntil([&] { return write.isFinished(); })) << op;
    test::drainEvents();
    // One call shows that closing the tab neither cancelled the write nor had it tried again.
    EXPECT_EQ(repository->script.count(op), 1) << op;
    ASSERT_EQ(recorder.entries.size(), c.logged) << op << c.failure;
    if (c.logged) {
      EXPECT_EQ(recorder.entries[0].module, "fake_table") << op;
    }
  }
}

TEST_F(LinkedListViewModelTest, ANewRowUnderATakenKeyNamesTheNumberItWentUnder) {
  make({1}, 2);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->create()), "");
  ASSERT_EQ(settle(vm->persist()), "");  // the proposed id 3 was free
  EXPECT_EQ(vm->lastStoredElsewhere(), std::nullopt);
  ASSERT_EQ(settle(vm->create()), "");
  // The highest id is 3 after the first save, so a row asking for the taken id 1 is stored under 3
  // + 1 = 4.
  vm->form.id().init(1);  // taken meanwhile: stored under 4
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->lastStoredElsewhere(), "4");
  EXPECT_EQ(vm->formKey(), (ChildKey{1, 4}));
  ASSERT_EQ(settle(vm->edit({1, 4})), "");
  ASSERT_EQ(settle(vm->persist()), "");  // an update stays where it is
  // The "4" of the save before must not linger, or this update would seem to have moved its row.
  EXPECT_EQ(vm->lastStoredElsewhere(), std::nullopt);
}

}  // namespace
