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
#include "view_model/generic/kept_write.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/kit_support.hpp"

namespace zelk {

void LocaleWrite::post() const noexcept {
  if (!entry_) return;
  try {
    ActivityLogPoster(ServiceLocator::instance().getShared<EventBus>(), entry_->module)
        .post(entry_->action, entry_->name, entry_->key);
  } catch (...) {
    // The write has happened; only its entry is missing.
    const auto failure = std::current_exception();
    LoggerUtil::instance().e("写入活动日志失败: " + describeError(failure), failure);
  }
}

void recordLocaleWrite(LocaleWrite& locale, LocaleEntry entry, const std::function<void(WriteContext&)>& write) {
  locale.note(std::move(entry));
  write(locale.context());
  locale.post();
}

void runLocaleSave(QWidget* dialog, WriteSubject subject, std::function<void(LocaleWrite&)> save,
                   const QString& logText, LocaleSaveEnds ends) {
  QPointer<QWidget> self(dialog);
  auto locale = std::make_shared<LocaleWrite>();
  std::shared_ptr<const PendingWrite> before = PendingWrites::find(subject, dialog);
  QtConcurrent::run([save = std::move(save), locale, before]() -> std::exception_ptr {
    try {
      if (before) before->decide();
      save(*locale);
      return nullptr;
    } catch (...) {
      return std::current_exception();
    }
  }).then(QCoreApplication::instance(), [self, subject, before, locale, logText, ends](std::exception_ptr error) {
    // This save went ahead after the decision: that one has been used.
    if (before && before->used()) PendingWrites::clear(subject, before);
    locale->context().finish(error);
    if (!error) {
      if (self) ends.saved();
      return;
    }
    kit::logError(logText, error);
    const auto& receipt = locale->context().receipt();
    if (!receipt) {
      const QString prefix = QStringLiteral("保存失败: ");
      if (self) ends.stopped(ends.failureText ? prefix + ends.failureText(error) : kit::failureText(prefix, error), true);
      return;
    }
    auto unknown = std::make_shared<UnknownWrite>(receipt, [locale](bool landed) {
      if (landed) locale->post();
    });
    PendingWrites::keep(subject, std::make_shared<const PendingWrite>(unknown, self.data()));
    if (self) ends.pending(QString::fromStdString(zelkErrorMessage(reportedFailure("保存", error))));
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
