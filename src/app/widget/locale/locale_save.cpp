#include "widget/locale/locale_save.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent/QtConcurrent>

#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/kit_support.hpp"

namespace zelk {
namespace {

// The write's own failure and the entry it carries, if any.
struct Recorded {
  std::exception_ptr failure;
  std::function<void()> post;
};

Recorded recordedOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const RecordedUnknownWrite& recorded) {
    return {recorded.cause(), recorded.post()};
  } catch (...) {
  }
  return {error, nullptr};
}

}  // namespace

RecordedUnknownWrite::RecordedUnknownWrite(const std::exception_ptr& failure, std::function<void()> post)
    : QuibException(describeError(failure), failure), post_(std::move(post)) {}

void recordLocaleWrite(const std::string& module, const std::string& name, const std::function<void()>& write) {
  const auto post = [module, name] {
    try {
      ActivityLogPoster(ServiceLocator::instance().getShared<EventBus>(), module).post(ActivityActionType::update, name);
    } catch (...) {
      // The write has happened; only its entry is missing.
      const auto failure = std::current_exception();
      LoggerUtil::instance().e("写入活动日志失败: " + describeError(failure), failure);
    }
  };
  try {
    write();
  } catch (...) {
    const auto failure = std::current_exception();
    if (!MysqlErrorUtil::isCommitUnknown(failure)) throw;
    throw RecordedUnknownWrite(failure, post);
  }
  post();
}

void runLocaleSave(QWidget* dialog, std::function<void()> save, const QString& logText, LocaleSaveEnds ends) {
  QPointer<QWidget> self(dialog);
  QtConcurrent::run([save = std::move(save)]() -> std::exception_ptr {
    try {
      save();
      return nullptr;
    } catch (...) {
      return std::current_exception();
    }
  }).then(QCoreApplication::instance(), [self, logText, ends](std::exception_ptr error) {
    if (!error) {
      if (self) ends.saved();
      return;
    }
    kit::logError(logText, error);
    const Recorded recorded = recordedOf(error);
    auto unknown = UnknownWrite::of(recorded.failure, [post = recorded.post](bool landed) {
      if (landed && post) post();
    });
    if (!unknown) {
      const QString prefix = QStringLiteral("保存失败: ");
      if (self) ends.stopped(ends.failureText ? prefix + ends.failureText(error) : kit::failureText(prefix, error), true);
      return;
    }
    if (self) ends.pending(QString::fromStdString(zelkErrorMessage(reportedFailure("保存", recorded.failure))));
    watchUnknownWrite(
        self, unknown,
        [self, ends](bool landed) {
          if (!landed) return ends.stopped(QString::fromStdString(writeNotLandedText("保存")), false);
          ZelkToaster::show(self->window(), QString::fromStdString(writeLandedText("保存")));
          ends.saved();
        },
        [self, ends] {
          if (self) ends.stopped(QString::fromStdString(writeUndecidedText("保存")), false);
        });
  });
}

}  // namespace zelk
