// The write context: its values are held with their type, a read as another
// type fails loudly, and no write of a repository compiles without one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "entity/text/page_text_entity.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/write_context.hpp"

namespace zelk {
namespace {

struct Row {
  std::int64_t id = 0;
  std::string name;
};
struct OtherRow {
  std::int64_t id = 0;
};

class SomeReceipt final : public WriteReceipt {
 public:
  std::optional<bool> look(bool) override { return true; }
};

TEST(WriteContextTest, EachValueReadsBackAsTheTypeItWasSetWith) {
  WriteContext write;
  EXPECT_EQ(write.takeBaseline<Row>(), std::nullopt) << "nothing set";
  write.setBaseline(std::optional<Row>(Row{4, "a"}));
  const auto baseline = write.takeBaseline<Row>();
  ASSERT_TRUE(baseline);
  EXPECT_EQ(baseline->name, "a");
  EXPECT_EQ(write.takeBaseline<Row>(), std::nullopt) << "a baseline serves one update";

  write.setCopySource(Row{5, "b"});
  ASSERT_NE(write.copySource<Row>(), nullptr);
  EXPECT_EQ(write.copySource<Row>()->id, 5);
  EXPECT_NE(write.copySource<Row>(), nullptr) << "a copy source stays for every insert";

  write.noteSent(std::int64_t{9});
  EXPECT_EQ(write.sent<std::int64_t>(), std::optional<std::int64_t>(9));
}

// A mismatch is the caller's fault: it must not pass for "no baseline" (a
// full-row update), "no copy source" (a plain INSERT) or "no key sent".
TEST(WriteContextTest, AReadAsAnotherTypeThrows) {
  WriteContext write;
  write.setBaseline(std::optional<Row>(Row{1, "x"}));
  EXPECT_THROW(write.takeBaseline<OtherRow>(), WriteContextTypeError);
  EXPECT_TRUE(write.takeBaseline<Row>()) << "the failed read took nothing";

  write.setCopySource(Row{2, "y"});
  EXPECT_THROW((void)write.copySource<OtherRow>(), WriteContextTypeError);

  write.noteSent(std::int64_t{3});
  EXPECT_THROW((void)write.sent<std::uint64_t>(), WriteContextTypeError);
  EXPECT_THROW((void)write.sent<int>(), WriteContextTypeError);
}

// The receipt is the driver's to leave; the end of the write keeps it only
// for a failure of unknown outcome.
TEST(WriteContextTest, OnlyAFailureOfUnknownOutcomeKeepsTheReceiptTheDriverLeft) {
  const auto receipt = std::make_shared<SomeReceipt>();
  const struct {
    const char* name;
    std::exception_ptr failure;
    bool kept;
  } cases[] = {
      {"ended well", nullptr, false},
      {"failed", std::make_exception_ptr(std::runtime_error("refused")), false},
      {"commit unknown", std::make_exception_ptr(quib::MysqlCommitUnknownException("lost", 7)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteContext write;
    write.leave(receipt);
    write.finish(c.failure);
    EXPECT_EQ(write.receipt() != nullptr, c.kept);
  }
}

// A write cannot be called without its context: no pointer, no default, no
// temporary; the repositories' writes take it by reference.
template <class R>
concept WritesWithoutContext =
    requires(const R& r, const PageTextEntity& e) { r.storePageText(e); } ||
    requires(const R& r, const PageTextEntity& e) { r.updatePageText(std::int64_t{1}, e); } ||
    requires(const R& r) { r.destroyPageText(std::int64_t{1}); } ||
    requires(const R& r) { r.copyPageText(std::int64_t{1}); };
template <class R>
concept WritesWithANullContext =
    requires(const R& r, const PageTextEntity& e) { r.storePageText(e, nullptr); } ||
    requires(const R& r) { r.destroyPageText(std::int64_t{1}, nullptr); };
template <class R>
concept WritesWithATemporaryContext =
    requires(const R& r, const PageTextEntity& e) { r.storePageText(e, WriteContext{}); };
template <class R>
concept WritesWithAContext = requires(const R& r, const PageTextEntity& e, WriteContext& w) {
  r.storePageText(e, w);
  r.updatePageText(std::int64_t{1}, e, w);
  r.destroyPageText(std::int64_t{1}, w);
  r.copyPageText(std::int64_t{1}, w);
};

static_assert(WritesWithAContext<PageTextRepository>);
static_assert(!WritesWithoutContext<PageTextRepository>);
static_assert(!WritesWithANullContext<PageTextRepository>);
static_assert(!WritesWithATemporaryContext<PageTextRepository>);

}  // namespace
}  // namespace zelk
