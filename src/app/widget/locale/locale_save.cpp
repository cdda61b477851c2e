#include "widget/locale/locale_save.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <variant>

#include "infrastructure/async/background_task.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/unknown_writes.hpp"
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

namespace {

// A translations save as the store keeps it: its owner's key values as its
// entry names them ("378", "13/2"), no record of its own.
using UnknownLocaleSave = UnknownWritesOf<std::string, std::monostate>;

}  // namespace

void runLocaleSave(QWidget* dialog, WriteSubject subject, std::function<void(LocaleWrite&)> save,
                   const QString& logText, LocaleSaveEnds ends) {
  QPointer<QWidget> self(dialog);
  auto locale = std::make_shared<LocaleWrite>();
  std::shared_ptr<const UnknownWrite> before = UnknownWrites::find(subject, dialog);
  runInBackground([save = std::move(save), locale, before]() -> std::exception_ptr {
    try {
      if (before) before->decide();
      save(*locale);
      return nullptr;
    } catch (...) {
      return std::current_exception();
    }
  }).then(QCoreApplication::instance(), [self, subject, before, locale, logText, ends](std::exception_ptr error) {
    // This save went ahead after the decision: that one has been used.
    if (before && before->used()) UnknownWrites::clear(before);
    if (!error) {
      locale->context().finish(error);
      if (self) ends.saved();
      return;
    }
    kit::logError(logText, error);
    // Logged, once it is known to have landed, as the save would have logged it.
    const auto& entry = locale->entry();
    UnknownLocaleSave::Attempt attempt(entry ? entry->action : ActivityActionType::update);
    attempt.context = locale->sharedContext();
    if (entry) {
      attempt.name = entry->name;
      attempt.key = entry->key;
    }
    auto& locator = ServiceLocator::instance();
    const ActivityLogPoster log(locator.isRegistered<EventBus>() ? locator.getShared<EventBus>() : nullptr,
                                entry ? entry->module : std::string());
    // Told in the dialog while it is open: one that landed closes as saved, saying so once.
    auto here = [self, ends](bool landed, const std::string& text) {
      if (!self) return false;
      if (!landed) {
        ends.stopped(QString::fromStdString(text), false);
        return true;
      }
      ZelkToaster::show(self, QString::fromStdString(text));
      ends.saved();
      return true;
    };
    const auto kept = UnknownLocaleSave::keep(
        error, {subject}, std::move(attempt),
        {log, [](const UnknownLocaleSave::Attempt& a) { return a.name; }, entry.has_value(), std::move(here)},
        self.data(), nullptr);
    if (!self) return;
    if (kept) return ends.pending(QString::fromStdString(zelkErrorMessage(reportedFailure("保存", error))));
    const QString prefix = QStringLiteral("保存失败: ");
    ends.stopped(ends.failureText ? prefix + ends.failureText(error) : kit::failureText(prefix, error), true);
  });
}

}  // namespace zelk
