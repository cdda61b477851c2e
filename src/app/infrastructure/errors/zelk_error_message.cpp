/*
 * Chooses the Chinese sentence a user reads for a failure. zelkErrorMessage() tries its sources in
 * a fixed order: a write still being looked for, missing TLS, a refused login, an unanswered
 * commit, then for driver errors the server's answer, a wrapped application error and the broken
 * link, and for other errors the link and the application's own classes. The first answer wins,
 * and a failure nobody recognises gets a general sentence, usually with its raw text as detail.
 * The smaller public functions word the later news about a write whose outcome was in doubt.
 */
#include "infrastructure/errors/zelk_error_message.hpp"

#include <yaml-cpp/exceptions.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "database/write_receipt.hpp"
#include "infrastructure/database/check_constraint.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/link_failure_detail.hpp"
#include "infrastructure/errors/required_value_exception.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/value_range_exception.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/login_refused_exception.hpp"
#include "quib_mysql/client/tls_unavailable_exception.hpp"
#include "repository/missing_client_table_text.hpp"
#include "repository/missing_client_tables.hpp"

namespace zelk {
namespace {

// Compares the dynamic type, so a subclass does not match: a TakenKeyException is not exactly a
// DuplicateKeyException, though isA() accepts it as one.
template <class T>
bool isExactly(const std::exception& e) {
  return typeid(e) == typeid(T);
}

template <class T>
bool isA(const std::exception& e) {
  return dynamic_cast<const T*>(&e) != nullptr;
}

// Tells texts meant for the log from those already written in Chinese, whose UTF-8 bytes are all
// 0x80 or above. Without the cast such bytes would be negative where char is signed, and would
// pass as ASCII.
bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text of ours without the class name it starts with ("FormatException: …").
std::string ownDetail(std::string_view text) {
  // Class names can be stacked, so they are taken off one at a time: "StateException:
  // FormatException: bad value" ends as "bad value". A prefix with a space in it, as in "Got an
  // Exception: x", is part of a sentence and stays.
  for (;;) {
    const auto colon = text.find(": ");
    if (colon == std::string_view::npos || !text.substr(0, colon).ends_with("Exception")) break;
    const std::string_view name = text.substr(0, colon);
    if (name.find(' ') != std::string_view::npos) break;
    text.remove_prefix(colon + 2);
  }
  return std::string(text);
}

// What the client or the server said, after the Chinese sentence.
std::string withDetail(std::string sentence, std::string_view detail) {
  if (detail.empty()) return sentence;
  return sentence + "（详情：" + std::string(detail) + "）";
}

const char* updateText(UpdateErrorKind kind) {
  switch (kind) {
    case UpdateErrorKind::network:
      return "无法连接更新服务器，请检查网络后重试";
    case UpdateErrorKind::invalidManifest:
      return "更新信息无效，请稍后重试";
    case UpdateErrorKind::verification:
      return "更新文件校验失败，请重试";
    case UpdateErrorKind::fileSystem:
      return "更新文件写入失败，请检查磁盘空间后重试";
    case UpdateErrorKind::canceled:
      return "更新已取消";
  }
  return "更新失败";
}

// The application's own kinds and their fixed texts.
struct FamilyKind {
  // Both tests are kept as function pointers so that one table serves the exact lookup in
  // familyText() and the base class lookup in subclassText().
  bool (*exactly)(const std::exception&);
  bool (*derived)(const std::exception&);
  const char* text;
};

template <class T>
constexpr FamilyKind familyKind(const char* text) {
  return {&isExactly<T>, &isA<T>, text};
}

// subclassText() takes the first entry an error derives from, so a kind that derives from another
// kind listed here has to stand before it.
constexpr FamilyKind kFamily[] = {
    familyKind<DatabaseNotConnectedException>("数据库未连接，请先连接数据库"),
    familyKind<ValidationException>("输入不合法，请检查后重试"),
    familyKind<IdExhaustedException>("记录 ID 已用尽，无法继续新增"),
    familyKind<LinkNotLoadedException>("关联记录尚未加载"),
    familyKind<BusyException>("操作正在执行，请稍候"),
    familyKind<InvalidPrimaryKeyException>("主键必须在新建时显式分配"),
    familyKind<DuplicateKeyException>("相同主键的记录已存在"),
    familyKind<RecordNotFoundException>("记录不存在，可能已被其他操作修改或删除"),
    familyKind<StateError>("内部状态异常，请重试"),
};

// The fixed text of the family, matched by exact class.
std::optional<std::string> familyText(const std::exception& e) {
  // Kept out of the table because its text depends on kind(). The exact type test just before
  // makes the static_cast valid.
  if (isExactly<UpdateException>(e)) return updateText(static_cast<const UpdateException&>(e).kind());
  for (const FamilyKind& kind : kFamily) {
    if (kind.exactly(e)) return kind.text;
  }
  return std::nullopt;
}

// The text of a subclass of the family: its own where it wrote a Chinese
// one, else that of the kind it derives from.
std::optional<std::string> subclassText(const std::exception& e) {
  // Errors outside the two roots are left to the later tests in classifiedText(); without this,
  // any error with a Chinese what() would be answered here.
  if (!isA<ZelkException>(e) && !isA<StateError>(e)) return std::nullopt;
  if (const auto* refused = dynamic_cast<const RefusedInputException*>(&e)) return refused->userText();
  // RefusedColumnValue is not an exception class but a second base beside one, so this casts
  // across the object, which its virtual destructor makes possible. It has to come before the
  // table, or a TakenColumnValueException would get the general duplicate key text instead of its
  // own sentence.
  if (const auto* refused = dynamic_cast<const RefusedColumnValue*>(&e)) return refused->userText();
  if (const auto* waited = dynamic_cast<const ConnectWaitedException*>(&e)) {
    return withDetail("连接没有完成：" + waited->waitedOn() +
                          "时数据库超过时限没有应答，可能有其他会话锁住了这张表（如 LOCK TABLES）。请等锁释放后重新连接",
                      waited->detail());
  }
  // A subclass that wrote its message in Chinese is shown as it is; an ASCII message counts as log
  // text and gives way to the sentence of its kind.
  if (!isAscii(e.what())) return std::string(e.what());
  if (const auto* update = dynamic_cast<const UpdateException*>(&e)) return updateText(update->kind());
  for (const FamilyKind& kind : kFamily) {
    if (kind.derived(e)) return kind.text;
  }
  return std::nullopt;
}

// Runs from the specific to the general. ValueOutOfRangeException and RequiredValueException are
// also ZelkExceptions, and UnreadableValueException is also a FormatException, so testing them
// later would lose the column's name. RefusedArgumentError and PathFailureException likewise come
// before the broad argument and file tests. Gives nullopt for an error of no known kind, which
// leaves the wording to the caller.
std::optional<std::string> classifiedText(const std::exception& e) {
  if (auto text = familyText(e)) return text;
  if (const auto* range = dynamic_cast<const ValueOutOfRangeException*>(&e)) {
    // For a column "level" with the range 0 to 255 this reads "字段 level 的值必须在 0 到 255 之间，请检查后重试".
    return "字段 " + range->column() + " 的值" + valueRangeRule(range->min(), range->max()) + "，请检查后重试";
  }
  if (const auto* required = dynamic_cast<const RequiredValueException*>(&e)) {
    return "字段 " + required->column() + " 不能为空，请检查后重试";
  }
  if (const auto* unreadable = dynamic_cast<const UnreadableValueException*>(&e)) {
    return "字段 " + unreadable->column() + " 的值格式不正确，请检查后重试";
  }
  if (auto text = subclassText(e)) return text;
  if (const auto* argument = dynamic_cast<const RefusedArgumentError*>(&e)) return argument->userText();
  if (const auto* path = dynamic_cast<const PathFailureException*>(&e)) return path->userText();
  if (isA<std::invalid_argument>(e) || isA<std::out_of_range>(e) || isA<std::length_error>(e) ||
      isA<std::domain_error>(e)) {
    return "输入或参数不合法，请检查后重试";
  }
  if (isA<FormatException>(e) || isA<YAML::ParserException>(e) || isA<YAML::BadConversion>(e)) {
    return "输入格式不正确，请检查后重试";
  }
  if (isA<FileSystemException>(e) || isA<std::filesystem::filesystem_error>(e)) {
    return "文件系统错误，请检查路径后重试";
  }
  return std::nullopt;
}

// A value the server refused under the editor's strict mode, with its column.
std::string refusedText(const MysqlErrorUtil::RefusedValue& refused) {
  // A constraint with a known range wins over the code, and the user reads the same sentence as
  // when the range is checked before the write.
  if (refused.constraint) {
    return "字段 " + refused.column + " 的值" + valueRangeRule(refused.constraint->min, refused.constraint->max) +
           "，请检查后重试";
  }
  // The trailing space belongs to the column's name, so that without a column the sentence starts
  // "字段不能为空" with no gap.
  const std::string field = refused.column.empty() ? "字段" : "字段 " + refused.column + " ";
  switch (refused.code) {
    case 1048:
      return field + "不能为空，数据库拒绝保存，请检查后重试";
    case 1264:
      return field + "的值超出范围，数据库拒绝保存，请检查后重试";
    case 1406:
      return field + "的值过长，数据库拒绝保存，请检查后重试";
    case 3819:
    case 4025:
      return refused.constraintName.empty()
                 ? std::string("数据库的检查约束拒绝了该值，请检查后重试")
                 : "数据库的检查约束 " + refused.constraintName + " 拒绝了该值，请检查后重试";
    default:
      // Also takes any code not listed above, so a new kind of refusal reads as a type mismatch
      // until it gets a case.
      return field + "的值与列的类型不符，数据库拒绝保存，请检查后重试";
  }
}

// Each branch appends the server's own words as detail; the default names the code as well, since
// its sentence says nothing about the cause.
std::string serverText(const MysqlErrorUtil::ServerError& server) {
  switch (server.code) {
    case 1142:
      return withDetail("数据库账号没有执行该操作的权限，请为该账号授予所需权限后重试", server.text);
    case 1044:
      return withDetail("数据库账号无权访问该数据库，请检查账号的权限或连接设置中的数据库名后重试", server.text);
    case 1045:
    case 1698:  // the account's method took no password (MariaDB's stand-in for an unknown user may be such a one)
      return withDetail("数据库拒绝登录，请检查用户名和密码后重试", server.text);
    case 1062:
      return withDetail("已存在键值相同的记录，请修改后重试", server.text);
    case 1049:
      return withDetail("数据库不存在，请检查连接设置中的数据库名后重试", server.text);
    default:
      return withDetail("数据库拒绝了该操作（错误 " + std::to_string(server.code) + "），请检查后重试", server.text);
  }
}

// The sentence of a failure of the connection, with its cause in Chinese as detail.
std::string linkText(const MysqlErrorUtil::LinkFailure& failure, const std::string& detail) {
  using Kind = MysqlErrorUtil::LinkFailureKind;
  switch (failure.kind) {
    case Kind::commitUnknown:
      return withDetail(
          "写入结果未知：提交时数据库没有应答，修改可能已经写入，也可能没有写入，请在数据库恢复后重新加载确认",
          detail);
    case Kind::connectTimedOut:
      return withDetail("连接数据库超时，请检查主机地址、端口和网络后重试", detail);
    case Kind::timedOut:
      return withDetail("数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试", detail);
    case Kind::refused:
      return withDetail("无法连接数据库服务器，请确认主机地址和端口正确、数据库服务器已启动后重试", detail);
    case Kind::unknownHost:
      return withDetail("找不到数据库主机，请检查主机地址后重试", detail);
    case Kind::tls:
      return withDetail("与数据库建立加密连接失败，请检查服务器的 SSL 设置后重试", detail);
    case Kind::lost:
      // Leaves the switch for the final return, which also serves a kind that has no case here.
      break;
  }
  return withDetail("与数据库的连接已断开，操作未完成，请确认数据库服务器正在运行后重试", detail);
}

// TLS asked of a server that does not offer it, under any number of driver links.
bool tlsUnavailable(const std::exception& e) {
  // A false answer lets findInErrorChain() go on to the next cause, so the result is true as soon
  // as one link is of this class.
  return findInErrorChain(e, [](const std::exception& x) { return isA<quib::MysqlTlsUnavailableException>(x); });
}

// What to change in config.yaml to be let in, and what that costs.
std::string loginRefusalText(const quib::MysqlLoginRefusedException& refused) {
  using Reason = quib::MysqlLoginRefusedException::Reason;
  // subject() changes its meaning with the reason: a CA, a host name, a file path or an
  // authentication method. Each sentence has to use it as its own reason does.
  switch (refused.reason()) {
    case Reason::certificateUntrusted:
      return "数据库服务器的证书不受本机信任：请在 config.yaml 的 ssl_ca 中指定签发它的 CA 证书（MySQL 自动生成的在其数据目录的 "
             "ca.pem）；此后本连接只信任该 CA，请确认文件确实来自这台数据库服务器";
    case Reason::certificateNotFromGivenCa:
      return "数据库服务器的证书不是 config.yaml 的 ssl_ca 所指定的 CA（" + refused.subject() +
             "）签发的：请在 ssl_ca 中指定签发它的 CA 证书（MySQL 自动生成的在其数据目录的 ca.pem）";
    case Reason::certificateNamesOtherHost:
      return "数据库服务器的证书没有写明所连接的主机 " + refused.subject() +
             "（MySQL 自动生成的证书不写任何主机名）：请把连接设置中的主机地址改为证书写明的名称；或在 config.yaml 中把 "
             "ssl_verify_identity 设为 false，代价是只核对证书由 ssl_ca 指定的 CA 签发，不再核对它属于这台主机，持有该 CA "
             "所签其他证书的一方可以冒充数据库服务器";
    case Reason::certificateInvalid:
      return "数据库服务器的证书无效（例如已过期或尚未生效），无法安全连接：请在数据库服务器上更换有效的证书后重试";
    case Reason::caFileUnreadable:
      return "无法读取 config.yaml 的 ssl_ca 指定的 CA 证书文件 " + refused.subject() +
             "：请确认路径正确，且文件是 PEM 格式的证书（如 MySQL 数据目录中的 ca.pem）";
    case Reason::identityCheckNeedsCa:
      return "config.yaml 中 ssl_verify_identity 为 false 时必须同时在 ssl_ca 中指定签发服务器证书的 CA 证书（MySQL "
             "自动生成的在其数据目录的 ca.pem）：否则本机信任的任何 CA 为任何主机签发的证书都能冒充数据库服务器；"
             "或把 ssl_verify_identity 改回 true";
    case Reason::keyRetrievalNotAllowed:
      return "数据库账号使用 " + refused.subject() +
             " 认证，连接不在本机的服务器时密码必须经加密连接发送：请在 config.yaml "
             "中把 use_ssl 设为 true（服务器的证书由其自动生成的 CA 签发时，再在 ssl_ca 中指定该 CA 证书，即其数据目录的 "
             "ca.pem）；或把 allow_public_key_retrieval 设为 true，代价是向服务器索取的 RSA 公钥无法验证，网络上的中间人可以"
             "换上自己的公钥，从而得到密码";
    case Reason::serverMethodUnsupported:
      return "数据库服务器默认的认证方式 " + refused.subject() +
             " 本程序不支持：请在数据库服务器上把默认认证方式改为 caching_sha2_password 或 mysql_native_password";
    case Reason::authPluginUnsupported:
      // The server answers a user it does not have as it would an account of that method.
      if (refused.accountMayNotExist()) {
        // Comes before the test for mysql_clear_password: while the account may not exist, its
        // method is no certain cause, so the user is first sent to check the name and password.
        return "数据库拒绝了登录：可能是用户名或密码有误，也可能是该账号使用本程序不支持的认证方式 " + refused.subject() +
               "。请先检查用户名和密码；确认无误时，请在数据库服务器上为该账号改用 caching_sha2_password 或 "
               "mysql_native_password 认证";
      }
      if (refused.subject() == "mysql_clear_password") {
        return "数据库要求以明文发送密码（mysql_clear_password），本程序不会这样发送密码：请在数据库服务器上为该账号改用 "
               "caching_sha2_password 或 mysql_native_password 认证";
      }
      return "数据库账号使用本程序不支持的认证方式 " + refused.subject() +
             "：请在数据库服务器上为该账号改用 caching_sha2_password 或 mysql_native_password 认证";
  }
  return "数据库拒绝了登录，请检查连接设置后重试";
}

// A login the client refused, under any number of driver links: what to
// change, with the client's text for the detail.
std::optional<std::string> loginRefusedText(const std::exception& e) {
  return findInErrorChain(e, [](const std::exception& x) -> std::optional<std::string> {
    if (const auto* refused = dynamic_cast<const quib::MysqlLoginRefusedException*>(&x)) {
      // The detail is the Chinese form of the client's text; where that text is unknown it is
      // empty, and withDetail() returns the sentence alone.
      return withDetail(loginRefusalText(*refused), clientTextDetail(refused->message()));
    }
    return std::nullopt;
  });
}

// The error a driver failure wraps: the application error a transaction
// block threw, found under any number of driver links.
std::optional<std::string> wrappedApplicationText(const quib::QuibException& wrapper) {
  // Starts at the cause because the wrapper itself is a driver error. Only the application's own
  // classes answer; for others the result is nullopt and zelkErrorMessage() goes on to the broken
  // link.
  return findInErrorChain(wrapper.cause(), [](const std::exception& inner) -> std::optional<std::string> {
    if (isA<ZelkException>(inner) || isA<StateError>(inner) || isA<FormatException>(inner) ||
        isA<FileSystemException>(inner)) {
      // An application error without a sentence of its own still ends the search, with its what()
      // shown as it stands.
      return classifiedText(inner).value_or(inner.what());
    }
    return std::nullopt;
  });
}

}  // namespace

// Written to follow "的值" in a sentence; both ends are allowed values. 1 and 60 give "必须在 1 到 60
// 之间", and 1 without a maximum gives "不能小于 1".
std::string valueRangeRule(std::int64_t min, const std::optional<std::int64_t>& max) {
  if (max) return "必须在 " + std::to_string(min) + " 到 " + std::to_string(*max) + " 之间";
  return "不能小于 " + std::to_string(min);
}

bool isWriteOutcomeUnknown(const std::exception_ptr& failure) { return MysqlErrorUtil::isCommitUnknown(failure); }

// The verb opens the sentence: "保存" gives "保存结果未知：…". The text promises a later message, so it
// fits only while the outcome is still being looked for.
std::string writeOutcomeUnknownText(std::string_view verb, const std::exception_ptr& failure) {
  return withDetail(std::string(verb) + "结果未知：提交时数据库没有应答，正在确认是否已经写入，确认后会另行提示",
                    linkFailureDetail(failure));
}

// "保存" with the number 42 gives "已保存（编号 42）"; without a number the bracket is left out.
std::string writeLandedText(std::string_view verb, const std::optional<std::string>& number) {
  std::string text = "已" + std::string(verb);
  if (number) text += "（编号 " + *number + "）";
  return text;
}

std::string writeNotLandedText(std::string_view verb) {
  // The verb is compared as text, so a caller must pass exactly "删除" to get the sentence that says
  // the record is still there.
  if (verb == "删除") return "删除没有执行，记录仍在，可以重试";
  return std::string(verb) + "没有写入，可以重试";
}

std::string listNotRefreshedText(std::string_view verb) {
  return "已" + std::string(verb) + "，列表暂未刷新：数据库暂时没有应答，恢复后会自动刷新";
}

std::string writeUndecidedText(std::string_view verb) {
  // The record to look for differs by verb: gone after a delete, a second one after a copy,
  // written for any other verb.
  const std::string done = verb == "删除" ? "已经删除" : verb == "复制" ? "已经复制" : "已经写入";
  return std::string(verb) + "的结果无法确定：数据库一直没有给出答复。请在数据库中核对这条记录是否" + done +
         "，再决定是否重试；之后的操作会照常写入";
}

std::string zelkErrorMessage(const std::exception& e) {
  // As the machine that made the write tells it: being looked for.
  if (const auto* told = dynamic_cast<const WriteOutcomeUnknownException*>(&e); told && !told->verb().empty()) {
    // The message is returned whole, with no detail added. With an empty verb the error goes on
    // through the tests below.
    return e.what();
  }
  if (tlsUnavailable(e)) {
    return "数据库服务器不提供 TLS 加密连接：请把配置文件 config.yaml 中的 use_ssl 改为 false 后重新连接，"
           "或在数据库服务器上启用 TLS";
  }
  if (auto refused = loginRefusedText(e)) return *refused;
  // Asked before any server or application error: a cause found deeper in the chain could answer
  // one of those, and its sentence would hide that the change may already be written.
  if (const auto link = MysqlErrorUtil::linkFailure(e); link && link->kind == MysqlErrorUtil::LinkFailureKind::commitUnknown) {
    return linkText(*link, linkFailureDetail(e));
  }
  if (const auto* wrapper = dynamic_cast<const quib::QuibException*>(&e)) {
    // Goes before the general server error, because serverText() has no case for codes such as
    // 1048 and would show only the number instead of the column.
    if (const auto refused = MysqlErrorUtil::refusedValue(e)) return refusedText(*refused);
    // A client table not imported yet: what to do, not the server's words.
    if (const auto table = missingClientTableOf(e)) return missingClientTableText(*table);
    if (const auto server = MysqlErrorUtil::serverError(e)) return serverText(*server);
    // A transaction block's own failure arrives wrapped by the driver.
    if (auto text = wrappedApplicationText(*wrapper)) return *text;
    // Comes after the wrapped application error, so that a failure thrown inside a transaction is
    // not reported as a connection problem.
    if (const auto link = MysqlErrorUtil::linkFailure(e)) return linkText(*link, linkFailureDetail(e));
    return withDetail("数据库操作失败，请检查后重试", ownDetail(wrapper->message()));
  }
  // Only errors that are not driver wrappers get here, and a connection failure among them is
  // worded before its class is looked at.
  if (const auto link = MysqlErrorUtil::linkFailure(e)) return linkText(*link, linkFailureDetail(e));
  if (auto text = classifiedText(e)) return *text;
  // A text with Chinese in it is taken as written for the user and shown alone. An ASCII one
  // becomes the detail: "IoException: disk" gives "操作失败，请重试（详情：disk）".
  if (!isAscii(e.what())) return e.what();
  return withDetail("操作失败，请重试", ownDetail(e.what()));
}

std::string zelkErrorMessage(const std::exception_ptr& error) {
  // Rethrowing a null exception_ptr is undefined, so null is answered first, with the same
  // sentence as a thrown object that is not a std::exception.
  if (!error) return "发生未知错误，请重试";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return zelkErrorMessage(e);
  } catch (...) {
    return "发生未知错误，请重试";
  }
}

}  // namespace zelk
