#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zelk {

// What a write of unknown outcome is about: its table (the machine's module)
// and the row it wrote (by its key), the table's new record, the link a tab
// wrote for, or the translations of one owner in a locale table. Two subjects
// are one when table, kind and value are equal.
class WriteSubject {
 public:
  template <class Key>
  static WriteSubject row(std::string table, const Key& key) {
    return WriteSubject(std::move(table), Kind::row, std::make_shared<const Value<Key>>(key));
  }
  static WriteSubject newRecord(std::string table) { return WriteSubject(std::move(table), Kind::newRecord, nullptr); }
  template <class Link>
  static WriteSubject link(std::string table, const Link& link) {
    return WriteSubject(std::move(table), Kind::link, std::make_shared<const Value<Link>>(link));
  }
  template <class Owner>
  static WriteSubject translations(std::string table, const Owner& owner) {
    return WriteSubject(std::move(table), Kind::translations, std::make_shared<const Value<Owner>>(owner));
  }

  bool operator==(const WriteSubject& other) const {
    if (table_ != other.table_ || kind_ != other.kind_) return false;
    if (!value_ || !other.value_) return !value_ && !other.value_;
    return value_->equals(*other.value_);
  }

 private:
  enum class Kind { row, newRecord, link, translations };
  struct Held {
    virtual ~Held() = default;
    virtual bool equals(const Held& other) const = 0;
  };
  template <class T>
  struct Value final : Held {
    explicit Value(T held) : value(std::move(held)) {}
    bool equals(const Held& other) const override {
      const auto* same = dynamic_cast<const Value*>(&other);
      return same && same->value == value;
    }
    T value;
  };
  WriteSubject(std::string table, Kind kind, std::shared_ptr<const Held> value)
      : table_(std::move(table)), kind_(kind), value_(std::move(value)) {}

  std::string table_;
  Kind kind_;
  std::shared_ptr<const Held> value_;
};

}  // namespace zelk
