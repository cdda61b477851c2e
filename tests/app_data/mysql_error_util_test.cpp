/*
 * Checks how MysqlErrorUtil classifies a failure from the types and message texts of an exception
 * chain built by hand. The chain helper nests one QuibException inside another, outermost first,
 * and the tests ask whether the failure is a duplicate key, a lost answer or a refused value. The
 * text parsers for the server code and the constraint name are also tested directly on plain
 * strings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "infrastructure/database/mysql_error_util.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/exceptions.hpp"

namespace zelk {
namespace {

// With the default null cause the exception is the last link of its chain; passing
// make_exception_ptr(wrap(...)) puts another link below it.
quib::QuibException wrap(const std::string& message, std::exception_ptr cause = nullptr) {
  return quib::QuibException(message, cause);
}

TEST(MysqlErrorUtil, FirstServerCodeInTheChainDecides) {
  const auto dup = "MysqlServerException [1062]: Duplicate entry '7' for key 'PRIMARY'";
  const auto fk = "MysqlServerException [1452]: Cannot add or update a child row";
  EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(wrap(dup)));
  // The outer 1452 ends the search, so the 1062 beneath it does not count.
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(wrap(fk, std::make_exception_ptr(wrap(dup)))));
  // A link without a server code passes on to its cause.
  EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(wrap("transaction failed", std::make_exception_ptr(wrap(dup)))));
  // The chain ends at a cause that is not a QuibException.
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(
      wrap("transaction failed", std::make_exception_ptr(std::runtime_error(dup)))));
  // The text equals that of the first check, but the type is not QuibException, so a matching
  // message alone is not enough.
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(std::runtime_error(dup)));
  // A null pointer means no failure and has to be handled before any rethrow, since
  // std::rethrow_exception requires a non-null pointer.
  EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(std::exception_ptr()));
  EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(std::make_exception_ptr(wrap(dup))));
}

// A command whose answer never came may have run on the server; a wait for a connection, a failed
// connect or a refusal sent nothing that could have.
TEST(MysqlErrorUtil, AnAnswerIsLostOnlyWhenACommandWasOnItsWay) {
  // Type alone does not settle the result: MysqlTimeoutException is lost for "Command timed out"
  // but not for "Waiting for" or "Connecting to", and MysqlClientException differs likewise
  // between a failed read and a failed connect. A change to these driver texts can therefore
  // change the classification.
  const struct {
    const char* what;
    std::exception_ptr failure;
    bool lost;
  } cases[] = {
      {"command time-out", std::make_exception_ptr(quib::MysqlTimeoutException("Command timed out after 400ms")), true},
      {"connection lost", std::make_exception_ptr(quib::MysqlClientException("Socket read failed: reset")), true},
      {"rollback failed too", std::make_exception_ptr(quib::MysqlTransactionException("x", "y")), true},
      {"wrapped by the driver",
       std::make_exception_ptr(wrap("wrapped", std::make_exception_ptr(quib::MysqlTimeoutException("Command timed out")))),
       true},
      {"idle wait", std::make_exception_ptr(quib::MysqlTimeoutException("Waiting for an idle MySQL connection exceeded 5ms")),
       false},
      {"pool wait", std::make_exception_ptr(quib::MysqlTimeoutException("Waiting for a free MySQL connection exceeded 5ms")),
       false},
      {"connect", std::make_exception_ptr(quib::MysqlTimeoutException("Connecting to h:1 exceeded 5ms")), false},
      {"refused", std::make_exception_ptr(quib::MysqlClientException("Can not connect to h:1")), false},
      {"duplicate key", std::make_exception_ptr(wrap("MysqlServerException [1062]: Duplicate entry '7'")), false},
      {"not a driver error", std::make_exception_ptr(std::runtime_error("Socket read failed")), false},
      {"none", std::exception_ptr(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(MysqlErrorUtil::isAnswerLost(c.failure), c.lost) << c.what;
}

TEST(MysqlErrorUtil, ServerErrorCodeNeedsTheExactPrefix) {
  EXPECT_EQ(MysqlErrorUtil::serverErrorCode("MysqlServerException [1062]: x"), 1062);
  // Nothing has to follow the colon, but the next check shows that the colon itself is required.
  EXPECT_EQ(MysqlErrorUtil::serverErrorCode("MysqlServerException [1062]:"), 1062);
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("MysqlServerException [1062] x"));
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("MysqlServerException []: x"));
  // The prefix must open the text; finding it further in does not count.
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("QuibException: MysqlServerException [1062]: x"));
  // The number exceeds a 32-bit int, whose maximum is 2147483647; it yields no code rather than a
  // wrapped value or an exception.
  EXPECT_FALSE(MysqlErrorUtil::serverErrorCode("MysqlServerException [99999999999999]: x"));
}

TEST(MysqlErrorUtil, RefusedValuesNameTheirColumn) {
  struct Case {
    std::string message;
    int code;  // 0: not a refused value
    // Empty when the code marks a refused value but no column can be derived from the message.
    std::string column;
  };
  // A qualified name gives its last part, so `w`.`creature_template`.`exp` becomes exp. The check
  // refusals (4025 and 3819) name no column, so School and Index must come from the constraint's
  // name; an unknown constraint keeps its code with an empty column.
  const std::vector<Case> cases = {
      {"MysqlServerException [1264]: Out of range value for column 'minlevel' at row 1", 1264, "minlevel"},
      {"MysqlServerException [1406]: Data too long for column 'name' at row 1", 1406, "name"},
      {"MysqlServerException [1366]: Incorrect integer value: 'x' for column `w`.`creature_template`.`exp` at row 1",
       1366, "exp"},
      {"MysqlServerException [1366]: Incorrect integer value: 'x' for column 'exp' at row 1", 1366, "exp"},
      {"MysqlServerException [1265]: Data truncated for column 'rank' at row 2", 1265, "rank"},
      {"MysqlServerException [1048]: Column 'School' cannot be null", 1048, "School"},
      {"MysqlServerException [4025]: CONSTRAINT `creature_template_resistance_chk_1` failed for "
       "`w`.`creature_template_resistance`",
       4025, "School"},
      {"MysqlServerException [3819]: Check constraint 'creature_template_spell_chk_1' is violated.", 3819, "Index"},
      {"MysqlServerException [4025]: CONSTRAINT `someone_elses_chk` failed for `w`.`t`", 4025, ""},
      {"MysqlServerException [1264]: Out of range value", 1264, ""},
      {"MysqlServerException [1264]: Out of range value for column 'unclosed", 1264, ""},
      {"MysqlServerException [1062]: Duplicate entry '7' for key 'PRIMARY'", 0, ""},
      {"Out of range value for column 'minlevel' at row 1", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The message sits one link down, so each case also needs the walk past an outer link without
    // a code.
    const auto refused =
        MysqlErrorUtil::refusedValue(wrap("transaction failed", std::make_exception_ptr(wrap(c.message))));
    if (c.code == 0) {
      EXPECT_FALSE(refused);
      continue;
    }
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, c.code);
    EXPECT_EQ(refused->column, c.column);
  }
  // The first server error of the chain decides.
  EXPECT_FALSE(MysqlErrorUtil::refusedValue(wrap("MysqlServerException [1452]: fk",
                                                 std::make_exception_ptr(wrap(cases[0].message)))));
  EXPECT_FALSE(MysqlErrorUtil::refusedValue(std::runtime_error(cases[0].message)));
}

TEST(MysqlErrorUtil, CheckRefusalsNameTheirConstraint) {
  // The two wordings quote the name differently, with backticks here and single quotes in the next
  // check.
  EXPECT_EQ(MysqlErrorUtil::refusedConstraint("CONSTRAINT `a_chk_1` failed for `db`.`a`"), "a_chk_1");
  EXPECT_EQ(MysqlErrorUtil::refusedConstraint("Check constraint 'b_chk_2' is violated."), "b_chk_2");
  // A quoted column name must not be taken for a constraint.
  EXPECT_EQ(MysqlErrorUtil::refusedConstraint("Column 'x' cannot be null"), "");
  const auto refused = MysqlErrorUtil::refusedValue(
      wrap("MysqlServerException [4025]: CONSTRAINT `someone_elses_chk` failed for `w`.`t`"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->constraintName, "someone_elses_chk");
  // An unknown constraint still reports its name, but this pointer is null, so callers must test
  // it before use.
  EXPECT_EQ(refused->constraint, nullptr);
}

}  // namespace
}  // namespace zelk
