// Every failure shows one Chinese sentence; database failures their own text.
#include <gtest/gtest.h>

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/util/field_value_util.hpp"
#include "quib/argument_error.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

std::string messageOf(const std::function<void()>& raise) {
  try {
    raise();
  } catch (...) {
    return zelkErrorMessage(std::current_exception());
  }
  return "nothing raised";
}

TEST(ZelkErrorMessage, EachKindHasItsText) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"update network", [] { throw UpdateException(UpdateErrorKind::network, "x"); }, "无法连接更新服务器，请检查网络后重试"},
      {"update manifest", [] { throw UpdateException(UpdateErrorKind::invalidManifest, "x"); }, "更新信息无效，请稍后重试"},
      {"update verification", [] { throw UpdateException(UpdateErrorKind::verification, "Update zip SHA-256 mismatch"); },
       "更新文件校验失败，请重试"},
      {"update file system", [] { throw UpdateException(UpdateErrorKind::fileSystem, "x"); },
       "更新文件写入失败，请检查磁盘空间后重试"},
      {"update canceled", [] { throw UpdateException(UpdateErrorKind::canceled, "x"); }, "更新已取消"},
      {"not connected", [] { throw DatabaseNotConnectedException(); }, "数据库未连接，请先连接数据库"},
      {"validation", [] { throw ValidationException("invalid port: enter an integer between 1 and 65535"); },
       "输入不合法，请检查后重试"},
      {"id exhausted", [] { throw IdExhaustedException::forColumn("t", "c"); }, "记录 ID 已用尽，无法继续新增"},
      {"link", [] { throw LinkNotLoadedException(); }, "关联记录尚未加载"},
      {"busy", [] { throw BusyException(); }, "操作正在执行，请稍候"},
      {"busy with own text", [] { throw BusyException("import already running"); }, "操作正在执行，请稍候"},
      {"primary key", [] { throw InvalidPrimaryKeyException(); }, "主键必须在新建时显式分配"},
      {"duplicate", [] { throw DuplicateKeyException("anything"); }, "相同主键的记录已存在"},
      {"not found", [] { throw RecordNotFoundException::forTable("creature_template"); },
       "记录不存在，可能已被其他操作修改或删除"},
      {"argument", [] { throw std::invalid_argument("bad"); }, "输入或参数不合法，请检查后重试"},
      {"quib argument", [] { throw quib::ArgumentError("direction", "must be 'asc' or 'desc'"); },
       "输入或参数不合法，请检查后重试"},
      {"range", [] { throw std::out_of_range("index 3"); }, "输入或参数不合法，请检查后重试"},
      {"state", [] { throw StateError("database bootstrap flow ended without a result"); }, "内部状态异常，请重试"},
      {"format from parseIntField", [] { parseIntField("1.5"); }, "输入格式不正确，请检查后重试"},
      {"yaml parse", [] { YAML::Load("a: [1, 2"); }, "输入格式不正确，请检查后重试"},
      {"file system", [] { throw FileSystemException("cannot rename"); }, "文件系统错误，请检查路径后重试"},
      {"std file system", [] { std::filesystem::rename("/nonexistent/zelk/a", "/nonexistent/zelk/b"); },
       "文件系统错误，请检查路径后重试"},
      {"quib without cause", [] { throw quib::QuibException("No record found"); }, "QuibException: No record found"},
      {"quib with cause",
       [] {
         throw quib::QuibException("MysqlServerException [1146]: Table 'w.x' doesn't exist",
                                   std::make_exception_ptr(std::runtime_error(
                                       "MysqlServerException [1146]: Table 'w.x' doesn't exist")));
       },
       "QuibException: MysqlServerException [1146]: Table 'w.x' doesn't exist\nCaused by: MysqlServerException "
       "[1146]: Table 'w.x' doesn't exist"},
      {"other", [] { throw std::runtime_error("timed out after 10 s"); }, "timed out after 10 s"},
  };
  for (const Case& c : cases) EXPECT_EQ(messageOf(c.raise), c.text) << c.name;
}

// A transaction block's failure comes wrapped by the driver once more: the
// text is the inner error's, and the driver's own text stays as it is.
TEST(ZelkErrorMessage, WrappedFailuresShowTheInnerError) {
  const std::string server = "MysqlServerException [1062]: Duplicate entry '1-1' for key 'PRIMARY'";
  const auto statement = std::make_exception_ptr(
      quib::QuibException(server, std::make_exception_ptr(std::runtime_error(server))));
  const std::string statementText = "QuibException: " + server + "\nCaused by: " + server;
  const auto wrap = [](std::exception_ptr cause) {
    std::string message;
    try {
      std::rethrow_exception(cause);
    } catch (const std::exception& e) {
      message = e.what();
    }
    return quib::QuibException(message, cause);
  };
  const auto duplicate = std::make_exception_ptr(DuplicateKeyException::forTable("gossip_menu"));

  EXPECT_EQ(std::string(wrap(statement).what()).rfind("QuibException: QuibException: ", 0), 0u);
  struct Case {
    const char* name;
    quib::QuibException error;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"statement in a transaction", wrap(statement), statementText},
      {"statement wrapped three times", wrap(std::make_exception_ptr(wrap(statement))), statementText},
      {"application error in a transaction", wrap(duplicate), "相同主键的记录已存在"},
      {"application error wrapped twice", wrap(std::make_exception_ptr(wrap(duplicate))), "相同主键的记录已存在"},
      {"state error in a transaction", wrap(std::make_exception_ptr(StateError("no result"))), "内部状态异常，请重试"},
      {"library error stays behind the driver", wrap(std::make_exception_ptr(std::out_of_range("column 7"))),
       "QuibException: column 7\nCaused by: column 7"},      {"refused value in a transaction",
       wrap(std::make_exception_ptr(quib::QuibException(
           "MysqlServerException [1406]: Data too long for column 'name' at row 1",
           std::make_exception_ptr(std::runtime_error("too long"))))),
       "字段 name 的值过长，数据库拒绝保存，请检查后重试"},
      {"refused value without its column",
       quib::QuibException("MysqlServerException [1264]: Out of range value"),
       "字段的值超出范围，数据库拒绝保存，请检查后重试"},
      {"refused type", quib::QuibException("MysqlServerException [1366]: Incorrect integer value: 'x' for column "
                                           "`w`.`t`.`exp` at row 1"),
       "字段 exp 的值与列的类型不符，数据库拒绝保存，请检查后重试"},
  };
  for (const Case& c : cases) EXPECT_EQ(zelkErrorMessage(c.error), c.text) << c.name;
}

// The family is matched by exact class: a subclass shows its own text.
TEST(ZelkErrorMessage, OwnExceptionsMatchTheirExactClass) {
  struct SpecialDuplicate : DuplicateKeyException {
    SpecialDuplicate() : DuplicateKeyException("special") {}
  };
  EXPECT_EQ(zelkErrorMessage(SpecialDuplicate()), "special");
  EXPECT_EQ(messageOf([] { throw 42; }), "unknown error");
}

TEST(ZelkException, FixedTexts) {
  EXPECT_STREQ(DatabaseNotConnectedException().what(), "database not connected; call Database.instance.connect() first");
  EXPECT_EQ(RecordNotFoundException().message(), "record not found");
  EXPECT_EQ(RecordNotFoundException::forTable("creature_template").message(), "creature_template record not found");
  EXPECT_EQ(DuplicateKeyException::forTable("creature_template").message(), "duplicate key in creature_template");
  EXPECT_EQ(InvalidPrimaryKeyException().message(), "primary key must be assigned before store");
  EXPECT_EQ(BusyException().message(), "operation already in progress");
  EXPECT_EQ(LinkNotLoadedException().message(), "link record not loaded");
  EXPECT_EQ(IdExhaustedException::forColumn("creature_template", "entry").message(),
            "primary key exhausted: creature_template.entry");
}

}  // namespace
}  // namespace zelk
