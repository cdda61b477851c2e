#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zelk {

// What a write of unknown outcome is about: a row it wrote (its table and
// key), a new record of a table (the form's record before it is stored, a
// tab's new row of its link), or the translations of one owner in a locale
// table. A write is kept about every row it wrote, so any later write of one
// of them waits for it. Two subjects are one when table, kind and value are
// equal.
class WriteSubject {
 public:
  template <class Key>
  static WriteSubject row(std::string table, const Key& key) {
    return WriteSubject(std::move(table), Kind::row, held(key));
  }
  static WriteSubject newRecord(std::string table) { return WriteSubject(std::move(table), Kind::newRecord, nullptr); }
  template <class Link>
  static WriteSubject link(std::string table, const Link& link) {
    return WriteSubject(std::move(table), Kind::link, held(link));
  }
  template <class Owner>
  static WriteSubject translations(std::string table, const Owner& owner) {
    return WriteSubject(std::move(table), Kind::translations, held(owner));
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
  // An integer key is one value whatever its type (qint64 in a dialog, std::int64_t in a machine).
  template <class T>
  static std::shared_ptr<const Held> held(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      return std::make_shared<const Value<std::int64_t>>(static_cast<std::int64_t>(value));
    } else {
      return std::make_shared<const Value<T>>(value);
    }
  }
  WriteSubject(std::string table, Kind kind, std::shared_ptr<const Held> value)
      : table_(std::move(table)), kind_(kind), value_(std::move(value)) {}

  std::string table_;
  Kind kind_;
  std::shared_ptr<const Held> value_;
};

// The subjects of a write of the row of `key` in the table of Traits: that
// row, and what the table's writes change beside it (a delete that takes the
// row's translations along), which a table declares as
//   static std::vector<WriteSubject> writtenBeside(const Key& key);
template <class Traits, class Key>
std::vector<WriteSubject> rowSubjects(const Key& key) {
  std::vector<WriteSubject> subjects{WriteSubject::row(Traits::kModule, key)};
  if constexpr (requires { Traits::writtenBeside(key); }) {
    for (auto& beside : Traits::writtenBeside(key)) subjects.push_back(std::move(beside));
  }
  return subjects;
}

}  // namespace zelk
