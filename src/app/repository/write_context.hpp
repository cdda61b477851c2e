// What one write carries, handed by whoever starts it (a view model, a use
// case) through the repository to the driver, so no layer learns it from a
// thread of its own. Every write takes it by reference: there is no write
// without one.
//  - the baseline: the row as the form loaded it, so the write's first update
//    of that record type writes only the columns that differ from it (none:
//    no write at all) and a column the user did not touch keeps what another
//    user stored meanwhile;
//  - the copy source: the row a copy was read from, so every insert of that
//    record type (its retry under the next key included) copies the stored
//    bytes on the server, binding only the columns the copy changed;
//  - the key the last INSERT went under, which alone tells, once the COMMIT
//    of a store that moved to the next free key goes unanswered, where the
//    row may have landed;
//  - the receipt of an outcome left unknown, left here by the driver.
// Each value is held with its type: asking for it as another type is a fault
// of the caller and throws WriteContextTypeError, never reads as "none".
// Made and read on one thread, filled on the worker that runs the write; the
// write's future orders the two.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "database/write_receipt.hpp"
#include "entity/zelk_record.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"

namespace zelk {

// A value of a write context asked for as a type other than the one it holds.
class WriteContextTypeError : public StateError {
 public:
  WriteContextTypeError(const char* what, const std::type_info& held, const std::type_info& asked)
      : StateError(std::string("write context ") + what + " holds " + held.name() + ", asked as " + asked.name()) {}
};

// One value of a write context, of the type it was set with.
class WriteContextValue {
 public:
  explicit WriteContextValue(const char* what) : what_(what) {}

  template <class T>
  void set(T value) {
    value_ = std::make_shared<T>(std::move(value));
    type_ = &typeid(T);
  }
  void reset() {
    value_.reset();
    type_ = &typeid(void);
  }
  // Null when empty; WriteContextTypeError when it holds another type.
  template <class T>
  T* get() const {
    if (!value_) return nullptr;
    if (*type_ != typeid(T)) throw WriteContextTypeError(what_, *type_, typeid(T));
    return static_cast<T*>(value_.get());
  }

 private:
  const char* what_;
  std::shared_ptr<void> value_;
  const std::type_info* type_ = &typeid(void);
};

class WriteContext final : public WriteReceiptSink {
 public:
  WriteContext() = default;
  WriteContext(const WriteContext&) = delete;
  WriteContext& operator=(const WriteContext&) = delete;

  // No row (a record never loaded): the update writes every column.
  template <class Entity>
  void setBaseline(std::optional<Entity> loaded) {
    if (loaded) {
      baseline_.set(std::move(*loaded));
    } else {
      baseline_.reset();
    }
  }
  // The update would write `candidate` over a baseline that already holds it:
  // it changes nothing, so nothing is logged.
  template <class Entity>
  bool changesNothing(const Entity& candidate) const {
    const Entity* loaded = baseline_.get<Entity>();
    return loaded && sameStoredValues(*loaded, candidate);
  }
  // The baseline of the write's update of Entity, once.
  template <class Entity>
  std::optional<Entity> takeBaseline() {
    Entity* loaded = baseline_.get<Entity>();
    if (!loaded) return std::nullopt;
    std::optional<Entity> out(std::move(*loaded));
    baseline_.reset();
    return out;
  }

  // The row as read, before the copy changed it; it stays for every insert.
  template <class Entity>
  void setCopySource(Entity source) {
    copySource_.set(std::move(source));
  }
  template <class Entity>
  const Entity* copySource() const {
    return copySource_.get<Entity>();
  }

  // The INSERT about to be sent goes under this key.
  template <class Key>
  void noteSent(const Key& key) {
    sent_.set(key);
  }
  template <class Key>
  std::optional<Key> sent() const {
    const Key* key = sent_.get<Key>();
    return key ? std::optional<Key>(*key) : std::nullopt;
  }

  // The driver: the write's outcome is unknown, and this decides it.
  void leave(std::shared_ptr<WriteReceipt> receipt) override { receipt_ = std::move(receipt); }

  // The end of the write: only a failure of unknown outcome keeps the receipt
  // the driver left.
  void finish(const std::exception_ptr& failure) {
    if (!failure || !MysqlErrorUtil::isCommitUnknown(failure)) receipt_.reset();
  }
  const std::shared_ptr<WriteReceipt>& receipt() const { return receipt_; }

 private:
  WriteContextValue baseline_{"baseline"};
  WriteContextValue copySource_{"copy source"};
  WriteContextValue sent_{"sent key"};
  std::shared_ptr<WriteReceipt> receipt_;
};

}  // namespace zelk
