// Packets at the frame boundary: a payload of exactly 0xFFFFFF bytes (a full
// frame and an empty one) and one of 16 MiB + 1, in both directions.
#include <gtest/gtest.h>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/mysql_test_env.hpp"

namespace quib {
namespace {

constexpr std::size_t kFrame = 0xFFFFFF;
constexpr std::size_t kSixteenMiBPlusOne = 16 * 1024 * 1024 + 1;

class LargePackets : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    conn_ = MysqlConnection::createConnection(test::editorOptions());
    conn_->connect();
  }
  void TearDown() override { conn_->close(); }
  std::shared_ptr<MysqlConnection> conn_;
};

TEST_P(LargePackets, QueryTextOfThatPayloadSize) {
  std::size_t payload = GetParam();
  std::string head = "SELECT LENGTH('", tail = "')";
  std::size_t fill = payload - 1 - head.size() - tail.size();  // 1 = COM_QUERY byte
  std::string sql = head + std::string(fill, 'q') + tail;
  ASSERT_EQ(sql.size() + 1, payload);
  auto rs = conn_->execute(sql);
  EXPECT_EQ(rs->rows().at(0).values().at(0), Value(std::int64_t(fill)));
  EXPECT_EQ(conn_->execute("SELECT 1")->rows().size(), 1u);
}

TEST_P(LargePackets, TextRowOfThatPayloadSize) {
  std::size_t payload = GetParam();
  std::size_t n = payload - 4;  // 0xFD and a 3-byte length prefix
  ASSERT_LT(n, 1u << 24);
  auto rs = conn_->execute("SELECT REPEAT('r', " + std::to_string(n) + ")");
  const auto& v = std::get<std::string>(rs->rows().at(0).values().at(0));
  EXPECT_EQ(v.size(), n);
  EXPECT_EQ(v.find_first_not_of('r'), std::string::npos);
  EXPECT_EQ(conn_->execute("SELECT 2")->rows().size(), 1u);
}

TEST_P(LargePackets, BoundValueAndBinaryRowOfThatSize) {
  std::size_t payload = GetParam();
  // A bare ? has no type of its own: MySQL 8.0.22 and later type it VARCHAR in
  // the connection's character set, so a value bound as bytes would come back
  // declared as text. The cast keeps the column binary on both servers, and
  // the bytes go out and come back in frames of the same sizes.
  auto st = conn_->prepare("SELECT CAST(? AS BINARY)");
  // Execute payload: 10 fixed bytes, 1 bitmap, 1 bound flag, 2 type bytes, 4 length prefix.
  std::size_t n = payload - 18;
  Bytes blob(n, 0xAB);
  auto rs = st->execute({blob});
  const auto& got = std::get<Bytes>(rs->rows().at(0).values().at(0));
  EXPECT_EQ(got.size(), n);
  EXPECT_EQ(got, blob);
}

INSTANTIATE_TEST_SUITE_P(FrameBoundary, LargePackets, ::testing::Values(kFrame, kSixteenMiBPlusOne),
                         [](const auto& info) { return info.param == kFrame ? std::string("ExactFrame") : std::string("SixteenMiBPlusOne"); });

}  // namespace
}  // namespace quib
