// The machine of every one-to-many tab: the rows of one child table that
// belong to a parent (the link), one page at a time, and create / edit /
// save / copy / delete of a row through a form, serialised by `busy`.
// A table supplies a Traits type (linked_list_traits.hpp); the writes and
// what their decisions leave are linked_list_writes.hpp. The subclass writes
// the form: applyCandidate and collectCandidate.
// Repository calls run on the thread pool; state lives on the UI thread.
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "constant/page_size.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/missing_client_tables.hpp"
#include "view_model/generic/client_table_note.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/write_line.hpp"
#include "view_model/generic/unknown_writes.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/linked_list_traits.hpp"
#include "view_model/generic/linked_list_writes.hpp"
#include "view_model/generic/record_not_loaded.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk {

// Fails a create or edit whose result came after a newer operation: its form
// was not filled, so no dialog may open on it.
class OperationOvertakenError : public StateError {
 public:
  OperationOvertakenError() : StateError("operation overtaken by a newer one") {}
};

template <class Traits>
class LinkedListViewModel : public QObject, public FieldControllerMixin {
  using Table = LinkedListTraits<Traits>;
  using Writes = LinkedListWrites<Traits>;
  friend Writes;

 public:
  using Repository = typename Traits::Repository;
  using Link = typename Traits::Link;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;
  using Brief = typename Traits::Brief;
  static constexpr std::int64_t kPageSize = kListPageSize;
  static constexpr bool kHasCopy = LinkedListTraits<Traits>::kHasCopy;
  static constexpr bool kLogsDeletes = LinkedListTraits<Traits>::kLogsDeletes;

  LinkedListViewModel()
      : LinkedListViewModel(ServiceLocator::instance().getShared<Repository>(),
                            ServiceLocator::instance().getShared<EventBus>()) {}
  LinkedListViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : repository_(std::move(repository)), log_(std::move(bus), Traits::kModule) {}

  QProperty<std::optional<Link>> linkKey;
  QProperty<std::vector<Brief>> items;
  QProperty<std::optional<Key>> editingKey;
  QProperty<std::optional<Key>> selectedKey;
  QProperty<int> page{1};
  QProperty<std::int64_t> total{0};
  QProperty<bool> loading{false};
  QProperty<bool> busy{false};
  WriteLine error;
  // The client tables the last page went without (a DBC import that left them
  // out), named with what importing them brings back; none when nothing is missing.
  QProperty<std::optional<QString>> clientTableNote;
  // False while unlinked or linked to 0: the tab is empty and "新增" disabled.
  QProperty<bool> canCreate{false};

  // The key the next persist updates; none stores a new row. Taken when the
  // form is filled (edit, create, a new link), not cleared by a refresh, so a
  // refresh that lands while the dialog is open keeps "更新" an update.
  const std::optional<Key>& formKey() const { return form_.key; }

  // The value of the key column a taken key moved on, when the last save
  // stored a new row under another key than the form's (a set number or an
  // index that was taken meanwhile); none otherwise.
  const std::optional<std::string>& lastStoredElsewhere() const { return storedElsewhere_; }
  // The key column's value of the last copy's new row ("复制成功" names it).
  const std::optional<std::string>& lastCopiedTo() const { return copiedTo_; }
  // The last copy or delete was the one before it, of unknown outcome, that
  // landed meanwhile: nothing was written again ("已复制", "已删除").
  bool lastWriteLanded() const { return landedAgain_; }

  // The rows of the current link have loaded: writes may go to it.
  bool rowsLoaded() const { return linkKey.value() && shownLink_ == linkKey.value(); }

  QFuture<void> setLinkKey(Link link) {
    operations_.bump();
    if (linkKey.value() != link) page = 1;
    linkKey = link;
    canCreate = Table::usable(link);
    editingKey = std::nullopt;
    selectedKey = std::nullopt;
    form_.refill();
    applyCandidate(Traits::blank(link));
    return refresh();
  }

  // Unlinks the tab (a parent that has no rows to show): an empty list on page
  // 1 of 1, no error, the blank form; a refresh still running changes nothing
  // more. `busy` and the operation counter stay: a running write still ends
  // (and, no longer current, refreshes nothing).
  void clearLink(const Entity& blankRow) {
    refreshes_.bump();
    linkKey = std::nullopt;
    canCreate = false;
    items = std::vector<Brief>{};
    editingKey = std::nullopt;
    selectedKey = std::nullopt;
    form_.refill();
    shownLink_ = std::nullopt;
    page = 1;
    total = 0;
    loading = false;
    error = std::nullopt;
    clientTableNote = std::nullopt;
    applyCandidate(blankRow);
  }

  QFuture<void> paginate(int target) {
    operations_.bump();
    page = target;
    return refresh();
  }

  // Count, then the page clamped to the last one; never fails. A failed read
  // of another link than the rows shown are of empties the list: until the
  // link's rows have loaded, every write is refused.
  QFuture<void> refresh() { return read(std::nullopt); }

  // After a write of `verb` that landed: the tab shows what landed once the
  // server answers. A read that fails says so in words that leave the write
  // as done ("已保存，列表暂未刷新…") and is tried again on the watch's timer,
  // until one succeeds or another read starts.
  QFuture<void> refreshAfterWrite(std::string_view verb) {
    return Writes::refreshAfterWrite(*this, verb, watchSchedule().looks);
  }

 private:
  QFuture<void> read(std::optional<QString> afterWrite) {
    if (!linkKey.value()) return readyFuture();
    const Link link = *linkKey.value();
    const RunCounter::Ticket ticket = refreshes_.take();
    if (!afterWrite) error = std::nullopt;
    if (!Table::usable(link)) {
      error = std::nullopt;
      shownLink_ = link;
      page = 1;
      items = std::vector<Brief>{};
      total = 0;
      clientTableNote = std::nullopt;
      loading = false;
      return readyFuture();
    }
    const std::int64_t wanted = page.value();
    loading = true;
    auto repository = repository_;
    using Read = std::tuple<std::int64_t, std::int64_t, std::vector<Brief>, AbsentClientTables>;
    return runInBackground([repository, link, wanted] {
             AbsentClientTables missing;
             const std::int64_t count = Traits::count(*repository, link, &missing);
             const std::int64_t pages = std::max<std::int64_t>(1, (count + kPageSize - 1) / kPageSize);
             const std::int64_t shown = std::clamp<std::int64_t>(wanted, 1, pages);
             auto rows = Traits::page(*repository, link, shown, &missing);
             return Read(count, shown, std::move(rows), std::move(missing));
           })
        .then(QCoreApplication::instance(),
              guardedBy(this, [this, ticket, link, afterWrite](QFuture<Read> done) {
                if (!refreshes_.isCurrent(ticket)) return;
                try {
                  auto [count, shown, rows, absent] = done.result();
                  if (afterWrite) error = std::nullopt;
                  page = static_cast<int>(shown);
                  shownLink_ = link;
                  items = std::move(rows);
                  total = count;
                  clientTableNote = clientTableNoteText(absent);
                  editingKey = std::nullopt;
                  selectedKey = std::nullopt;
                } catch (...) {
                  clientTableNote = std::nullopt;
                  if (shownLink_ != link) {
                    shownLink_ = std::nullopt;
                    items = std::vector<Brief>{};
                    total = 0;
                    editingKey = std::nullopt;
                    selectedKey = std::nullopt;
                  }
                  if (!afterWrite) {
                    form_steps::reportReadFailure(error, std::current_exception(), "刷新子表列表失败: ");
                  } else {
                    // Tried again after a write: its first failure is logged.
                    if (error.value() != afterWrite) {
                      LoggerUtil::instance().e("刷新子表列表失败: " + form_steps::failureReason(std::current_exception()),
                                               std::current_exception());
                    }
                    error = afterWrite;
                  }
                }
                loading = false;
              }));
  }

 public:
  // The link's default row. After a new row's store of unknown outcome on
  // this link that the user has not written again (also in a tab since
  // closed), this is its retry: it waits for the decision, and a store that
  // landed opens as the row it landed as (the next save updates it, one row
  // as one store would leave); one that did not opens as it was typed.
  QFuture<void> create() {
    return guarded([&](const LinkedTicket<Link>& ticket) {
      error = std::nullopt;
      auto repository = repository_;
      auto earlier = Writes::Unknown::find(Writes::newRow(ticket.link), this);
      if (earlier && !earlier->attempt().stores) earlier.reset();
      using Opened = std::pair<Entity, bool>;  // the form's row, and whether it is the landed store's
      return follow(ticket, runInBackground([repository, link = ticket.link, earlier] {
                      const bool landed = earlier && earlier->decide();
                      if (landed) return Opened(*earlier->attempt().written, true);
                      Entity row = Traits::createDefault(*repository, link);
                      // One that did not land opens again as it was typed, under the key a new row takes now.
                      if (earlier) row = rekeyed(*earlier->attempt().written, Table::keyOf(row));
                      return Opened(std::move(row), false);
                    }),
                    [this, earlier](const Opened& opened) {
                      if (earlier) Writes::Unknown::clear(earlier);
                      editingKey = std::nullopt;
                      selectedKey = std::nullopt;
                      if (opened.second) {
                        form_.refill(earlier->attempt().key, opened.first);
                      } else {
                        form_.refill();
                      }
                      applyCandidate(opened.first);
                    });
    });
  }

  QFuture<void> edit(Key key) {
    return guarded([&](const LinkedTicket<Link>& ticket) {
      editingKey = key;
      selectedKey = key;
      loading = true;
      error = std::nullopt;
      auto repository = repository_;
      Completion completion;
      runInBackground([repository, key] { return Traits::get(*repository, key); })
          .then(QCoreApplication::instance(),
                guardedBy(this, [this, ticket, key, completion](QFuture<std::optional<Entity>> done) {
                  const bool sameRun = operations_.isCurrent(ticket.run);
                  if (sameRun) loading = false;
                  try {
                    auto row = done.result();
                    if (!ticket.isCurrent(operations_, linkValue())) throw OperationOvertakenError();
                    if (!row) throw RecordNotFoundException();
                    form_.refill(key, *row);
                    applyCandidate(*row);
                    completion.succeed();
                  } catch (...) {
                    const auto failure = std::current_exception();
                    if (ticket.isCurrent(operations_, linkValue())) {
                      editingKey = std::nullopt;
                      error = QString::fromStdString(zelkErrorMessage(failure));
                    }
                    completion.fail(failure);
                  }
                }));
      return completion.future();
    });
  }

  // Stores the form as a new row or updates the row of formKey(), its columns
  // changed since edit read it. A failure reaches the caller also when a page
  // or link change overtook the save. After a store of unknown outcome from
  // this form that landed, the row it landed under is updated instead.
  QFuture<void> persist() {
    if (auto refused = writeGuardFailure()) return failedFuture<void>(refused);
    Entity candidate;
    if (auto refused = form_steps::collectInto(candidate, [this] { return collectCandidate(); })) {
      return failedFuture<void>(refused);
    }
    const bool updates = form_.key.has_value();
    const typename Writes::Save save{form_.key, updates ? form_.row : std::nullopt, candidate, *linkKey.value()};
    return Writes::write(
        *this, updates ? ActivityActionType::update : ActivityActionType::create, save,
        [this, save](const Key& stored, bool current) {
          storedElsewhere_ = save.formKey || save.updated->has_value()
                                 ? std::nullopt
                                 : changedKeyValue(Table::keyOf(save.candidate), stored);
          if (current) form_.settle(save.formKey ? Table::keyOf(save.candidate) : stored, save.candidate);
          return current;
        },
        std::nullopt, Writes::formSubjects(*linkKey.value(), form_.key, candidate));
  }

  QFuture<void> destroy(Key key) {
    if (auto refused = writeGuardFailure()) return failedFuture<void>(refused);
    return Writes::write(*this, ActivityActionType::delete_,
                         typename Writes::Destroy{key, shownNameOf(items.value(), key)},
                         [](const Key&, bool current) { return current; }, key, rowSubjects<Traits>(key));
  }

  QFuture<void> copy(Key key)
    requires kHasCopy
  {
    if (auto refused = writeGuardFailure()) return failedFuture<void>(refused);
    return Writes::write(*this, ActivityActionType::copy, typename Writes::Copy{key, shownNameOf(items.value(), key)},
                         [this, key](const Key& copied, bool current) {
                           copiedTo_ = changedKeyValue(key, copied);
                           return current;
                         },
                         key, rowSubjects<Traits>(key));
  }

 protected:
  virtual void applyCandidate(const Entity& row) = 0;
  // Fails with the format error of the first field that does not parse.
  virtual Entity collectCandidate() const = 0;

 private:
  std::optional<Link> linkValue() const { return linkKey.value(); }

  // The guard of every form and write operation, in this order: busy, then the link.
  std::exception_ptr guardFailure() const {
    if (busy.value()) return std::make_exception_ptr(BusyException());
    if (!linkKey.value() || !Table::usable(*linkKey.value())) return std::make_exception_ptr(LinkNotLoadedException());
    return nullptr;
  }

  // A write's guard: the one above, then the rows of the link must have
  // loaded (the form or a selection may still be the link's before).
  std::exception_ptr writeGuardFailure() const {
    if (auto refused = guardFailure()) return refused;
    if (!rowsLoaded()) return std::make_exception_ptr(RecordNotLoadedError());
    return nullptr;
  }

  template <class Start>
  QFuture<void> guarded(Start start) {
    if (auto refused = guardFailure()) return failedFuture<void>(refused);
    return start(LinkedTicket<Link>{operations_.take(), *linkKey.value()});
  }

  // A create's follow-up: applied only while current; a failure always
  // reaches the caller, and sets `error` only while current.
  template <class T, class Apply>
  QFuture<void> follow(const LinkedTicket<Link>& ticket, QFuture<T> work, Apply apply) {
    Completion completion;
    work.then(QCoreApplication::instance(), guardedBy(this, [this, ticket, completion, apply](QFuture<T> done) {
                try {
                  T value = done.result();
                  if (!ticket.isCurrent(operations_, linkValue())) throw OperationOvertakenError();
                  apply(value);
                  completion.succeed();
                } catch (...) {
                  const auto failure = std::current_exception();
                  if (ticket.isCurrent(operations_, linkValue()) && !isOvertaken(failure)) {
                    error = QString::fromStdString(zelkErrorMessage(failure));
                  }
                  completion.fail(failure);
                }
              }));
    return completion.future();
  }

  static bool isOvertaken(const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const OperationOvertakenError&) {
      return true;
    } catch (...) {
      return false;
    }
  }

  // What the row dialog's form was last filled with (a new link, create,
  // edit): the key the next persist updates (none: it stores a new row), the
  // row that update compares with (as read by edit, or as last saved), and
  // which filling it is, counted.
  struct Form {
    std::optional<Key> key;
    std::optional<Entity> row;
    std::uint64_t generation = 0;

    void refill(std::optional<Key> filledKey = std::nullopt, std::optional<Entity> filledRow = std::nullopt) {
      settle(std::move(filledKey), std::move(filledRow));
      ++generation;
    }
    // A save of the same filling: the row as saved, under the key the next persist updates.
    void settle(std::optional<Key> savedKey, std::optional<Entity> savedRow) {
      key = std::move(savedKey);
      row = std::move(savedRow);
    }
  };

  std::shared_ptr<Repository> repository_;
  ActivityLogPoster log_;
  RunCounter refreshes_;
  RunCounter operations_;
  Form form_;
  std::optional<std::string> storedElsewhere_;
  std::optional<std::string> copiedTo_;
  bool landedAgain_ = false;
  // The link the rows shown were read for by the last refresh that succeeded.
  std::optional<Link> shownLink_;
};

}  // namespace zelk
