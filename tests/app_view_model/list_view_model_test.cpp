// The list machine over a scripted repository: superseded loads dropped, the
// busy guard, page clamping and the page correction after a delete, the
// outcome of a write whatever its log or a later load does, and one activity
// entry per committed write whatever the page does meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "entity/zelk_filter.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model_test_support.hpp"

namespace {

using namespace zelk;
using test::Gate;
using test::GatePtr;
using test::settle;

// The field list is a macro that takes a macro, so the struct's fields and whatever else
// ZELK_FILTER_FIELDS makes from them come from one place. It is undefined right after its single
// use.
#define FAKE_FILTER_FIELDS(F) F(name, Text)
struct FakeFilter {
  ZELK_FILTER_FIELDS(FakeFilter, FAKE_FILTER_FIELDS)
};
#undef FAKE_FILTER_FIELDS

struct FakeRow {
  std::int64_t id = 0;
  std::string name;
  bool operator==(const FakeRow&) const = default;
};

// A table of rows 1..n named "row<id>"; each call may be held by a gate or fail.
class FakeListRepository {
 public:
  explicit FakeListRepository(int n = 0) {
    for (int i = 1; i <= n; ++i) rows_.push_back({i, "row" + std::to_string(i)});
  }

  // The filter does not narrow the rows here. Tests that care about the filter look at lastFilter
  // instead.
  std::int64_t count(const FakeFilter&) const {
    hold("count");
    std::lock_guard lock(mutex_);
    return static_cast<std::int64_t>(rows_.size());
  }
  std::vector<FakeRow> page(const FakeFilter& filter, std::int64_t page) const {
    // The page number is part of the call's name, so a gate on "page2" holds only reads of page 2
    // and lets page 3 pass.
    hold("page" + std::to_string(page));
    std::lock_guard lock(mutex_);
    // Recorded after the hold, so a read that fails there leaves no trace in this list, and a held
    // one appears only once it is released.
    requestedPages.push_back(page);
    lastFilter = filter.name;
    std::vector<FakeRow> out;
    // Page 3 of 120 rows starts at index 100 and gives rows 101 to 120. A page past the end gives
    // nothing, and so does one below 1, whose negative start becomes a huge unsigned index.
    for (std::size_t i = (page - 1) * 50; i < rows_.size() && out.size() < 50; ++i) out.push_back(rows_[i]);
    return out;
  }
  std::optional<FakeRow> get(std::int64_t id) const {
    hold("get");
    std::lock_guard lock(mutex_);
    for (const auto& row : rows_) {
      if (row.id == id) return row;
    }
    return std::nullopt;
  }
  void destroy(std::int64_t id) {
    hold("destroy");
    std::lock_guard lock(mutex_);
    // The call is noted only once it is past its hold, so refused and failed writes leave this
    // list empty.
    calls.push_back("destroy");
    std::erase_if(rows_, [id](const FakeRow& row) { return row.id == id; });
  }
  std::int64_t copy(std::int64_t id) {
    hold("copy");
    std::lock_guard lock(mutex_);
    calls.push_back("copy");
    // The new id is the row count before the copy plus 1000: 1003 for 3 rows, 1120 for 120. The
    // source row is not looked up, so copying an id that is not there succeeds too.
    rows_.push_back({static_cast<std::int64_t>(rows_.size()) + 1000, "copy of " + std::to_string(id)});
    return rows_.back().id;
  }

  test::ScriptedCalls script;
  // The const reads record into these members, hence mutable. They are public and unlocked, so
  // tests read them only after the call in question has settled.
  mutable std::vector<std::int64_t> requestedPages;
  mutable std::vector<std::string> calls;
  mutable std::string lastFilter;

 private:
  // It is called before mutex_ is taken, so a call held at its gate does not block the others.
  void hold(const std::string& call) const { script.hold(call); }

  mutable std::mutex mutex_;
  std::vector<FakeRow> rows_;
};

struct FakeListTraits {
  using Repository = FakeListRepository;
  using Key = std::int64_t;
  using Entity = FakeRow;
  using Brief = FakeRow;
  using Filter = FakeFilter;
  static constexpr const char* kModule = "fake_table";
  static constexpr std::array<std::string_view, 1> kFilterFields{"name"};
  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables*) { return r.count(f); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t p, AbsentClientTables*) { return r.page(f, p); }
  static std::optional<Entity> get(const Repository& r, const Key& k) { return r.get(k); }
  // The repository arrives as const, so the two writes cast that away. The tests create it as a
  // non-const object, which makes this well defined.
  static void destroy(const Repository& r, const Key& k, WriteContext&) { const_cast<Repository&>(r).destroy(k); }
  static Key copy(const Repository& r, const Key& k, WriteContext&) { return const_cast<Repository&>(r).copy(k); }
  static std::string entityName(const std::optional<Entity>& row, const Key& k) {
    // Without a row, or with an unnamed one, the key's digits are the name: "2" for row 2 when its
    // read failed.
    return row && !row->name.empty() ? row->name : std::to_string(k);
  }
};

using FakeListViewModel = ListViewModel<FakeListTraits>;

#define FAKE_KEY_FILTER_FIELDS(F) F(id, Text) F(name, Text)
struct FakeKeyFilter {
  ZELK_FILTER_FIELDS(FakeKeyFilter, FAKE_KEY_FILTER_FIELDS)
};
#undef FAKE_KEY_FILTER_FIELDS

// The same table with a filter that finds one row by its key.
struct FakeKeyedListTraits : FakeListTraits {
  using Filter = FakeKeyFilter;
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  // This names the filter field that holds the row's key, the one that follows a copy. The base
  // traits do not declare it.
  static constexpr std::string_view kKeyFilterField = "id";
  // It walks the table page by page and keeps the rows whose id, written as text, equals the
  // filter. An empty id filter keeps every row, and the name field is not looked at.
  static std::vector<Brief> matching(const Repository& r, const Filter& f) {
    std::vector<Brief> out;
    for (std::int64_t p = 1;; ++p) {
      const auto rows = r.page(FakeFilter{}, p);
      for (const auto& row : rows) {
        if (f.id.empty() || std::to_string(row.id) == f.id) out.push_back(row);
      }
      // A page of fewer than 50 rows is the last one. For 120 rows the loop reads 50, 50 and 20;
      // for exactly 100 it reads a third, empty page before it stops.
      if (rows.size() < 50) return out;
    }
  }
  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables*) { return std::int64_t(matching(r, f).size()); }
  // The page number is ignored and all matches come back at once, so an unfiltered list may show
  // more than 50 rows.
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t, AbsentClientTables*) { return matching(r, f); }
};

// The bus is declared before the recorder that is built on it. Both outlast a call of make, so
// entries pile up across the cases of a loop unless the test clears them.
class ListViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureCoreApplication(); }
  void make(int rows) {
    repository = std::make_shared<FakeListRepository>(rows);
    vm = std::make_unique<FakeListViewModel>(repository, bus);
  }
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  std::shared_ptr<FakeListRepository> repository;
  std::unique_ptr<FakeListViewModel> vm;
};

TEST_F(ListViewModelTest, ASupersededLoadIsDropped) {
  make(200);
  auto slow = std::make_shared<Gate>();
  repository->script.gates["page2"] = slow;
  auto first = vm->paginate(2);
  auto second = vm->paginate(3);
  EXPECT_EQ(settle(second), "");
  // Page 3 begins after 2 * 50 = 100 rows, so its first row is 101. The late answer for page 2
  // would put 51 here.
  EXPECT_EQ(vm->items.value().front().id, 101);
  EXPECT_FALSE(vm->loading.value());
  slow->open();
  EXPECT_EQ(settle(first), "");
  EXPECT_EQ(vm->items.value().front().id, 101);
  EXPECT_EQ(vm->page.value(), 3);
  EXPECT_EQ(vm->total.value(), 200);
  // Each of the two paginate calls raised the version, the dropped one as well.
  EXPECT_EQ(vm->queryVersion.value(), 2);
}

TEST_F(ListViewModelTest, SearchAndResetUseTheFilterAndPageOne) {
  make(120);
  // Starting from page 3 makes the return to page 1 visible after the search.
  ASSERT_EQ(settle(vm->paginate(3)), "");
  vm->filterController("name").init(QStringLiteral(" row "));
  ASSERT_EQ(settle(vm->search()), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(repository->lastFilter, " row ");  // not trimmed
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(repository->lastFilter, "");
  // The reset empties the field the user typed in as well as the filter that is sent.
  EXPECT_EQ(vm->filterController("name").collect(), QString());
  // A field name that the traits do not list is refused with an exception and not answered with a
  // new, empty field.
  EXPECT_THROW(vm->filterController("nmae"), std::invalid_argument);
}

// A stored page below 1 is read as page 1; one past the last page of the total read beside it is read again as
// the last page, which the list then shows: the page, its rows and the total always agree.
TEST_F(ListViewModelTest, AStoredPageIsClampedToThePagesThereAre) {
  // The requested pages show the reads. With 120 rows there are 3 pages, so stored page 4 reads 4,
  // learns the total, and reads 3, whose first row is 101. For -3 a single read of page 1 is
  // enough. Without rows the last page is still 1.
  const struct {
    int rows;
    int stored;
    std::vector<std::int64_t> requested;
    int page;
    std::int64_t firstId;  // 0: no rows
  } cases[] = {{120, -3, {1}, 1, 1},   {120, 0, {1}, 1, 1},      {120, 1, {1}, 1, 1},
               {120, 3, {3}, 3, 101},  {120, 4, {4, 3}, 3, 101}, {120, 99, {99, 3}, 3, 101},
               {100, 3, {3, 2}, 2, 51}, {0, 2, {2, 1}, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, page " << c.stored);
    make(c.rows);
    ASSERT_EQ(settle(vm->paginate(c.stored)), "");
    // Each case has a fresh repository, so the list holds this load's reads and no others.
    EXPECT_EQ(repository->requestedPages, c.requested);
    EXPECT_EQ(vm->page.value(), c.page);
    EXPECT_EQ(vm->total.value(), c.rows);
    EXPECT_EQ(vm->items.value().empty() ? 0 : vm->items.value().front().id, c.firstId);
    EXPECT_FALSE(vm->loading.value());
  }
}

// While the last page is read again the list keeps loading and shows what it showed; a load started meanwhile
// wins, and the late answer of the last page writes nothing.
TEST_F(ListViewModelTest, ALoadThatOvertakesTheReadOfTheLastPageWins) {
  make(120);
  ASSERT_EQ(settle(vm->paginate(2)), "");
  auto held = std::make_shared<Gate>();
  // Page 3 is the last page of 120 rows. Asking for page 9 passes its first read freely and then
  // stops at this gate on the second.
  repository->script.gates["page3"] = held;
  auto past = vm->paginate(9);
  // The test has to wait until the second read has begun. Otherwise the next paginate could
  // overtake the read of page 9 and the case meant here would not occur.
  ASSERT_TRUE(test::pumpUntil([&] { return repository->script.count("page3") == 1; }));
  EXPECT_TRUE(vm->loading.value());
  EXPECT_EQ(vm->items.value().front().id, 51);
  EXPECT_EQ(vm->total.value(), 120);
  ASSERT_EQ(settle(vm->paginate(1)), "");
  EXPECT_EQ(vm->page.value(), 1);
  held->open();
  EXPECT_EQ(settle(past), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->items.value().front().id, 1);
  EXPECT_FALSE(vm->loading.value());
}

TEST_F(ListViewModelTest, DeleteCorrectsThePageAndLogsTheName) {
  // Deleting row 151 of 151 leaves 150 rows, which is 3 pages, so page 4 turns into 3. Of 160 rows
  // 159 remain and page 4 still exists. Deleting the only row stays on page 1, since the page does
  // not fall below 1.
  const struct {
    int rows;
    int page;
    std::int64_t id;
    int pageAfter;
  } cases[] = {{151, 4, 151, 3}, {160, 4, 151, 4}, {101, 3, 101, 2}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    make(c.rows);
    recorder.entries.clear();
    ASSERT_EQ(settle(vm->paginate(c.page)), "");
    const int version = vm->queryVersion.value();
    ASSERT_EQ(settle(vm->destroy(c.id)), "") << c.rows;
    EXPECT_EQ(vm->page.value(), c.pageAfter) << c.rows;
    // The version rises only when the delete moved the list to another page. Reloading the same
    // page leaves it alone.
    EXPECT_EQ(vm->queryVersion.value(), version + (c.pageAfter != c.page ? 1 : 0)) << c.rows;
    EXPECT_EQ(vm->total.value(), c.rows - 1);
    EXPECT_FALSE(vm->busy.value());
    test::drainEvents();
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].module, "fake_table");
    EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::delete_);
    // The row is gone by the time this is checked, so its name must have been read before the
    // delete.
    EXPECT_EQ(recorder.entries[0].entityName, "row" + std::to_string(c.id));
  }
}

TEST_F(ListViewModelTest, TheBusyGuardRefusesBeforeAnythingChanges) {
  for (const std::string running : {"destroy", "copy"}) {
    make(10);
    ASSERT_EQ(settle(vm->initSignals()), "");
    auto gate = std::make_shared<Gate>();
    repository->script.gates[running] = gate;
    auto first = running == "destroy" ? vm->destroy(1) : vm->copy(1);
    EXPECT_TRUE(vm->busy.value());
    // The text is set by hand so that the test can see whether a refused call touches the error
    // line.
    vm->error = QStringLiteral("kept");
    EXPECT_EQ(settle(vm->destroy(2)), "operation already in progress");
    EXPECT_EQ(settle(vm->copy(2)), "operation already in progress");
    EXPECT_EQ(vm->error.value(), QStringLiteral("kept"));
    gate->open();
    EXPECT_EQ(settle(first), "");
    // Only the first write reached the table, so row 2 was neither deleted nor copied.
    EXPECT_EQ(repository->calls, std::vector<std::string>{running});
    EXPECT_FALSE(vm->busy.value());
  }
}

TEST_F(ListViewModelTest, AFailedWriteIsReportedAlsoWhenALoadOvertookIt) {
  make(120);
  ASSERT_EQ(settle(vm->initSignals()), "");
  auto gate = std::make_shared<Gate>();
  repository->script.gates["destroy"] = gate;
  // With both a gate and a failure, the delete waits until the page change is done and only then
  // fails.
  repository->script.failures["destroy"] = "not found";
  auto removal = vm->destroy(5);
  ASSERT_EQ(settle(vm->paginate(2)), "");
  gate->open();
  EXPECT_EQ(settle(removal), "fake_table record not found");
  // A page change does not take the error line away from the write: the failure is shown there as
  // well as given to the caller.
  EXPECT_EQ(vm->error.value(), QString::fromStdString(zelkErrorMessage(RecordNotFoundException())));
  EXPECT_FALSE(vm->busy.value());
  EXPECT_EQ(vm->page.value(), 2);
  test::drainEvents();
  EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(ListViewModelTest, AFailedNameReadNeverUndoesTheWrite) {
  for (const std::string op : {"copy", "destroy"}) {
    make(3);
    recorder.entries.clear();
    // Only the read that supplies the name for the log fails. The write itself runs normally and
    // has to be reported as done.
    repository->script.failures["get"] = "connection reset";
    EXPECT_EQ(settle(op == "copy" ? vm->copy(2) : vm->destroy(2)), "") << op;
    EXPECT_EQ(repository->calls, std::vector<std::string>{op});
    EXPECT_EQ(vm->error.value(), std::nullopt);
    test::drainEvents();
    ASSERT_EQ(recorder.entries.size(), 1u) << op;
    // The fallback is the key of the row that was asked for, also for a copy, whose own new key
    // appears in entityKey.
    EXPECT_EQ(recorder.entries[0].entityName, "2");
    EXPECT_EQ(recorder.entries[0].actionType, op == "copy" ? ActivityActionType::copy : ActivityActionType::delete_);
    // A copy is logged under the key of the row it made, a delete under the one it removed.
    EXPECT_EQ(recorder.entries[0].entityKey, op == "copy" ? "1003" : "2") << op;
  }
}

TEST_F(ListViewModelTest, AFailedLoadKeepsTheRowsAndShowsItsPrefix) {
  // The error line and the log line both give a reason, also for a failure
  // without any text of its own.
  const struct {
    // A null shown text means that the exact wording is not fixed. For that case the checks below
    // ask only for the prefix and some reason after it.
    const char* failure;
    const char* shown;
  } cases[] = {{"server gone", "刷新列表失败: 操作失败，请重试（详情：server gone）"}, {"unexplained", nullptr}};
  for (const auto& c : cases) {
    make(60);
    ASSERT_EQ(settle(vm->initSignals()), "");
    test::ErrorLog log;
    repository->script.failures["count"] = c.failure;
    // The failed load still ends its future without an error. The failure is seen on the error
    // line and in the log.
    EXPECT_EQ(settle(vm->paginate(2)), "");
    ASSERT_TRUE(vm->error.value()) << c.failure;
    const std::string shown = vm->error.value()->toStdString();
    if (c.shown) {
      EXPECT_EQ(shown, c.shown);
    }
    EXPECT_TRUE(shown.starts_with("刷新列表失败: ")) << shown;
    EXPECT_GT(shown.size(), std::string("刷新列表失败: ").size()) << c.failure;
    EXPECT_EQ(log.lines(), std::vector<std::string>{shown}) << c.failure;
    // The 50 rows and the total of 60 from the first load stay, so a failed load does not empty
    // the list.
    EXPECT_EQ(vm->items.value().size(), 50u);
    EXPECT_EQ(vm->total.value(), 60);
    EXPECT_FALSE(vm->loading.value());
    repository->script.failures.clear();
    EXPECT_EQ(settle(vm->search()), "");
    // The next load that succeeds clears the error line.
    EXPECT_EQ(vm->error.value(), std::nullopt);
  }
}

TEST_F(ListViewModelTest, AWriteIsLoggedOnceWhateverThePageDoesMeanwhile) {
  const struct {
    const char* op;
    const char* meanwhile;  // "close": the page goes; "page": a page change overtakes the write
    const char* failure;
    std::size_t logged;
  } cases[] = {
      {"destroy", "close", "", 1}, {"copy", "close", "", 1},          {"destroy", "page", "", 1},
      {"copy", "page", "", 1},     {"destroy", "close", "not found", 0}, {"copy", "page", "duplicate", 0},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.op) + "/" + c.meanwhile + "/" + c.failure;
    make(120);
    recorder.entries.clear();
    ASSERT_EQ(settle(vm->initSignals()), "");
    auto gate = std::make_shared<Gate>();
    repository->script.gates[c.op] = gate;
    if (*c.failure) repository->script.failures[c.op] = c.failure;
    auto write = std::string(c.op) == "destroy" ? vm->destroy(7) : vm->copy(7);
    if (std::string(c.meanwhile) == "close") {
      // The view model must not be touched after this, so the checks below use only the write's
      // future, the repository and the recorder.
      vm.reset();
    } else {
      ASSERT_EQ(settle(vm->paginate(2)), "");
    }
    gate->open();
    ASSERT_TRUE(test::pumpUntil([&] { return write.isFinished(); })) << label;
    test::drainEvents();
    // A landed write is noted once, so neither closing nor paging repeats it. A scripted failure
    // strikes before the note, which gives 0.
    EXPECT_EQ(repository->calls.size(), *c.failure ? 0u : 1u) << label;
    ASSERT_EQ(recorder.entries.size(), c.logged) << label;
    if (c.logged) {
      // A copy is logged under the name of the row it was made from, not under the new row's "copy
      // of 7".
      EXPECT_EQ(recorder.entries[0].entityName, "row7") << label;
    }
  }
}

// A list narrowed to the copied row's key would hide the copy: the key filter follows it to the
// copy's key; a key filter naming another row, or none, stays as typed.
TEST_F(ListViewModelTest, TheKeyFilterFollowsACopyOfTheRowItNames) {
  // The copy of row 7 among 120 rows gets id 120 + 1000 = 1120. Spaces around the typed 7 do not
  // stop the filter from counting as naming row 7.
  const struct {
    const char* typed;
    const char* after;  // the key filter after copying row 7
  } cases[] = {{"7", "1120"}, {" 7 ", "1120"}, {"8", "8"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // This local repository hides the fixture's member, and the keyed view model below takes the
    // place of vm, so make is not called here.
    auto repository = std::make_shared<FakeListRepository>(120);
    ListViewModel<FakeKeyedListTraits> keyed(repository, bus);
    keyed.filterController("id").init(QString::fromUtf8(c.typed));
    ASSERT_EQ(settle(keyed.search()), "");
    const int version = keyed.queryVersion.value();
    ASSERT_EQ(settle(keyed.copy(7)), "");
    EXPECT_EQ(keyed.filterController("id").collect(), QString::fromUtf8(c.after));
    // The copy's key is given in every case, also when the filter stays and the list may not show
    // the new row.
    EXPECT_EQ(keyed.lastCopiedTo(), std::optional<std::string>("1120"));
    const auto& items = keyed.items.value();
    if (std::string(c.after) == "1120") {
      ASSERT_EQ(items.size(), 1u);
      EXPECT_EQ(items.front().id, 1120) << "the list shows the copy";
      EXPECT_EQ(keyed.page.value(), 1);
      // The filter has changed, so the list was queried anew and the version moved on.
      EXPECT_GT(keyed.queryVersion.value(), version);
    } else {
      EXPECT_EQ(keyed.queryVersion.value(), version) << "the list stays where it was";
    }
  }
}

}  // namespace
