// What one write carries, handed by whoever starts it (a view model, a use
// case) through the repository to the driver, so no layer learns it from a
// thread of its own:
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
//  - the tables written and whether each rolls back, as the driver told;
//  - the receipt of an outcome left unknown, once the write ended.
// Made and read on one thread, filled on the worker that runs the write; the
// write's future orders the two.
#pragma once

#include <any>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "database/write_receipt.hpp"
#include "quib/write_target.hpp"

namespace zelk {

class WriteContext final : public quib::WriteNotes {
 public:
  struct WrittenTable {
    quib::TableName table;
    bool rollsBack = true;
    bool operator==(const WrittenTable&) const = default;
  };

  WriteContext() = default;
  WriteContext(const WriteContext&) = delete;
  WriteContext& operator=(const WriteContext&) = delete;

  // No row (a record never loaded): the update writes every column.
  template <class Entity>
  void setBaseline(std::optional<Entity> loaded) {
    if (loaded) {
      baseline_ = std::move(*loaded);
    } else {
      baseline_.reset();
    }
  }
  // The baseline of the write's next update of Entity, once.
  template <class Entity>
  std::optional<Entity> takeBaseline() {
    Entity* loaded = std::any_cast<Entity>(&baseline_);
    if (!loaded) return std::nullopt;
    std::optional<Entity> out(std::move(*loaded));
    baseline_.reset();
    return out;
  }

  // The row as read, before the copy changed it; it stays for every insert.
  template <class Entity>
  void setCopySource(Entity source) {
    copySource_ = std::move(source);
  }
  template <class Entity>
  const Entity* copySource() const {
    return std::any_cast<Entity>(&copySource_);
  }

  // The INSERT about to be sent goes under this key.
  template <class Key>
  void noteSent(const Key& key) {
    sent_ = key;
  }
  template <class Key>
  std::optional<Key> sent() const {
    const Key* key = std::any_cast<Key>(&sent_);
    return key ? std::optional<Key>(*key) : std::nullopt;
  }

  void wrote(const quib::TableName& table, bool rollsBack) override {
    for (const auto& known : tables_) {
      if (known.table == table) return;
    }
    tables_.push_back({table, rollsBack});
  }
  // In the order first written.
  const std::vector<WrittenTable>& tables() const { return tables_; }

  // The end of the write: a failure of unknown outcome leaves its receipt.
  void finish(const std::exception_ptr& failure) { receipt_ = failure ? writeReceiptOf(failure) : nullptr; }
  const std::shared_ptr<WriteReceipt>& receipt() const { return receipt_; }

 private:
  std::any baseline_;
  std::any copySource_;
  std::any sent_;
  std::vector<WrittenTable> tables_;
  std::shared_ptr<WriteReceipt> receipt_;
};

}  // namespace zelk
