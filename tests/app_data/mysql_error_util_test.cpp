#include <gtest/gtest.h>

#include "infrastructure/database/mysql_error_util.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

quib::QuibException wrap(const std::string& message, std::exception_ptr cause = nullptr) {
  return quib::QuibException(message, cause);
}

TEST(MysqlErrorUtil, FirstServerCodeInTheChainDecides) {
  const auto dup = "MysqlServerException [1062]: Duplicate entry '7' for key 'PRIMARY'";
  const auto fk = "MysqlServerException [1452]: Cannot add or update a child row";
  EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(wrap(dup)));
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(wrap(fk, std::make_exception_ptr(wrap(dup)))));
  // A link without a server code passes on to its cause.
  EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(wrap("transaction failed", std::make_exception_ptr(wrap(dup)))));
  // The chain ends at a cause that is not a QuibException.
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(
      wrap("transaction failed", std::make_exception_ptr(std::runtime_error(dup)))));
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(std::runtime_error(dup)));
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(std::exception_ptr()));
  EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(std::make_exception_ptr(wrap(dup))));
}

TEST(MysqlErrorUtil, ServerErrorCodeNeedsTheExactPrefix) {
  EXPECT_EQ(MysqlErrorUtil::serverErrorCode("MysqlServerException [1062]: x"), 1062);
  EXPECT_EQ(MysqlErrorUtil::serverErrorCode("MysqlServerException [1062]:"), 1062);
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("MysqlServerException [1062] x"));
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("MysqlServerException []: x"));
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("QuibException: MysqlServerException [1062]: x"));
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("MysqlServerException [99999999999999]: x"));
}

}  // namespace
}  // namespace zelk
