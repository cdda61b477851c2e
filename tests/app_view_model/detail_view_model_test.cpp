// The main-form and one-to-one tab machines over a scripted table: the key a
// store returns is the one applied everywhere, a failed load refuses "保存",
// a write overtaken by a link change still reports its failure, a committed
// save is logged once whether its page closed or moved on meanwhile, and a
// link of 0 loads and saves nothing.
#include <gtest/gtest.h>

#include <atomic>

#include "fake_child_table.hpp"
#include "quib/quib_exception.hpp"
#include "database/write_receipt.hpp"
#include "support/test_receipt.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::ChildKey;
using test::ChildRow;
using test::FakeChildRepository;
using test::Gate;
using test::settle;

// The main form: rows of link 1 keyed by their id; a new row takes the next id.
struct MainTraits {
  using Repository = FakeChildRepository;
  using Key = std::int64_t;
  using Entity = ChildRow;
  static constexpr const char* kModule = "fake_table";
  static Entity create(const Repository& r) { return r.createDefault(1); }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.get({1, id}); }
  static Key store(const Repository& r, const Entity& e, WriteContext&) {
    return const_cast<Repository&>(r).store(e).id;
  }
  static void update(const Repository& r, const Key& id, const Entity& e, WriteContext&) {
    const_cast<Repository&>(r).update({1, id}, e);
  }
  static Key keyOf(const Entity& e) { return e.id; }
  static Entity withKey(Entity e, const Key& id) {
    e.id = id;
    return e;
  }
  static std::string entityName(const Entity& e, const Key& id) {
    return e.comment.empty() ? std::to_string(id) : e.comment;
  }
};

class MainViewModel : public DetailViewModel<MainTraits> {
 public:
  using DetailViewModel::DetailViewModel;
  test::ChildForm form{*this};

 protected:
  void applyCandidate(const ChildRow& row) override { form.apply(row); }
  ChildRow collectCandidate() const override { return form.collect(); }
};

// The one-to-one tab: the row (link, 1) of a link.
struct TabTraits {
  using Repository = FakeChildRepository;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = ChildRow;
  static constexpr const char* kModule = "fake_addon";
  static std::optional<Entity> get(const Repository& r, const Link& l) { return r.get({l, 1}); }
  static Entity createDefault(const Repository&, const Link& l) { return {l, 1, ""}; }
  static Key store(const Repository& r, const Entity& e, WriteContext&) {
    return const_cast<Repository&>(r).store(e).link;
  }
  static void update(const Repository& r, const Key& k, const Entity& e, WriteContext&) {
    const_cast<Repository&>(r).update({k, 1}, e);
  }
  static Key keyOf(const Entity& e) { return e.link; }
  static Entity withKey(Entity e, const Key& k) {
    e.link = k;
    return e;
  }
  static std::string entityName(const Key& k) { return std::to_string(k); }
  static bool usable(const Link& l) { return l != 0; }
};

class TabViewModel : public LinkedDetailViewModel<TabTraits> {
 public:
  using LinkedDetailViewModel::LinkedDetailViewModel;
  test::ChildForm form{*this};

 protected:
  void applyCandidate(const ChildRow& row) override { form.apply(row); }
  ChildRow collectCandidate() const override { return form.collect(); }
};

using test::TestReceipt;

// The main form over a store whose COMMIT answer is lost once armed: after
// the row landed, or before it did.
struct LostAnswer {
  static inline std::atomic<int> armed{0};  // 1: lost after the write, 2: before it
  static inline std::shared_ptr<TestReceipt> receipt;
};
struct LostAnswerTraits : MainTraits {
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    const int lost = LostAnswer::armed.exchange(0);
    const auto commitUnknown = [lost, &write] {
      LostAnswer::receipt = std::make_shared<TestReceipt>(lost == 1);
      test::throwCommitUnknown(write, LostAnswer::receipt);
    };
    if (lost == 2) commitUnknown();
    const Key key = MainTraits::store(r, e, write);
    if (lost == 1) commitUnknown();
    return key;
  }
};
class LostAnswerViewModel : public DetailViewModel<LostAnswerTraits> {
 public:
  using DetailViewModel::DetailViewModel;
  test::ChildForm form{*this};

 protected:
  void applyCandidate(const ChildRow& row) override { form.apply(row); }
  ChildRow collectCandidate() const override { return form.collect(); }
};

class DetailViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureCoreApplication(); }
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  std::shared_ptr<FakeChildRepository> repository = std::make_shared<FakeChildRepository>(std::vector<std::int64_t>{1}, 3);
};

TEST_F(DetailViewModelTest, ANewRecordTakesTheKeyTheStoreReturned) {
  MainViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  EXPECT_EQ(vm.storedKey.value(), std::nullopt);
  EXPECT_EQ(vm.form.id().collect(), 4);
  vm.form.id().init(2);  // taken: the store moves it to the next free id
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), 4);
  EXPECT_EQ(vm.record.value()->id, 4);
  EXPECT_EQ(vm.form.id().collect(), 4);
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_EQ(recorder.entries[0].entityName, "4");
  EXPECT_EQ(recorder.entries[0].entityKey, "4");

  vm.form.comment().init(QStringLiteral("named"));
  ASSERT_EQ(settle(vm.persist()), "");  // now stored: an update by the stored key
  EXPECT_EQ(repository->script.count("store"), 1);
  EXPECT_EQ(repository->rows().back().comment, "named");
}

TEST_F(DetailViewModelTest, AFailedLoadRefusesTheSave) {
  for (const std::optional<std::int64_t> key : {std::optional<std::int64_t>(2), std::optional<std::int64_t>()}) {
    MainViewModel vm(repository, bus);
    const int writes = repository->script.count("store") + repository->script.count("update");
    repository->script.failures[key ? "get" : "create"] = "connection reset";
    EXPECT_EQ(settle(vm.initSignals(key)), "connection reset");
    EXPECT_EQ(vm.error.value(), QStringLiteral("操作失败，请重试（详情：connection reset）"));
    EXPECT_FALSE(vm.loading.value());
    vm.form.id().init(2);
    EXPECT_EQ(settle(vm.persist()), "记录未加载，请重新加载后再保存");
    EXPECT_EQ(repository->script.count("store") + repository->script.count("update"), writes);
    repository->script.failures.clear();
    ASSERT_EQ(settle(vm.initSignals(key)), "");
    EXPECT_EQ(settle(vm.persist()), "");
  }
  EXPECT_EQ(settle(MainViewModel(repository, bus).initSignals(99)), "record not found");
}

// A new record's save whose COMMIT went unanswered says so, and nothing more
// until its receipt decides; then the form holds the row that landed and the
// user is told. Whether the form's watch or the next "保存" decides, there is
// never a second row and one entry per write that landed.
TEST_F(DetailViewModelTest, AStoreOfUnknownOutcomeIsFoundOrStoredOnce) {
  const struct {
    const char* name;
    int lost;
    bool saveWhileLooking;
  } cases[] = {{"landed", 1, false},
               {"landed, saved again at once", 1, true},
               {"never landed", 2, false},
               {"never landed, saved again at once", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    repository = std::make_shared<FakeChildRepository>(std::vector<std::int64_t>{1}, 3);
    recorder.entries.clear();
    recorder.notices.clear();
    LostAnswerViewModel vm(repository, bus);
    ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
    vm.form.comment().init(QStringLiteral("first"));
    LostAnswer::armed = c.lost;
    EXPECT_NE(settle(vm.persist()), "");
    const std::string shown = vm.error.value().value_or(QString()).toStdString();
    EXPECT_EQ(shown.rfind("保存结果未知：", 0), 0u) << shown;
    EXPECT_EQ(shown.find("失败"), std::string::npos) << shown;
    EXPECT_EQ(vm.storedKey.value(), std::nullopt);
    test::drainEvents();
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(recorder.notices.empty());
    if (!c.saveWhileLooking) {
      LostAnswer::receipt->ended = true;  // the write's session went
      // The notice comes from the decision, the form's record after it.
      ASSERT_TRUE(test::pumpUntil(
          [&] { return !recorder.notices.empty() && (c.lost != 1 || vm.storedKey.value().has_value()); }));
      EXPECT_EQ(vm.storedKey.value(), c.lost == 1 ? std::optional<std::int64_t>(4) : std::nullopt);
      if (c.lost == 1) {
        EXPECT_EQ(vm.form.id().collect(), 4);
      }
    }
    vm.form.comment().init(QStringLiteral("second"));
    ASSERT_EQ(settle(vm.persist()), "");
    EXPECT_TRUE(LostAnswer::receipt->ended);
    EXPECT_EQ(vm.storedKey.value(), 4);
    std::vector<std::string> rows;
    for (const auto& row : repository->rows()) {
      if (row.id > 3) rows.push_back(std::to_string(row.id) + " " + row.comment);
    }
    EXPECT_EQ(rows, std::vector<std::string>{"4 second"});
    test::drainEvents();
    std::vector<ActivityActionType> entries;
    for (const auto& e : recorder.entries) entries.push_back(e.actionType);
    const std::vector<ActivityActionType> expected =
        c.lost == 1 ? std::vector<ActivityActionType>{ActivityActionType::create, ActivityActionType::update}
                    : std::vector<ActivityActionType>{ActivityActionType::create};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(recorder.notices,
              std::vector<std::string>{c.lost == 1 ? "已保存（编号 4）" : "保存没有写入，可以重试"});
  }
}

TEST_F(DetailViewModelTest, TheBusyGuardRefusesASecondSave) {
  MainViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals(2)), "");
  auto gate = std::make_shared<Gate>();
  repository->script.gates["update"] = gate;
  auto first = vm.persist();
  EXPECT_EQ(settle(vm.persist()), "operation already in progress");
  gate->open();
  EXPECT_EQ(settle(first), "");
  EXPECT_EQ(repository->script.count("update"), 1);
  vm.form.id().init(3);  // another row's key
  repository->script.failures["update"] = "duplicate";
  EXPECT_EQ(settle(vm.persist()), "duplicate key in fake_table");
  EXPECT_EQ(vm.error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm.storedKey.value(), 2);
}

// Text typed while a save is held on its worker survives the save's end as an
// unsaved change, in the main form and in the one-to-one tab; the next save
// writes it.
template <class VM, class Start>
void expectTypingDuringASaveSurvives(FakeChildRepository& repository, VM& vm, Start start, test::ChildKey row) {
  ASSERT_EQ(settle(start(vm)), "");
  vm.form.comment().editingController().setText(QStringLiteral("saved"));
  auto gate = std::make_shared<Gate>();
  repository.script.gates["update"] = gate;
  auto save = vm.persist();
  vm.form.comment().editingController().setText(QStringLiteral("typed meanwhile"));
  gate->open();
  ASSERT_EQ(settle(save), "");
  repository.script.gates.clear();
  EXPECT_EQ(vm.form.comment().editingController().text(), QStringLiteral("typed meanwhile"));
  EXPECT_EQ(vm.record.value()->comment, "saved");
  EXPECT_EQ(repository.get(row)->comment, "saved");
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(repository.get(row)->comment, "typed meanwhile");
}

TEST_F(DetailViewModelTest, TextTypedWhileASaveRunsStaysInTheForm) {
  MainViewModel main(repository, bus);
  expectTypingDuringASaveSurvives(*repository, main, [](MainViewModel& vm) { return vm.initSignals(2); },
                                  test::ChildKey{1, 2});
  TabViewModel tab(repository, bus);
  expectTypingDuringASaveSurvives(*repository, tab, [](TabViewModel& vm) { return vm.setLinkKey(1); },
                                  test::ChildKey{1, 1});
}

TEST_F(DetailViewModelTest, TheTabShowsTheDefaultRowThenStoresIt) {
  TabViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.setLinkKey(7)), "");
  EXPECT_TRUE(vm.linkUsable.value());
  EXPECT_EQ(vm.storedKey.value(), std::nullopt);
  EXPECT_EQ(vm.form.link().collect(), 7);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), 7);
  // Saved again unchanged: still sent (a row gone meanwhile fails it), but nothing is logged.
  ASSERT_EQ(settle(vm.persist()), "");
  vm.form.comment().init(QStringLiteral("changed"));
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(repository->script.count("store"), 1);
  EXPECT_EQ(repository->script.count("update"), 2);
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].module, "fake_addon");
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::update);
  EXPECT_EQ(recorder.entries[1].entityName, "7");
}

TEST_F(DetailViewModelTest, ATabSaveOvertakenByALinkChangeStillReportsItsFailure) {
  for (const char* failure : {"duplicate", ""}) {
    TabViewModel vm(repository, bus);
    ASSERT_EQ(settle(vm.setLinkKey(1)), "");
    auto gate = std::make_shared<Gate>();
    repository->script.gates["update"] = gate;
    repository->script.failures.clear();
    if (*failure) repository->script.failures["update"] = failure;
    auto save = vm.persist();
    ASSERT_EQ(settle(vm.setLinkKey(2)), "");
    gate->open();
    EXPECT_EQ(settle(save), *failure ? "duplicate key in fake_table" : "");
    EXPECT_EQ(vm.error.value(), std::nullopt);
    EXPECT_EQ(vm.linkKey.value(), 2);
    // The new link's default row, untouched by the old save.
    EXPECT_EQ(vm.storedKey.value(), std::nullopt);
    EXPECT_EQ(vm.record.value()->link, 2);
    EXPECT_FALSE(vm.busy.value());
    repository->script.gates.clear();
  }
}

TEST_F(DetailViewModelTest, ATabLinkedToZeroLoadsAndSavesNothing) {
  TabViewModel vm(repository, bus);
  EXPECT_EQ(settle(vm.persist()), "link record not loaded");
  ASSERT_EQ(settle(vm.setLinkKey(0)), "");
  EXPECT_FALSE(vm.linkUsable.value());
  EXPECT_EQ(vm.record.value(), std::nullopt);
  EXPECT_EQ(settle(vm.persist()), "link record not loaded");
  EXPECT_EQ(repository->script.count("get"), 0);
}

TEST_F(DetailViewModelTest, ASaveIsLoggedOnceWhateverItsPageDoesMeanwhile) {
  const struct {
    const char* form;       // "main" or "tab"
    bool stored;            // an update of a stored row, else the insert of a new one
    const char* meanwhile;  // "close": the page goes; "move": it loads another record or link
    const char* failure;
    std::size_t logged;
  } cases[] = {
      {"main", false, "close", "", 1}, {"main", true, "close", "", 1},          {"tab", false, "close", "", 1},
      {"tab", true, "close", "", 1},   {"main", false, "move", "", 1},          {"main", true, "move", "", 1},
      {"tab", false, "move", "", 1},   {"tab", true, "move", "", 1},            {"main", true, "close", "duplicate", 0},
      {"tab", false, "close", "duplicate", 0}, {"main", false, "move", "duplicate", 0},
  };
  for (const auto& c : cases) {
    const std::string label =
        std::string(c.form) + (c.stored ? " update " : " store ") + c.meanwhile + " " + c.failure;
    recorder.entries.clear();
    repository = std::make_shared<FakeChildRepository>(std::vector<std::int64_t>{1}, 3);
    const char* call = c.stored ? "update" : "store";
    auto gate = std::make_shared<Gate>();
    std::unique_ptr<MainViewModel> main;
    std::unique_ptr<TabViewModel> tab;
    QFuture<void> save;
    if (std::string(c.form) == "main") {
      main = std::make_unique<MainViewModel>(repository, bus);
      ASSERT_EQ(settle(c.stored ? main->initSignals(2) : main->initSignals(std::nullopt)), "") << label;
      repository->script.gates[call] = gate;
      if (*c.failure) repository->script.failures[call] = c.failure;
      if (c.stored) main->form.comment().init(QStringLiteral("changed"));  // an update that writes
      save = main->persist();
    } else {
      tab = std::make_unique<TabViewModel>(repository, bus);
      ASSERT_EQ(settle(tab->setLinkKey(c.stored ? 1 : 9)), "") << label;
      repository->script.gates[call] = gate;
      if (*c.failure) repository->script.failures[call] = c.failure;
      if (c.stored) tab->form.comment().init(QStringLiteral("changed"));
      save = tab->persist();
    }
    // While the write is held, the page goes or shows something else.
    if (std::string(c.meanwhile) == "close") {
      main.reset();
      tab.reset();
    } else if (main) {
      ASSERT_EQ(settle(main->initSignals(3)), "") << label;
    } else {
      ASSERT_EQ(settle(tab->setLinkKey(2)), "") << label;
    }
    gate->open();
    ASSERT_TRUE(test::pumpUntil([&] { return save.isFinished(); })) << label;
    test::drainEvents();
    EXPECT_EQ(repository->script.count(call), 1) << label;
    ASSERT_EQ(recorder.entries.size(), c.logged) << label;
    if (c.logged) {
      EXPECT_EQ(recorder.entries[0].actionType, c.stored ? ActivityActionType::update : ActivityActionType::create)
          << label;
    }
  }
}

}  // namespace
