// The paged read every list shares (the list view models and the picker
// dialog): one page of rows and the total of the same filter, both read on
// workers side by side and joined on the UI thread; only the latest load
// writes the rows, the total, the error and `loading`. A failed load keeps
// the previous rows and total and shows "<prefix>: <user text>". A page past
// the last one of the total is read again as the last. A load that
// went without client tables names them in clientTableNote. A load that
// cannot go without one (a DBC editor's own table before any import) shows no
// rows, says so in clientTableNote and sets clientTableAbsent: nothing can be
// written there.
// UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "constant/page_size.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "view_model/generic/form_steps.hpp"
#include "repository/missing_client_table_text.hpp"
#include "repository/missing_client_tables.hpp"
#include "view_model/generic/client_table_note.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/write_line.hpp"

namespace zelk {

template <class Row>
class PagedQuery {
 public:
  static constexpr int kPageSize = kListPageSize;

  QProperty<std::vector<Row>> items;
  QProperty<int> page{1};
  QProperty<std::int64_t> total{0};
  QProperty<bool> loading{false};
  WriteLine error;
  // The client tables the last load went without, with what importing them
  // brings back; none when nothing is missing.
  QProperty<std::optional<QString>> clientTableNote;
  // The last load failed for want of a client table.
  QProperty<bool> clientTableAbsent{false};

  // The number of the latest load.
  RunCounter::Ticket latestLoad() const { return loads_.value(); }

 protected:
  // Reads `pageRead(page, noted)` and `countRead(noted)` on workers, each
  // noting in `noted` the client tables it went without; a stored page below 1
  // is read (and kept) as page 1, one past the last page of the total read
  // beside it is read again as the last (with the total again), so the page,
  // the rows and the total always come from one read. Never fails; gives true
  // when this load was still the latest and so wrote its outcome. With
  // `afterWrite`, the read after a write that landed: the error line keeps
  // what it shows while it runs, and a failure shows that text, which does not
  // take the write back.
  template <class PageRead, class CountRead>
  QFuture<bool> load(QObject* context, QString failurePrefix, PageRead pageRead, CountRead countRead,
                     std::optional<QString> afterWrite = std::nullopt) {
    const RunCounter::Ticket ticket = loads_.take();
    if (page.value() < 1) page = 1;
    loading = true;
    if (!afterWrite) error = std::nullopt;
    return loadPage(context, ticket, page.value(), std::move(failurePrefix), std::move(pageRead),
                    std::move(countRead), std::move(afterWrite));
  }

 private:
  static std::int64_t lastPage(std::int64_t total) {
    return std::max<std::int64_t>(1, (total + kPageSize - 1) / kPageSize);
  }

  template <class PageRead, class CountRead>
  QFuture<bool> loadPage(QObject* context, RunCounter::Ticket ticket, std::int64_t requested, QString failurePrefix,
                         PageRead pageRead, CountRead countRead, std::optional<QString> afterWrite) {
    auto rows = runInBackground([pageRead, requested] {
      AbsentClientTables missing;
      std::vector<Row> read = pageRead(requested, &missing);
      return std::make_pair(std::move(read), std::move(missing));
    });
    auto count = runInBackground([countRead] {
      AbsentClientTables missing;
      const std::int64_t read = countRead(&missing);
      return std::make_pair(read, std::move(missing));
    });
    using Page = std::pair<std::vector<Row>, AbsentClientTables>;
    using Count = std::pair<std::int64_t, AbsentClientTables>;
    // Checked here on the UI thread, as guardedBy does, but a page gone gives a finished false, not a cancel.
    return joinOnContext(context, std::move(rows), std::move(count))
        .then(QCoreApplication::instance(),
              [this, guard = QPointer<QObject>(context), ticket, requested, failurePrefix = std::move(failurePrefix),
               pageRead = std::move(pageRead), countRead = std::move(countRead),
               afterWrite = std::move(afterWrite)](QFuture<std::pair<Page, Count>> done) mutable -> QFuture<bool> {
                if (!guard || !loads_.isCurrent(ticket)) return readyFuture(false);
                try {
                  auto result = done.result();
                  // Fewer pages than asked for (a filter typed since, rows gone): the last one instead.
                  if (const std::int64_t last = lastPage(result.second.first); requested > last) {
                    return loadPage(guard.data(), ticket, last, std::move(failurePrefix), std::move(pageRead),
                                    std::move(countRead), std::move(afterWrite));
                  }
                  items = std::move(result.first.first);
                  total = result.second.first;
                  page = static_cast<int>(requested);
                  AbsentClientTables absent = std::move(result.first.second);
                  for (auto& table : result.second.second) {
                    if (std::find(absent.begin(), absent.end(), table) == absent.end()) absent.push_back(table);
                  }
                  clientTableNote = clientTableNoteText(absent);
                  clientTableAbsent = false;
                  if (afterWrite) error = std::nullopt;
                } catch (const std::exception& e) {
                  if (const auto table = missingClientTableOf(e)) {
                    items = std::vector<Row>{};
                    total = 0;
                    page = 1;
                    clientTableNote = QString::fromStdString(missingClientTableText(*table));
                    clientTableAbsent = true;
                  } else {
                    showFailure(failurePrefix, std::current_exception(), afterWrite);
                  }
                } catch (...) {
                  showFailure(failurePrefix, std::current_exception(), afterWrite);
                }
                loading = false;
                return readyFuture(true);
              })
        .unwrap();
  }

  void showFailure(const QString& failurePrefix, const std::exception_ptr& failure,
                   const std::optional<QString>& afterWrite) {
    clientTableNote = std::nullopt;
    clientTableAbsent = false;
    // The reason on the log's line too, not only in its detail.
    const QString shown =
        failurePrefix + QStringLiteral(": ") + QString::fromStdString(form_steps::failureReason(failure));
    // A read tried again after a write logs its first failure only.
    if (!afterWrite || error.value() != afterWrite) LoggerUtil::instance().e(shown.toStdString(), failure);
    error = afterWrite ? *afterWrite : shown;
  }

  RunCounter loads_;
};

}  // namespace zelk
