/*
 * Loads the connection settings into the input fields, then validates them and runs the bootstrap
 * on a background thread. prepare and start each advance runCounter_ and keep their number; when
 * their continuation arrives on the UI thread with an outdated number, it finishes its promise and
 * leaves the state alone. A failure of the current run is reported twice, as error text for the
 * page and as an exception in the returned future. Both methods do nothing while a workflow is
 * active.
 */
#include "view_model/core/bootstrap_workflow_view_model.hpp"

#include <QPromise>
#include <QRegularExpression>

#include "infrastructure/errors/zelk_exception.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/app_info/app_info.hpp"
#include "view_model/core/core_errors.hpp"

namespace zelk {

// Splits off the sign first, so that "+3306" and "0x0CEA" both give 3306. Blanks around the text
// are ignored, and empty text gives nothing.
std::optional<int> parseMysqlPort(const QString& text) {
  const QString trimmed = text.trimmed();
  bool ok = false;
  qlonglong value = 0;
  const bool negative = trimmed.startsWith(u'-');
  const QString unsignedPart = (negative || trimmed.startsWith(u'+')) ? trimmed.mid(1) : trimmed;
  if (unsignedPart.startsWith(QStringLiteral("0x")) || unsignedPart.startsWith(QStringLiteral("0X"))) {
    value = unsignedPart.mid(2).toLongLong(&ok, 16);
    // A bare "0x" has no digits and is not a number.
    if (unsignedPart.size() <= 2) ok = false;
  } else {
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
    // Digits are checked by pattern because toLongLong alone would accept more, such as a second
    // sign: "+-5" is refused here. A number too long for 64 bits passes the pattern, but the
    // conversion then clears ok.
    ok = kDigits.match(unsignedPart).hasMatch();
    if (ok) value = unsignedPart.toLongLong(&ok, 10);
  }
  if (!ok) return std::nullopt;
  if (negative) value = -value;
  // Compared while still 64 bits wide, so 65536 or -3306 is turned away before the cast to int.
  if (value < 1 || value > 65535) return std::nullopt;
  return static_cast<int>(value);
}

BootstrapWorkflowViewModel::BootstrapWorkflowViewModel()
    : BootstrapWorkflowViewModel(ServiceLocator::instance().create<BootstrapApplicationUseCase>(),
                                 ServiceLocator::instance().getShared<ConfigUtil>()) {}

BootstrapWorkflowViewModel::BootstrapWorkflowViewModel(std::shared_ptr<BootstrapApplicationUseCase> useCase,
                                                       std::shared_ptr<ConfigUtil> config)
    : useCase_(std::move(useCase)), config_(std::move(config)) {}

BootstrapWorkflowViewModel::~BootstrapWorkflowViewModel() { dispose(); }

// The slot is the member pointer itself, so the first call creates the controller and stores it,
// and later calls return the same one. The accessors below can thus be called in any order, before
// or after prepare.
StringFieldController& BootstrapWorkflowViewModel::controller(StringFieldController*& slot) {
  if (!slot) slot = &makeController<StringFieldController>();
  return *slot;
}
StringFieldController& BootstrapWorkflowViewModel::hostController() { return controller(host_); }
StringFieldController& BootstrapWorkflowViewModel::portController() { return controller(port_); }
StringFieldController& BootstrapWorkflowViewModel::databaseController() { return controller(database_); }
StringFieldController& BootstrapWorkflowViewModel::usernameController() { return controller(username_); }
StringFieldController& BootstrapWorkflowViewModel::passwordController() { return controller(password_); }

// The qualification is needed: inside the class the plain name would find this member and not the
// free function that takes a status.
bool BootstrapWorkflowViewModel::isActive() const { return zelk::isActive(status.value()); }

QFuture<void> BootstrapWorkflowViewModel::prepare() {
  if (isActive()) return readyFuture();
  const int run = ++runCounter_;
  status = WorkflowStatus::preparing;
  error = std::nullopt;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto future = promise->future();
  config_->load().then(QCoreApplication::instance(), guardedBy(this, [this, run, promise](QFuture<ConfigMap> loaded) {
                         // The promise is still finished, so a caller waiting on an overtaken run
                         // is released.
                         if (run != runCounter_) {
                           promise->finish();
                           return;
                         }
                         try {
                           // Rethrows a failed load, which brings it to the catch below before any
                           // field has been filled.
                           const ConfigMap config = loaded.result();
                           // Host and port have defaults for a missing entry; the other three
                           // fields go without one.
                           hostController().init(config.text("host", QStringLiteral("127.0.0.1")));
                           portController().init(config.text("port", QStringLiteral("3306")));
                           databaseController().init(config.text("database"));
                           usernameController().init(config.text("username"));
                           passwordController().init(config.text("password"));
                           appVersion = currentAppInfo().text();
                           notice = config_->takeNotice();
                           // Set after the fields, so an observer of the status finds them filled
                           // when it turns idle.
                           status = WorkflowStatus::idle;
                         } catch (...) {
                           const auto failure = std::current_exception();
                           error = QStringLiteral("加载连接配置失败: ") + userErrorText(failure);
                           status = WorkflowStatus::failed;
                           promise->setException(failure);
                         }
                         promise->finish();
                       }));
  return future;
}

QFuture<void> BootstrapWorkflowViewModel::start() {
  if (isActive()) return readyFuture();
  // The port is the one field parsed here, and it is checked before the counter and the running
  // state change. A bad one ends in failed, which is not active, so the user can correct it and
  // start again.
  const std::optional<int> port = parseMysqlPort(portController().collect());
  if (!port) {
    const ValidationException invalid("invalid port: enter an integer between 1 and 65535");
    const auto failure = std::make_exception_ptr(invalid);
    error = userErrorText(failure);
    status = WorkflowStatus::failed;
    return failedFuture<void>(failure);
  }
  const int run = ++runCounter_;
  status = WorkflowStatus::running;
  progress = std::nullopt;
  message = QStringLiteral("正在连接数据库...");
  detail = QString();
  error = std::nullopt;
  // The previous result is dropped at the start, so after a failed run no older success is left
  // standing.
  result = std::nullopt;

  BootstrapApplicationInput input;
  // The fields are read here on the UI thread and copied into the input, so the background task
  // does not touch the controllers, and typing during the run has no effect on it.
  input.host = hostController().collect().toStdString();
  input.port = *port;
  input.database = databaseController().collect().toStdString();
  input.username = usernameController().collect().toStdString();
  input.password = passwordController().collect().toStdString();

  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto future = promise->future();
  // The task holds its own reference to the use case, which therefore stays alive if the page is
  // closed before the work ends.
  auto useCase = useCase_;
  runInBackground([useCase, input] {
    return useCase->execute(input);
  }).then(QCoreApplication::instance(), guardedBy(this, [this, run, promise](QFuture<BootstrapApplicationResult> done) {
            if (run != runCounter_) {
              promise->finish();
              return;
            }
            try {
              // The result is stored before the status turns succeeded, so whoever reacts to the
              // status can already read it.
              result = done.result();
              message = QString();
              status = WorkflowStatus::succeeded;
            } catch (...) {
              const auto failure = std::current_exception();
              message = QString();
              error = userErrorText(failure);
              status = WorkflowStatus::failed;
              promise->setException(failure);
            }
            promise->finish();
          }));
  return future;
}

void BootstrapWorkflowViewModel::dispose() {
  // The destructor calls this again after an explicit dispose; the flag keeps the controllers from
  // being disposed twice.
  if (disposed_) return;
  disposed_ = true;
  // Makes the number of a pending run outdated, so its continuation no longer reaches for the
  // controllers disposed below.
  ++runCounter_;
  disposeControllers();
}

}  // namespace zelk
