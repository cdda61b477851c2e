// Every failure shows one Chinese sentence; database failures their own text.
#include <gtest/gtest.h>

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "database/write_receipt.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/value_range_exception.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/util/field_value_util.hpp"
#include "quib/argument_error.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "quib_mysql/client/login_refused_exception.hpp"
#include "quib_mysql/client/tls_unavailable_exception.hpp"

namespace zelk {
namespace {

// Runs the callable and hands whatever it throws to zelkErrorMessage as an exception_ptr, so the
// lookup sees the exception with its real dynamic type. It suits cases that must really be thrown,
// such as errors raised inside parseIntField or YAML::Load, or a thrown int; the tables further
// down hold ready-made exception objects and call zelkErrorMessage on them directly.
std::string messageOf(const std::function<void()>& raise) {
  try {
    raise();
  } catch (...) {
    // std::current_exception only yields the exception while its handler is active; after the
    // catch block it would be a null pointer. The catch-all is needed because not everything
    // thrown here derives from std::exception.
    return zelkErrorMessage(std::current_exception());
  }
  // Reached only when the callable returned normally. The text matches no expected sentence, so a
  // case that stops throwing shows up as a failed comparison under its own name.
  return "nothing raised";
}

// Compares the whole sentence for each kind, so a changed punctuation mark fails too. The
// technical text passed to the constructor is often just "x" or "anything": for kinds with a fixed
// sentence it must not reach the user, while the kinds carrying a separate Chinese text show
// exactly that one.
TEST(ZelkErrorMessage, EachKindHasItsText) {
  struct Case {
    const char* name;
    // Stored as a callable rather than as an exception object, since the rows throw unrelated
    // types that share no single value type. The void signature also discards the results of calls
    // such as parseIntField, which are made only for what they throw.
    std::function<void()> raise;
    std::string text;
  };
  // An error without a kind of its own depends on the language of its text: "timed out after 10 s"
  // becomes the detail of a general Chinese sentence, whereas a runtime_error already written in
  // Chinese is shown alone. ValueOutOfRangeException builds its sentence from the field and its
  // limits: 0 and 7 give a range, and nullopt as the upper limit gives only "不能小于 0".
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
      // The refusals that know their column say what is wrong with it.
      {"taken value", [] { throw TakenColumnValueException("Charlevel 6 taken", "Charlevel", "角色等级 6 已有"); },
       "角色等级 6 已有"},
      {"missing reference", [] { throw MissingReferenceException("parent 9 missing", "ParentAreaID", "父级区域 9 不存在"); },
       "父级区域 9 不存在"},
      {"not found", [] { throw RecordNotFoundException::forTable("creature_template"); },
       "记录不存在，可能已被其他操作修改或删除"},
      {"argument", [] { throw std::invalid_argument("bad"); }, "输入或参数不合法，请检查后重试"},
      {"quib argument", [] { throw quib::ArgumentError("direction", "must be 'asc' or 'desc'"); },
       "输入或参数不合法，请检查后重试"},
      {"range", [] { throw std::out_of_range("index 3"); }, "输入或参数不合法，请检查后重试"},
      {"state", [] { throw StateError("database bootstrap flow ended without a result"); }, "内部状态异常，请重试"},
      {"format from parseIntField", [] { parseIntField("1.5"); }, "输入格式不正确，请检查后重试"},
      {"yaml parse", [] { YAML::Load("a: [1, 2"); }, "输入格式不正确，请检查后重试"},
      {"a form's unreadable input", [] { throw UnreadableValueException("speed_walk", "invalid number"); },
       "字段 speed_walk 的值格式不正确，请检查后重试"},
      {"file system", [] { throw FileSystemException("cannot rename"); }, "文件系统错误，请检查路径后重试"},
      {"std file system", [] { std::filesystem::rename("/nonexistent/zelk/a", "/nonexistent/zelk/b"); },
       "文件系统错误，请检查路径后重试"},
      {"quib without cause", [] { throw quib::QuibException("No record found"); },
       "数据库操作失败，请检查后重试（详情：No record found）"},
      {"quib with cause",
       [] {
         // Outer error and cause carry the same text, as when the driver restates a server error.
         // The number moves into the sentence as 错误 1146 and the "MysqlServerException [1146]: "
         // prefix is cut, so the detail holds just the server's words, and holds them once.
         throw quib::QuibException("MysqlServerException [1146]: Table 'w.x' doesn't exist",
                                   std::make_exception_ptr(std::runtime_error(
                                       "MysqlServerException [1146]: Table 'w.x' doesn't exist")));
       },
       "数据库拒绝了该操作（错误 1146），请检查后重试（详情：Table 'w.x' doesn't exist）"},
      {"other", [] { throw std::runtime_error("timed out after 10 s"); }, "操作失败，请重试（详情：timed out after 10 s）"},
      {"other in Chinese", [] { throw std::runtime_error("任务物品索引必须在 0 到 5 之间"); },
       "任务物品索引必须在 0 到 5 之间"},
      {"refused input", [] { throw RefusedInputException("a gossip menu supports at most 32 options", "菜单已满"); },
       "菜单已满"},
      {"refused argument", [] { throw RefusedArgumentError("outputDirectory", "select it first", "请先选择 DBC 输出目录", ""); },
       "请先选择 DBC 输出目录"},
      {"path failure", [] { throw PathFailureException("output directory does not exist: /x", "输出目录不存在：/x"); },
       "输出目录不存在：/x"},
      {"range", [] { throw ValueOutOfRangeException("Index", 0, 7); }, "字段 Index 的值必须在 0 到 7 之间，请检查后重试"},
      {"range without an upper end", [] { throw ValueOutOfRangeException("chance", 0, std::nullopt); },
       "字段 chance 的值不能小于 0，请检查后重试"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The row's name is
  // streamed because the failure location is the same for every row.
  for (const Case& c : cases) EXPECT_EQ(messageOf(c.raise), c.text) << c.name;
}

// A transaction block's failure comes wrapped by the driver once more: the
// text is the inner error's, and the driver's own text stays as it is.
TEST(ZelkErrorMessage, WrappedFailuresShowTheInnerError) {
  const std::string server = "MysqlServerException [1062]: Duplicate entry '1-1' for key 'PRIMARY'";
  // One level of driver wrapping around a server error, with the cause repeating the text. The
  // wrapped rows below build on it.
  const auto statement = std::make_exception_ptr(
      quib::QuibException(server, std::make_exception_ptr(std::runtime_error(server))));
  // Error 1062 has a sentence of its own, so unlike 1146 its number is not shown; the detail is
  // the server text after the "[1062]: " prefix.
  const std::string statementText = "已存在键值相同的记录，请修改后重试（详情：Duplicate entry '1-1' for key 'PRIMARY'）";
  // Adds one driver level: the new error's message is the cause's what(), and the cause stays
  // attached. Both matter, since the text grows with each level while the attached cause is what
  // lets the lookup find the inner type.
  const auto wrap = [](std::exception_ptr cause) {
    std::string message;
    try {
      // An exception_ptr gives no access to its object, so the text can only be read by rethrowing
      // and catching it. Causes must derive from std::exception; another type would escape the
      // lambda.
      std::rethrow_exception(cause);
    } catch (const std::exception& e) {
      message = e.what();
    }
    return quib::QuibException(message, cause);
  };
  const auto duplicate = std::make_exception_ptr(DuplicateKeyException::forTable("gossip_menu"));

  // Checks the premise of the rows below: what() puts the class name in front, so a wrapped
  // statement starts with that name twice. rfind with position 0 can match only at the start,
  // which makes it a prefix test.
  EXPECT_EQ(std::string(wrap(statement).what()).rfind("QuibException: QuibException: ", 0), 0u);
  struct Case {
    const char* name;
    quib::QuibException error;
    std::string text;
  };
  // An application error found under the driver's levels speaks for itself, but a standard library
  // one does not: a bare out_of_range reads as invalid input, while the same type under the driver
  // reads as a database failure with "column 7" as detail. Refused values name their column when
  // the server text has it: 'name' is used as it is, `w`.`t`.`exp` is reduced to exp, and without
  // a column the sentence just says 字段.
  const std::vector<Case> cases = {
      {"statement in a transaction", wrap(statement), statementText},
      {"statement wrapped three times", wrap(std::make_exception_ptr(wrap(statement))), statementText},
      {"application error in a transaction", wrap(duplicate), "相同主键的记录已存在"},
      {"application error wrapped twice", wrap(std::make_exception_ptr(wrap(duplicate))), "相同主键的记录已存在"},
      {"state error in a transaction", wrap(std::make_exception_ptr(StateError("no result"))), "内部状态异常，请重试"},
      {"refusal in a transaction", wrap(std::make_exception_ptr(RefusedInputException("full", "菜单已满"))), "菜单已满"},
      {"path failure in a transaction", wrap(std::make_exception_ptr(PathFailureException("gone: /x", "目录不存在：/x"))),
       "目录不存在：/x"},
      {"library error stays behind the driver", wrap(std::make_exception_ptr(std::out_of_range("column 7"))),
       "数据库操作失败，请检查后重试（详情：column 7）"},      {"refused value in a transaction",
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
  // The exception object is passed directly, without a throw, so the wrapping in front of the
  // lookup is exactly what the row built.
  for (const Case& c : cases) EXPECT_EQ(zelkErrorMessage(c.error), c.text) << c.name;
}

// The family is matched by exact class; a subclass shows the text of the kind
// it derives from unless it wrote a Chinese one of its own.
TEST(ZelkErrorMessage, OwnExceptionsMatchTheirExactClass) {
  // Adds no Chinese text, so the lookup has to fall back to the sentence of its base class.
  struct SpecialDuplicate : DuplicateKeyException {
    SpecialDuplicate() : DuplicateKeyException("special") {}
  };
  EXPECT_EQ(zelkErrorMessage(SpecialDuplicate()), "相同主键的记录已存在");
  // An int has no what() and no cause, so only the last fallback can answer. It goes through
  // messageOf because the value has to be thrown to be captured.
  EXPECT_EQ(messageOf([] { throw 42; }), "发生未知错误，请重试");
}

// What the driver raises, wrapped as it wraps it: once for a statement, twice
// inside a transaction block. The sentence says what happened and what to do;
// the client's or the server's own text follows only as detail.
TEST(ZelkErrorMessage, DatabaseFailuresSayWhatHappenedAndWhatToDo) {
  // Takes the error by value as auto so that its full type is known here: make_exception_ptr
  // copies the static type of its argument, and a parameter of a base class would cut off what the
  // lookup needs, such as a time-out's phase or a server error's number.
  const auto asDriver = [](auto error) {
    const auto cause = std::make_exception_ptr(error);
    const quib::QuibException statement(error.what(), cause);
    // The second level, as in a transaction block. Its message is the first level's what(), so it
    // already contains one class name before its own what() adds another.
    return quib::QuibException(statement.what(), std::make_exception_ptr(statement));
  };
  struct Case {
    const char* name;
    quib::QuibException error;
    std::string text;
  };
  using Phase = quib::MysqlTimeout::Phase;
  using namespace std::chrono_literals;
  // Shared by the command row and the unanswered COMMIT, where it is the cause; both must report
  // the same wait of 10 秒. The empty last member leaves out the address, which the connect row
  // fills with h:3306 and shows in its detail.
  const quib::MysqlTimeout commandTimeout{Phase::command, 10s, {}};
  // Details of client errors are translated, server texts stay as sent. A duration in whole
  // seconds reads as 秒 and other ones as milliseconds: 10s gives 10 秒, 2500ms gives 2500 毫秒. Error
  // 1146 depends on the table: zelk.dbc_spell asks for a DBC import of Spell, while w.npc_text
  // gets the general refusal with the number. A failed check is looked up by constraint name to
  // find field and limits, for the MariaDB and the MySQL wording alike; an unknown name such as
  // custom_chk is shown itself.
  const std::vector<Case> cases = {
      {"killed server", asDriver(quib::MysqlClientException("MySQL socket closed before the current operation completed")),
       "与数据库的连接已断开，操作未完成，请确认数据库服务器正在运行后重试（详情：连接在操作完成前被关闭）"},
      {"refused connection", asDriver(quib::MysqlClientException("Can not connect to 127.0.0.1:9: Connection refused")),
       "无法连接数据库服务器，请确认主机地址和端口正确、数据库服务器已启动后重试（详情：无法连接到 127.0.0.1:9"
       "（连接被拒绝））"},
      {"unknown host", asDriver(quib::MysqlClientException("Can not resolve host nowhere: Name or service not known")),
       "找不到数据库主机，请检查主机地址后重试（详情：无法解析主机名 nowhere）"},
      {"command time-out", asDriver(quib::MysqlTimeoutException(commandTimeout)),
       "数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试（详情：等待数据库应答超过 10 秒）"},
      {"connect time-out", asDriver(quib::MysqlTimeoutException(quib::MysqlTimeout{Phase::connect, 2500ms, "h:3306"})),
       "连接数据库超时，请检查主机地址、端口和网络后重试（详情：连接 h:3306 超过 2500 毫秒仍未连上）"},
      {"login time-out", asDriver(quib::MysqlTimeoutException(quib::MysqlTimeout{Phase::connectionPhase, 10s, {}})),
       "连接数据库超时，请检查主机地址、端口和网络后重试（详情：登录数据库超过 10 秒仍未完成）"},
      {"no free connection", asDriver(quib::MysqlTimeoutException(quib::MysqlTimeout{Phase::poolWait, 10s, {}})),
       "数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试（详情：等待可用的数据库连接超过 10 秒）"},
      // A statement's new connection, once the server was reached: a wait, never a login problem.
      {"new connection not ready", asDriver(quib::MysqlTimeoutException(quib::MysqlTimeout{Phase::newConnection, 10s, {}})),
       "数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试（详情：等待新的数据库连接超过 10 秒）"},
      {"commit unanswered",
       asDriver(quib::MysqlCommitUnknownException("TimeoutException: MySQL command exceeded 10000ms", 0,
                                                  std::make_exception_ptr(quib::MysqlTimeoutException(commandTimeout)))),
       "写入结果未知：提交时数据库没有应答，修改可能已经写入，也可能没有写入，请在数据库恢复后重新加载确认（详情："
       "提交后没有收到数据库的应答：等待数据库应答超过 10 秒）"},
      {"commit unanswered, connection closed",
       asDriver(quib::MysqlCommitUnknownException(
           "MysqlClientException: MySQL socket closed before the current operation completed", 0,
           std::make_exception_ptr(
               quib::MysqlClientException("MySQL socket closed before the current operation completed")))),
       "写入结果未知：提交时数据库没有应答，修改可能已经写入，也可能没有写入，请在数据库恢复后重新加载确认（详情："
       "提交后没有收到数据库的应答：连接在操作完成前被关闭）"},
      {"command denied", asDriver(quib::MysqlServerException(1142, "CREATE command denied to user 'u'@'h' for table 't'")),
       "数据库账号没有执行该操作的权限，请为该账号授予所需权限后重试（详情：CREATE command denied to user 'u'@'h' for "
       "table 't'）"},
      {"database denied", asDriver(quib::MysqlServerException(1044, "Access denied for user 'u'@'h' to database 'd'")),
       "数据库账号无权访问该数据库，请检查账号的权限或连接设置中的数据库名后重试（详情：Access denied for user "
       "'u'@'h' to database 'd'）"},
      {"login denied", asDriver(quib::MysqlServerException(1045, "Access denied for user 'u'@'h' (using password: YES)")),
       "数据库拒绝登录，请检查用户名和密码后重试（详情：Access denied for user 'u'@'h' (using password: YES)）"},
      // MariaDB answers a user it does not have under a stand-in account, one of unix_socket among them.
      {"login denied without a password",
       asDriver(quib::MysqlServerException(1698, "Access denied for user 'nobody'@'127.0.0.1'")),
       "数据库拒绝登录，请检查用户名和密码后重试（详情：Access denied for user 'nobody'@'127.0.0.1'）"},
      {"unknown database", asDriver(quib::MysqlServerException(1049, "Unknown database 'd'")),
       "数据库不存在，请检查连接设置中的数据库名后重试（详情：Unknown database 'd'）"},
      {"TLS not offered", asDriver(quib::MysqlTlsUnavailableException()),
       "数据库服务器不提供 TLS 加密连接：请把配置文件 config.yaml 中的 use_ssl 改为 false 后重新连接，或在数据库服务器上"
       "启用 TLS"},
      {"client table not imported", asDriver(quib::MysqlServerException(1146, "Table 'zelk.dbc_spell' doesn't exist")),
       "缺少客户端数据表 Spell，请先导入 DBC"},
      {"world table missing", asDriver(quib::MysqlServerException(1146, "Table 'w.npc_text' doesn't exist")),
       "数据库拒绝了该操作（错误 1146），请检查后重试（详情：Table 'w.npc_text' doesn't exist）"},
      {"not null", asDriver(quib::MysqlServerException(1048, "Column 'School' cannot be null")),
       "字段 School 不能为空，数据库拒绝保存，请检查后重试"},
      {"check, MariaDB",
       asDriver(quib::MysqlServerException(
           4025, "CONSTRAINT `creature_template_resistance_chk_1` failed for `w`.`creature_template_resistance`")),
       "字段 School 的值必须在 1 到 6 之间，请检查后重试"},
      {"check, MySQL", asDriver(quib::MysqlServerException(3819, "Check constraint 'creature_template_spell_chk_1' is violated.")),
       "字段 Index 的值必须在 0 到 7 之间，请检查后重试"},
      {"check without an upper end",
       asDriver(quib::MysqlServerException(4025, "CONSTRAINT `item_enchantment_template_chk_1` failed for `w`.`t`")),
       "字段 chance 的值不能小于 0，请检查后重试"},
      {"check unknown to the editor", asDriver(quib::MysqlServerException(4025, "CONSTRAINT `custom_chk` failed for `w`.`t`")),
       "数据库的检查约束 custom_chk 拒绝了该值，请检查后重试"},
  };
  for (const Case& c : cases) {
    // Kept in a variable since two checks use it: the exact sentence, and the rule that no class
    // name gets through.
    const std::string text = zelkErrorMessage(c.error);
    EXPECT_EQ(text, c.text) << c.name;
    // Both wrapping levels put "QuibException: " into the text, so a detail taken from the outer
    // what() without stripping would be caught here, whatever the row expects.
    EXPECT_EQ(text.find("Exception"), std::string::npos) << c.name << ": no class name of ours is shown";
  }
  // The same failures outside the driver's wrapping read alike.
  EXPECT_EQ(zelkErrorMessage(quib::MysqlTimeoutException(quib::MysqlTimeout{Phase::command, 5ms, {}})),
            "数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试（详情：等待数据库应答超过 5 毫秒）");
}

// A COMMIT whose answer was lost passes through the connection, the driver's link and the write driver, each
// restating it: the log names each cause once, and keeps every cause that says something else; the user
// reads the cause once, in Chinese.
TEST(ZelkErrorMessage, AnUnknownCommitNamesEachCauseOnce) {
  // The time-out as the connection restates it, with its class name in front. It is passed as text
  // next to the real time-out object, so the same cause is present both in words and as a linked
  // exception.
  const std::string timeout = "TimeoutException: MySQL command exceeded 10000ms";
  // The single line that each layer below has to end up with, however many of them repeat it.
  const std::string once = "MysqlCommitUnknownException: COMMIT outcome unknown: " + timeout;
  // As the layers build it: the connection's failure, the driver's link of its text, the write driver's own.
  const auto timedOut = std::make_exception_ptr(
      quib::MysqlTimeoutException(quib::MysqlTimeout{quib::MysqlTimeout::Phase::command, std::chrono::seconds(10), {}}));
  // The layers are built from the inside out, since each needs the finished exception_ptr of the
  // one below, both to describe it and to link it as its cause.
  const auto connection = std::make_exception_ptr(quib::MysqlCommitUnknownException(timeout, 42, timedOut));
  // Its message is the full description of its own cause, so printing both would repeat the line.
  // describeError has to notice that the link adds nothing and drop it, along with its class name.
  const auto link = std::make_exception_ptr(quib::QuibException(describeError(connection), connection));
  // Its text already begins with the unknown-COMMIT wording, and what() must return it unchanged,
  // without a second prefix.
  const WriteOutcomeUnknownException written(describeError(link), 42, link);
  EXPECT_EQ(describeError(link), once);
  EXPECT_EQ(std::string(written.what()), once);
  // Used by both sentences below: the driver's and the machine's differ in what they say about the
  // write, but the reason must read the same.
  const std::string detail = "（详情：提交后没有收到数据库的应答：等待数据库应答超过 10 秒）";
  EXPECT_EQ(zelkErrorMessage(written),
            "写入结果未知：提交时数据库没有应答，修改可能已经写入，也可能没有写入，请在数据库恢复后重新加载确认" + detail);
  // As the machine that made the write tells it, in its verb: the same type, past the driver.
  const auto toldAs = WriteOutcomeUnknownException::toldAs("保存", std::make_exception_ptr(written));
  const auto told = std::make_exception_ptr(toldAs);
  // The verb passed to toldAs replaces 写入 at the start, giving 保存结果未知. The advice changes as well:
  // instead of asking the user to reload and look, it says that the outcome is being confirmed and
  // will be reported.
  const std::string saying = "保存结果未知：提交时数据库没有应答，正在确认是否已经写入，确认后会另行提示" + detail;
  EXPECT_EQ(zelkErrorMessage(told), saying);
  // The Chinese sentence is the exception's own text, so zelkErrorMessage returns it as it is;
  // treating it as a detail would wrap one full sentence in another.
  EXPECT_EQ(std::string(toldAs.what()), saying);
  // Telling the failure in other words must not lose its meaning: code that asks whether the
  // outcome is unknown gets the same answer as before.
  EXPECT_TRUE(isWriteOutcomeUnknown(told));
  // Type alone can't decide this, since both exceptions have the same one. The error that came
  // from the driver counts as having left a receipt, the retold one does not, even though it was
  // made from the first.
  EXPECT_TRUE(receiptLeft(std::make_exception_ptr(written)));
  EXPECT_FALSE(receiptLeft(told)) << "told by the machine, not left by the driver";

  // Causes that say something else stay, each once.
  const auto wrapped = std::make_exception_ptr(
      quib::QuibException("COMMIT outcome unknown", std::make_exception_ptr(written)));
  // The outer text is shorter than its cause's and says something else, so it stays as a line of
  // its own. Below it the whole chain under the write error still shrinks to one "Caused by" line,
  // because that line already contains the time-out.
  EXPECT_EQ(describeError(wrapped), "QuibException: COMMIT outcome unknown\nCaused by: " + once);
  // Made from a plain message, without a cause. Here what() does add the class name and "COMMIT
  // outcome unknown: ", as the text does not have them yet.
  const quib::MysqlCommitUnknownException rolledBack("Transaction failed: a; rollback also failed: b");
  EXPECT_EQ(std::string(rolledBack.what()),
            "MysqlCommitUnknownException: COMMIT outcome unknown: Transaction failed: a; rollback also failed: b");
  // Adds one more link whose message equals the description of what it wraps. Dropping repeats has
  // to work at any depth of such links, not just for the outermost one.
  const auto twice = std::make_exception_ptr(quib::QuibException(describeError(link), link));
  EXPECT_EQ(describeError(twice), once) << "a link over a link of the same text";
}

// A login the client refused names the setting of config.yaml that lets the
// user in and what it costs, wrapped by the driver or not.
TEST(ZelkErrorMessage, LoginRefusalsNameTheSettingAndItsCost) {
  using Refused = quib::MysqlLoginRefusedException;
  using Reason = Refused::Reason;
  // Common start of the certificate failures. In the expected details "TLS handshake failed: "
  // turns into TLS 握手失败 and the rest stays in English, so the original reason can still be
  // searched for; the CA file row does the same with its "TLS set-up failed: " start.
  const std::string verify = "TLS handshake failed: certificate verify failed: ";
  struct Case {
    const char* name;
    // Held as its exact class, not as a base: a base member would slice off the reason and the
    // value that goes with it, and the copy made for the wrapped check below would lose them too.
    Refused error;
    std::string text;
  };
  // The reason selects the sentence, and the third argument fills it in: the CA path, the host, or
  // the authentication method. Rows about settings or methods have no detail, as the sentence
  // already says it all. The final true in the last row makes the cause uncertain, so the same
  // client_ed25519 text turns from a statement about the account into two possibilities, with the
  // user name and password to be checked first.
  const std::vector<Case> cases = {
      {"untrusted", Refused(Reason::certificateUntrusted, verify + "self-signed certificate in certificate chain"),
       "数据库服务器的证书不受本机信任：请在 config.yaml 的 ssl_ca 中指定签发它的 CA 证书（MySQL 自动生成的在其数据目录的 "
       "ca.pem）；此后本连接只信任该 CA，请确认文件确实来自这台数据库服务器（详情：TLS 握手失败："
       "certificate verify failed: self-signed certificate in certificate chain）"},
      {"other CA", Refused(Reason::certificateNotFromGivenCa, verify + "unable to get local issuer certificate", "/etc/a.pem"),
       "数据库服务器的证书不是 config.yaml 的 ssl_ca 所指定的 CA（/etc/a.pem）签发的：请在 ssl_ca 中指定签发它的 CA 证书"
       "（MySQL 自动生成的在其数据目录的 ca.pem）（详情：TLS 握手失败：certificate verify "
       "failed: unable to get local issuer certificate）"},
      {"other host", Refused(Reason::certificateNamesOtherHost, verify + "IP address mismatch", "127.0.0.1"),
       "数据库服务器的证书没有写明所连接的主机 127.0.0.1（MySQL 自动生成的证书不写任何主机名）：请把连接设置中的主机地址"
       "改为证书写明的名称；或在 config.yaml 中把 ssl_verify_identity 设为 false，代价是只核对证书由 ssl_ca 指定的 CA "
       "签发，不再核对它属于这台主机，持有该 CA 所签其他证书的一方可以冒充数据库服务器（详情：TLS 握手失败："
       "certificate verify failed: IP address mismatch）"},
      {"invalid", Refused(Reason::certificateInvalid, verify + "certificate has expired"),
       "数据库服务器的证书无效（例如已过期或尚未生效），无法安全连接：请在数据库服务器上更换有效的证书后重试（详情："
       "TLS 握手失败：certificate verify failed: certificate has expired）"},
      {"CA file", Refused(Reason::caFileUnreadable, "TLS set-up failed: can not read the CA file /x.pem", "/x.pem"),
       "无法读取 config.yaml 的 ssl_ca 指定的 CA 证书文件 /x.pem：请确认路径正确，且文件是 PEM 格式的证书（如 MySQL "
       "数据目录中的 ca.pem）（详情：TLS 设置失败：can not read the CA file /x.pem）"},
      {"no name check without CA", Refused(Reason::identityCheckNeedsCa, "TLS without the host name check requires sslCa"),
       "config.yaml 中 ssl_verify_identity 为 false 时必须同时在 ssl_ca 中指定签发服务器证书的 CA 证书（MySQL "
       "自动生成的在其数据目录的 ca.pem）：否则本机信任的任何 CA 为任何主机签发的证书都能冒充数据库服务器；"
       "或把 ssl_verify_identity 改回 true"},
      {"key retrieval",
       Refused(Reason::keyRetrievalNotAllowed,
               "caching_sha2_password without TLS requires a pinned serverPublicKey or allowPublicKeyRetrieval: true",
               "caching_sha2_password"),
       "数据库账号使用 caching_sha2_password 认证，连接不在本机的服务器时密码必须经加密连接发送：请在 config.yaml 中把 "
       "use_ssl 设为 true（服务器的证书由其自动生成的 CA 签发时，再在 ssl_ca 中指定该 CA 证书，即其数据目录的 ca.pem）；"
       "或把 allow_public_key_retrieval 设为 true，代价是向服务器索取的 RSA 公钥无法验证，网络上的中间人可以换上自己的"
       "公钥，从而得到密码"},
      {"key retrieval of sha256_password",
       Refused(Reason::keyRetrievalNotAllowed,
               "sha256_password without TLS requires a pinned serverPublicKey or allowPublicKeyRetrieval: true",
               "sha256_password"),
       "数据库账号使用 sha256_password 认证，连接不在本机的服务器时密码必须经加密连接发送：请在 config.yaml 中把 "
       "use_ssl 设为 true（服务器的证书由其自动生成的 CA 签发时，再在 ssl_ca 中指定该 CA 证书，即其数据目录的 ca.pem）；"
       "或把 allow_public_key_retrieval 设为 true，代价是向服务器索取的 RSA 公钥无法验证，网络上的中间人可以换上自己的"
       "公钥，从而得到密码"},
      {"clear password",
       Refused(Reason::authPluginUnsupported, "Unsupported auth plugin: mysql_clear_password", "mysql_clear_password"),
       "数据库要求以明文发送密码（mysql_clear_password），本程序不会这样发送密码：请在数据库服务器上为该账号改用 "
       "caching_sha2_password 或 mysql_native_password 认证"},
      {"other method", Refused(Reason::authPluginUnsupported, "Unsupported auth plugin: client_ed25519", "client_ed25519"),
       "数据库账号使用本程序不支持的认证方式 client_ed25519：请在数据库服务器上为该账号改用 caching_sha2_password 或 "
       "mysql_native_password 认证"},
      // The greeting's method is the server's default: the account may well use another.
      {"server's default method",
       Refused(Reason::serverMethodUnsupported, "Unsupported auth plugin: client_ed25519", "client_ed25519"),
       "数据库服务器默认的认证方式 client_ed25519 本程序不支持：请在数据库服务器上把默认认证方式改为 "
       "caching_sha2_password 或 mysql_native_password"},
      // What MariaDB answers a user it does not have, too.
      {"method or unknown account",
       Refused(Reason::authPluginUnsupported, "Unsupported auth plugin: client_ed25519", "client_ed25519", true),
       "数据库拒绝了登录：可能是用户名或密码有误，也可能是该账号使用本程序不支持的认证方式 client_ed25519。请先检查"
       "用户名和密码；确认无误时，请在数据库服务器上为该账号改用 caching_sha2_password 或 mysql_native_password 认证"},
  };
  for (const Case& c : cases) {
    // The bare refusal comes first, so a failure here points to the sentence itself and a failure
    // of the wrapped check alone points to the search through the causes.
    EXPECT_EQ(zelkErrorMessage(c.error), c.text) << c.name;
    EXPECT_EQ(zelkErrorMessage(c.error).find("Exception"), std::string::npos) << c.name;
    // As the pool's connect raises it, under the driver's links.
    const auto cause = std::make_exception_ptr(c.error);
    // Two driver levels built by hand, the same shape as asDriver makes. The outermost type says
    // nothing about a login, so the refusal has to be found by following the causes, and the
    // sentence must not change on the way.
    const quib::QuibException statement(c.error.what(), cause);
    const quib::QuibException wrapped(statement.what(), std::make_exception_ptr(statement));
    EXPECT_EQ(zelkErrorMessage(wrapped), c.text) << c.name;
  }
}

// Pins the English texts that the exceptions carry themselves, as opposed to the Chinese sentences
// the user sees for the same types in the first table. Changing one of them leaves the user's
// sentence alone but alters what code reading message() or what() gets.
TEST(ZelkException, FixedTexts) {
  // what() returns a C string, so EXPECT_STREQ is needed to compare characters; EXPECT_EQ would
  // compare two pointers.
  EXPECT_STREQ(DatabaseNotConnectedException().what(), "database not connected; call Database.instance.connect() first");
  // Without a table the text stays general; forTable puts the table's name in front, as the next
  // check shows.
  EXPECT_EQ(RecordNotFoundException().message(), "record not found");
  EXPECT_EQ(RecordNotFoundException::forTable("creature_template").message(), "creature_template record not found");
  EXPECT_EQ(DuplicateKeyException::forTable("creature_template").message(), "duplicate key in creature_template");
  EXPECT_EQ(InvalidPrimaryKeyException().message(), "primary key must be assigned before store");
  EXPECT_EQ(BusyException().message(), "operation already in progress");
  EXPECT_EQ(LinkNotLoadedException().message(), "link record not loaded");
  // Both names go into the text, joined by a dot, so "creature_template" and "entry" become
  // creature_template.entry. None of this reaches the user, who just reads that the record IDs are
  // used up.
  EXPECT_EQ(IdExhaustedException::forColumn("creature_template", "entry").message(),
            "primary key exhausted: creature_template.entry");
}

}  // namespace
}  // namespace zelk
