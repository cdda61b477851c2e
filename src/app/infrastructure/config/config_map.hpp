// The settings of config.yaml as an insertion-ordered map from key to value.
// Scalars are QVariant bool, qint64, double or QString; unknown nested values
// stay as QVariantList / QVariantMap so a rewrite keeps them.
#pragma once

#include <QVariant>
#include <string>
#include <utility>
#include <vector>

namespace zelk {

class ConfigMap {
 public:
  using Entry = std::pair<std::string, QVariant>;

  ConfigMap() = default;
  ConfigMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }

  bool contains(const std::string& key) const { return find(key) != nullptr; }
  // An invalid QVariant when the key is absent.
  QVariant value(const std::string& key) const {
    const auto* v = find(key);
    return v ? *v : QVariant();
  }
  // Replaces the value in place, or appends a new key at the end.
  void set(const std::string& key, QVariant value) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(key, std::move(value));
  }
  void remove(const std::string& key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
  }
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  // The value's text form ("3307" for the number 3307), or fallback when absent.
  QString text(const std::string& key, const QString& fallback = {}) const {
    const auto* v = find(key);
    if (!v || !v->isValid() || v->isNull()) return fallback;
    if (v->typeId() == QMetaType::Bool) return v->toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v->toString();
  }
  // True only for the boolean true.
  bool isTrue(const std::string& key) const {
    const auto* v = find(key);
    return v && v->typeId() == QMetaType::Bool && v->toBool();
  }

  friend bool operator==(const ConfigMap& a, const ConfigMap& b) { return a.entries_ == b.entries_; }

 private:
  const QVariant* find(const std::string& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  std::vector<Entry> entries_;
};

}  // namespace zelk
