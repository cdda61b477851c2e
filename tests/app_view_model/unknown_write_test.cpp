// The decision of a write of unknown outcome, made once on whichever worker
// looks first: a write that waits for it while another worker is still
// posting what the decision posts goes ahead only after that, so its own
// activity entry comes after the entry of the write it waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "database/server_write_receipt.hpp"
#include "database/write_receipt.hpp"
#include "infrastructure/async/background_task.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "support/qt_wait.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model_test_support.hpp"

namespace {

using namespace zelk;

// Answers "landed"; its second look opens the gate the decision waits at.
class GatedReceipt : public WriteReceipt {
 public:
  std::optional<bool> look(bool) override {
    if (++looks == 2) open();
    return true;
  }
  void open() {
    std::call_once(opened_, [this] { gate_.set_value(); });
  }
  std::shared_future<void> gate() { return gate_.get_future().share(); }
  std::atomic<int> looks{0};

 private:
  std::promise<void> gate_;
  std::once_flag opened_;
};

TEST(UnknownWriteTest, AWriteThatWaitsForTheDecisionGoesAheadOnlyOnceTheDecisionPosted) {
  auto receipt = std::make_shared<GatedReceipt>();
  const std::shared_future<void> gate = receipt->gate();
  std::mutex mu;
  std::vector<std::string> order;
  const auto note = [&](const char* what) {
    std::lock_guard lock(mu);
    order.emplace_back(what);
  };
  std::promise<void> deciding;
  std::atomic<int> decisions{0};
  WriteDecision write(receipt, [&](bool landed) {
    EXPECT_TRUE(landed);
    ++decisions;
    deciding.set_value();
    gate.wait();
    note("the decision's entry");
  });

  // The watch's look decides and is posting when the next write comes.
  auto watch = std::async(std::launch::async, [&] { return write.look(false); });
  deciding.get_future().wait();
  EXPECT_TRUE(write.decide());
  note("the next write's entry");
  receipt->open();  // a look that did not wait never opened it
  EXPECT_EQ(watch.get(), std::optional<bool>(true));

  EXPECT_EQ(order, (std::vector<std::string>{"the decision's entry", "the next write's entry"}));
  EXPECT_EQ(decisions, 1);
  EXPECT_EQ(write.outcome(), std::optional<bool>(true));
}

// Fails its first looks as told, then answers "not landed".
class FailingReceipt : public WriteReceipt {
 public:
  explicit FailingReceipt(std::vector<std::exception_ptr> failures) : failures_(std::move(failures)) {}
  std::optional<bool> look(bool) override {
    const std::size_t at = looks++;
    if (at < failures_.size()) std::rethrow_exception(failures_[at]);
    return false;
  }
  std::atomic<std::size_t> looks{0};

 private:
  const std::vector<std::exception_ptr> failures_;
};

// A look that fails for a passing reason (a server that refuses a connection
// for now, a reply cut short, any error of ours) is followed by the next look;
// only a replaced connection, which no look can get past, ends the watch early.
TEST(UnknownWriteTest, TheWatchLooksAgainAfterAFailedLookUnlessTheConnectionWasReplaced) {
  test::ensureCoreApplication();
  const WatchSchedule saved = watchSchedule();
  watchSchedule() = {.retry = std::chrono::milliseconds(1), .looks = 5, .endSessionAfter = 10};
  struct Case {
    const char* name;
    std::vector<std::exception_ptr> failures;
    std::optional<bool> told;  // none: given up
    std::size_t looks;
  };
  const std::vector<Case> cases{
      {"too many connections",
       {std::make_exception_ptr(quib::MysqlServerException(1040, "Too many connections"))}, false, 2},
      {"a reply cut short, then an error of ours",
       {std::make_exception_ptr(quib::MysqlProtocolException("Unexpected packet type")),
        std::make_exception_ptr(std::runtime_error("bad value"))},
       false, 3},
      {"a failure at every look", std::vector<std::exception_ptr>(5, std::make_exception_ptr(std::runtime_error("x"))),
       std::nullopt, 5},
      {"the connection was replaced", {std::make_exception_ptr(WriteConnectionReplacedError())}, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto receipt = std::make_shared<FailingReceipt>(c.failures);
    auto write = std::make_shared<WriteDecision>(receipt, [](bool) {});
    QObject page;
    std::optional<bool> told;
    int gaveUp = 0;
    watchUnknownWrite(&page, write, [&](bool landed) { told = landed; }, [&] { ++gaveUp; });
    ASSERT_TRUE(test::pumpUntil([&] { return told || gaveUp > 0; }));
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(gaveUp, c.told ? 0 : 1);
    EXPECT_EQ(receipt->looks, c.looks);
  }
  watchSchedule() = saved;
}

// The turn that starts the watch is where the caller tells the write's
// failure ("…正在确认…"); however soon the server answers, the decision comes
// after that turn, so it finds that text to take the place of.
TEST(UnknownWriteTest, TheDecisionComesAfterTheTurnThatStartedTheWatch) {
  test::ensureCoreApplication();
  auto receipt = std::make_shared<FailingReceipt>(std::vector<std::exception_ptr>{});
  auto write = std::make_shared<WriteDecision>(receipt, [](bool) {});
  QObject page;
  std::optional<bool> told;
  watchUnknownWrite(&page, write, [&](bool landed) { told = landed; });
  // As on a busy machine, where the look ends before this thread goes on.
  zelk::backgroundPool()->waitForDone();
  EXPECT_FALSE(told);
  EXPECT_EQ(receipt->looks, 0u);
  ASSERT_TRUE(test::pumpUntil([&] { return told.has_value(); }));
  EXPECT_EQ(told, std::optional<bool>(false));
}

}  // namespace
