// A tab's row store whose COMMIT answer was lost, tried again in the same
// dialog before its watch could decide it: the try decides it, updates the
// row that landed, and should its own answer be lost too, the decision of
// that try logs the update it was, so the row is logged once as created and
// once as updated.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "fake_child_table.hpp"
#include "support/test_receipt.hpp"
#include "view_model/generic/linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::ChildKey;
using test::ChildRow;
using test::FakeChildRepository;
using test::settle;
using test::TestReceipt;

// Rows of a link whose next store or update lands and loses its answer once
// armed; each loss's receipt is undecided until its session is ended.
struct LostRowAnswer {
  static inline std::atomic<bool> store{false};
  static inline std::atomic<bool> update{false};
  static inline std::vector<std::shared_ptr<TestReceipt>> receipts;
  static void lose(std::atomic<bool>& armed, WriteContext& write) {
    if (!armed.exchange(false)) return;
    receipts.push_back(std::make_shared<TestReceipt>(true));
    test::throwCommitUnknown(write, receipts.back());
  }
};

struct LostRowTraits : test::ChildTraitsBase<false> {
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    const Key key = const_cast<Repository&>(r).store(e);
    LostRowAnswer::lose(LostRowAnswer::store, write);
    return key;
  }
  static void update(const Repository& r, const Key& k, const Entity& e, WriteContext& write) {
    const_cast<Repository&>(r).update(k, e);
    LostRowAnswer::lose(LostRowAnswer::update, write);
  }
  static std::string entityName(const Key& k, const std::optional<ChildRow>&) { return std::to_string(k.id); }
};

using LostRowViewModel = test::ChildRowsViewModel<LostRowTraits>;

TEST(KeptWriteTest, ATryThatUpdatedALandedStoreAndLostItsOwnAnswerIsLoggedAsTheUpdate) {
  test::ensureCoreApplication();
  auto bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  auto repository = std::make_shared<FakeChildRepository>(std::vector<std::int64_t>{1}, 3);
  LostRowViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.setLinkKey(1)), "");
  ASSERT_EQ(settle(vm.create()), "");
  vm.form.comment().init(QStringLiteral("first"));
  LostRowAnswer::store = true;
  EXPECT_NE(settle(vm.persist()), "");
  ASSERT_EQ(LostRowAnswer::receipts.size(), 1u);
  EXPECT_FALSE(LostRowAnswer::receipts[0]->ended);  // the watch has not decided it

  vm.form.comment().init(QStringLiteral("second"));
  LostRowAnswer::update = true;
  const std::string failure = settle(vm.persist());
  EXPECT_EQ(failure.rfind("保存结果未知：", 0), 0u) << failure;
  EXPECT_TRUE(LostRowAnswer::receipts[0]->ended);  // the try decided the store first
  ASSERT_EQ(LostRowAnswer::receipts.size(), 2u);
  LostRowAnswer::receipts[1]->ended = true;  // the try's own session went
  ASSERT_TRUE(test::pumpUntil([&] { return recorder.notices.size() == 2; }));

  std::vector<std::string> rows;
  for (const auto& row : repository->rows()) rows.push_back(std::to_string(row.id) + " " + row.comment);
  EXPECT_EQ(rows, (std::vector<std::string>{"1 ", "2 ", "3 ", "4 second"}));
  std::vector<ActivityActionType> entries;
  for (const auto& e : recorder.entries) entries.push_back(e.actionType);
  EXPECT_EQ(entries, (std::vector<ActivityActionType>{ActivityActionType::create, ActivityActionType::update}));
  EXPECT_EQ(recorder.notices, (std::vector<std::string>{"已保存", "已保存"}));
}

}  // namespace
