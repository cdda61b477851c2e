// The list machine of every table's list page: filter controllers, one page
// of rows with its total, search / reset / paginate / refresh, and delete and
// copy serialised by `busy`, each recorded in the activity log.
//
// A table supplies a Traits type (see CreatureTemplateListTraits):
//   using Repository, Key, Entity, Brief, Filter;
//   static constexpr const char* kModule;                 // activity-log module
//   static constexpr std::array<std::string_view, N> kFilterFields;  // Text fields of Filter
//   static std::int64_t count(const Repository&, const Filter&, AbsentClientTables* noted);
//   static std::vector<Brief> page(const Repository&, const Filter&, std::int64_t page, AbsentClientTables* noted);
//   static std::optional<Entity> get(const Repository&, const Key&);
//   static void destroy(const Repository&, const Key&, WriteContext&);
//   static Key copy(const Repository&, const Key&, WriteContext&);
//   static std::string entityName(const std::optional<Entity>&, const Key&);
//   optional: static constexpr std::string_view kKeyFilterField;  // the filter finding one row by
//             its key: writes made away from the page are logged as the list shows the row
//   optional: static constexpr std::string_view kCopyFilterField;  // without a key filter, the one
//             finding a row by its key that a copy follows
// The paging itself is PagedQuery's. Repository calls run on the thread pool;
// state lives on the UI thread.
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/insert_noting_key.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/machine_decisions.hpp"
#include "view_model/generic/unknown_writes.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/paged_query.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "form_model/field_controller.hpp"
#include "form_model/field_controller_mixin.hpp"
#include "form_model/query_version_mixin.hpp"

namespace zelk {

template <class Traits>
class ListViewModel : public QObject,
                      public FieldControllerMixin,
                      public QueryVersionMixin,
                      public PagedQuery<typename Traits::Brief> {
 public:
  using Repository = typename Traits::Repository;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;
  using Brief = typename Traits::Brief;
  using Filter = typename Traits::Filter;

  ListViewModel()
      : ListViewModel(ServiceLocator::instance().getShared<Repository>(),
                      ServiceLocator::instance().getShared<EventBus>()) {}
  ListViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : repository_(std::move(repository)), log_(std::move(bus), Traits::kModule) {}

  using PagedQuery<Brief>::items;
  using PagedQuery<Brief>::page;
  using PagedQuery<Brief>::total;
  using PagedQuery<Brief>::loading;
  using PagedQuery<Brief>::error;
  QProperty<bool> busy{false};

  // The filter input of that text field of Filter, created on first use.
  StringFieldController& filterController(std::string_view field) {
    for (auto& [name, controller] : filters_) {
      if (name == field) return *controller;
    }
    if (filterTextField<Filter>(field) == nullptr) {
      throw std::invalid_argument("no text filter field " + std::string(field));
    }
    auto& controller = makeController<StringFieldController>();
    filters_.emplace_back(field, &controller);
    return controller;
  }

  // The texts of the filter inputs, unchanged (not trimmed).
  Filter collectFilter() const {
    Filter filter;
    for (const auto& [name, controller] : filters_) setFilterText(filter, name, controller->collect().toStdString());
    return filter;
  }

  QFuture<void> initSignals() { return refresh(); }

  QFuture<void> reset() {
    for (std::string_view field : Traits::kFilterFields) filterController(field).init(QString());
    page = 1;
    markQueryVersion();
    return refresh();
  }

  QFuture<void> search() {
    page = 1;
    markQueryVersion();
    return refresh();
  }

  QFuture<void> paginate(int target) {
    page = target;
    markQueryVersion();
    return refresh();
  }

  // Loads the current page and the total side by side; never fails. Only the
  // latest load writes the rows, the total and `loading`.
  QFuture<void> refresh() { return read(std::nullopt).then([](bool) {}); }

  // After a write that landed: the list shows what landed once the server
  // answers. A read that fails says so in words that leave the write as done
  // ("已删除，列表暂未刷新…") and is tried again on the watch's timer, until
  // one succeeds or another read of the list starts.
  QFuture<void> refreshAfterWrite(std::string_view verb) { return refreshAfterWrite(verb, watchSchedule().looks); }

  // Both are logged under the name the list shows for the row, else the
  // table's entity name of the source row.
  QFuture<void> destroy(Key key) {
    return write(ActivityActionType::delete_, key,
                 [key, shown = shownNameOf(items.value(), key)](const Repository& repository, Attempt& attempt) {
                   std::string name = shown ? *shown : nameBefore(repository, key);
                   attempt.name = name;
                   Traits::destroy(repository, key, *attempt.context);
                   return name;
                 });
  }

  // The copy stays on the page it lands on; the list reloads its current page.
  // A list narrowed to the source row's key follows the copy to its new key.
  QFuture<void> copy(Key key) {
    // Held by pointer: gcc 12 takes an optional<string> moved through the
    // lambda's copies for one that may be used uninitialized.
    auto shown = std::make_shared<const std::optional<std::string>>(shownNameOf(items.value(), key));
    return write(ActivityActionType::copy, key, [key, shown](const Repository& repository, Attempt& attempt) {
      // Named before it writes: the entry does not ask the server again once the copy is made.
      std::string name = *shown ? **shown : nameBefore(repository, key);
      attempt.name = name;
      // The key its INSERT went under tells, should its answer be lost, which copy it made.
      WriteContext& write = *attempt.context;
      attempt.copied =
          insertNotingKey<Key>(write, [&] { return Traits::copy(repository, key, write); }, &attempt.copied);
      return name;
    });
  }

  // The key column's value of the last copy's new row ("复制成功" names it).
  const std::optional<std::string>& lastCopiedTo() const { return copiedTo_; }
  // The last copy or delete was the one before it, of unknown outcome, that
  // landed meanwhile: nothing was written again ("已复制", "已删除").
  bool lastWriteLanded() const { return landedAgain_; }

 protected:
  QProperty<int>& pageProperty() override { return page; }

 private:
  // The copies and deletes of unknown outcome, each about the row it wrote,
  // whichever page of the list (or the row's detail) made it.
  using Unknown = UnknownWritesOf<Key, Entity>;
  using Attempt = typename Unknown::Attempt;

  QFuture<bool> read(std::optional<QString> afterWrite) {
    auto repository = repository_;
    const Filter filter = collectFilter();
    return this->load(
        this, QStringLiteral("刷新列表失败"),
        [repository, filter](std::int64_t requested, AbsentClientTables* noted) {
          return Traits::page(*repository, filter, requested, noted);
        },
        [repository, filter](AbsentClientTables* noted) { return Traits::count(*repository, filter, noted); },
        std::move(afterWrite));
  }

  QFuture<void> refreshAfterWrite(std::string_view verb, int triesLeft) {
    const QString failed = QString::fromStdString(listNotRefreshedText(verb));
    return read(failed).then(this, [this, verb, failed, triesLeft](bool latest) {
      if (!latest || error.value() != failed || triesLeft <= 1) return;
      const RunCounter::Ticket ticket = this->latestLoad();
      QTimer::singleShot(watchSchedule().retry, this, [this, verb, ticket, triesLeft] {
        if (this->latestLoad() == ticket) refreshAfterWrite(verb, triesLeft - 1);
      });
    });
  }

  // Busy guard, the write of `key` with its entity name and its log entry on
  // a worker (posted whatever the page does meanwhile), then the page
  // correction after a delete and the reload. A failed write fails the
  // returned future and posts nothing; a failed reload or log does not fail
  // it. A write of unknown outcome is reported as such and decided by a
  // watch, or by the next write, which waits for it; the decision logs a
  // write that landed (named as the list showed the row) and reloads. The
  // next copy or delete of the same row after it landed (also on a list page
  // opened since) is that write: it succeeds without writing or logging again.
  template <class Work>
  QFuture<void> write(ActivityActionType action, const Key& key, Work work) {
    if (busy.value()) return failedFuture<void>(std::make_exception_ptr(BusyException()));
    busy = true;
    error = std::nullopt;
    Completion completion;
    auto repository = repository_;
    const auto earlier = Unknown::find(rowSubjects<Traits>(key), this);
    auto attempt = std::make_shared<Attempt>(action, key);
    // Written on the worker before the write's future finishes, read after it.
    auto again = std::make_shared<bool>(false);
    // A write of unknown outcome was logged by nobody: its decision logs it.
    auto written = runInBackground([repository, work, earlier, attempt, again, log = log_,
                                    posts = machineRecords<Traits>(action)] {
      if (earlier) earlier->decide();
      if (earlier && earlier->repeatedBy(attempt->action, *attempt->key)) {
        attempt->copied = earlier->attempt().copied;
        *again = true;
        return std::string();
      }
      std::string name = work(*repository, *attempt);
      if (posts) log.post(attempt->action, name, attempt->copied ? attempt->copied : attempt->key);
      return name;
    });
    const std::optional<std::string> shown = shownNameOf(items.value(), key);
    written.then(QCoreApplication::instance(), [self = QPointer<ListViewModel>(this), repository, log = log_, attempt,
                                                shown, earlier, again, completion](QFuture<std::string> done) {
      const auto failure = futureError(done);
      // The earlier one is the user's until the next write that went ahead after its decision.
      MachineDecisions<Key, Entity>::ended(
          self.data(), earlier, failure, writtenSubjects<Traits>(*attempt), *attempt,
          {log,
           [repository, shown](const Attempt& a) {
             // Named as the list showed it, or as read before the write; a
             // deleted row is gone, else named by its key alone.
             if (shown) return *shown;
             if (!a.name.empty()) return a.name;
             return a.action == ActivityActionType::delete_ ? Traits::entityName(std::nullopt, *a.key)
                                                             : nameOf(*repository, *a.key);
           }},
          self ? &self->error : nullptr,
          // It stays kept: the next copy or delete of the row tells whether it repeats one that landed.
          {.forgets = false, .after = [self, action = attempt->action](const typename Unknown::Write&, bool landed) {
             if (landed && !self->busy.value()) self->refreshAfterWrite(writeVerb(action));
           }});
      if (self) self->finishWrite(failure, *attempt, *again, completion);
    });
    return completion.future();
  }

  void finishWrite(const std::exception_ptr& failure, const Attempt& attempt, bool again,
                   const Completion& completion) {
    const ActivityActionType action = attempt.action;
    if (failure) {
      const auto reported = reportedFailure(writeVerb(action), failure);
      error.sayFailure(reported);
      busy = false;
      completion.fail(reported);
      return;
    }
    landedAgain_ = again;
    if (action == ActivityActionType::copy) {
      copiedTo_ = attempt.copied ? changedKeyValue(*attempt.key, *attempt.copied) : std::nullopt;
      if (attempt.copied) followCopyInKeyFilter(*attempt.key, *attempt.copied);
    }
    if (action == ActivityActionType::delete_ && !again) {
      normalizePageAfterDelete(static_cast<int>(std::clamp<std::int64_t>(total.value() - 1, 0, INT_MAX)));
    }
    refreshAfterWrite(writeVerb(action)).then(QCoreApplication::instance(), guardedBy(this, [this, completion] {
                     busy = false;
                     completion.succeed();
                   }));
  }

  // A key filter that named the source row would hide the copy just made.
  void followCopyInKeyFilter([[maybe_unused]] const Key& from, [[maybe_unused]] const Key& to) {
    if constexpr (std::is_integral_v<Key>) {
      std::string_view keyFilter;
      if constexpr (requires { Traits::kKeyFilterField; }) {
        keyFilter = Traits::kKeyFilterField;
      } else if constexpr (requires { Traits::kCopyFilterField; }) {
        keyFilter = Traits::kCopyFilterField;
      }
      if (from == to || keyFilter.empty()) return;
      for (auto& [name, controller] : filters_) {
        if (name != keyFilter || controller->collect().trimmed() != QString::number(from)) continue;
        controller->init(QString::number(to));
        page = 1;
        markQueryVersion();
      }
    }
  }

  // A row no longer on the page: as the list would show it now.
  static std::string nameOf(const Repository& repository, const Key& key) {
    return entityNameBestEffort([&] { return nameBefore(repository, key); }, Traits::entityName(std::nullopt, key));
  }
  // nameOf, before the row's write: a failure of the link ends the write there.
  static std::string nameBefore(const Repository& repository, const Key& key) {
    return entityNameBeforeWrite([&] { return listedName<Traits>(repository, key, Traits::get(repository, key)); },
                                 Traits::entityName(std::nullopt, key));
  }

  std::shared_ptr<Repository> repository_;
  ActivityLogPoster log_;
  std::vector<std::pair<std::string, StringFieldController*>> filters_;
  std::optional<std::string> copiedTo_;
  bool landedAgain_ = false;
};

}  // namespace zelk
