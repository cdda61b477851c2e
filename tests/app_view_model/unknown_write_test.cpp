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

#include "database/write_receipt.hpp"
#include "view_model/generic/unknown_write.hpp"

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
  UnknownWrite write(receipt, [&](bool landed) {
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

}  // namespace
