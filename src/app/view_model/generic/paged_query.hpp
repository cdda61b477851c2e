// The paged read every list shares (the list view models and the picker
// dialog): one page of rows and the total of the same filter, both read on
// workers side by side and joined on the UI thread; only the latest load
// writes the rows, the total, the error and `loading`. A failed load keeps
// the previous rows and total and shows "<prefix>: <user text>".
// UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "view_model/generic/run_counter.hpp"

namespace zelk {

template <class Row>
class PagedQuery {
 public:
  static constexpr int kPageSize = 50;

  QProperty<std::vector<Row>> items;
  QProperty<int> page{1};
  QProperty<std::int64_t> total{0};
  QProperty<bool> loading{false};
  QProperty<std::optional<QString>> error;

  // The number of the latest load.
  RunCounter::Ticket latestLoad() const { return loads_.value(); }

 protected:
  // Reads `pageRead(page)` and `countRead()` on workers; a stored page below 1
  // is read (and kept) as page 1. Never fails; gives true when this load was
  // still the latest and so wrote its outcome.
  template <class PageRead, class CountRead>
  QFuture<bool> load(QObject* context, QString failurePrefix, PageRead pageRead, CountRead countRead) {
    const RunCounter::Ticket ticket = loads_.take();
    if (page.value() < 1) page = 1;
    const std::int64_t requested = page.value();
    loading = true;
    error = std::nullopt;
    auto rows = runInBackground([pageRead = std::move(pageRead), requested] { return pageRead(requested); });
    auto count = runInBackground([countRead = std::move(countRead)]() -> std::int64_t { return countRead(); });
    return joinOnContext(context, std::move(rows), std::move(count))
        .then(QCoreApplication::instance(),
              guardedBy(context, [this, ticket, failurePrefix = std::move(failurePrefix)](
                                     QFuture<std::pair<std::vector<Row>, std::int64_t>> done) {
                if (!loads_.isCurrent(ticket)) return false;
                try {
                  auto result = done.result();
                  items = std::move(result.first);
                  total = result.second;
                } catch (...) {
                  const auto failure = std::current_exception();
                  const QString prefix = failurePrefix + QStringLiteral(": ");
                  LoggerUtil::instance().e(prefix, failure);
                  error = prefix + QString::fromStdString(zelkErrorMessage(failure));
                }
                loading = false;
                return true;
              }));
  }

 private:
  RunCounter loads_;
};

}  // namespace zelk
