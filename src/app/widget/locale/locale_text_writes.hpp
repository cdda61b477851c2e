// What a translations dialog's save writes to a *_locale table whose rows hold
// one or more texts of an owner per locale. The dialog shows one of the texts,
// so its save changes that text alone:
// - a removed line clears the text in its locale's row (NULL, the column's
//   default); the row goes in the same transaction only when none of its
//   texts is left (LocaleUpdate::dropWhenEmpty);
// - a line added under a locale just removed fills the text in again, and a
//   line moved onto such a locale carries only its text there, so neither
//   collides with the row that stays;
// - any other added line is a new row with this text alone, every other text
//   at its default (NULL) and the rest as the table's new row gives it;
// - a loaded line changes its text and, when its locale was edited, moves its
//   row to that locale.
// The texts of a row are its record's nullable text members. Runs on the
// dialog's worker thread, reading the stored rows through `get`.
#pragma once

#include <QString>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/locale_table_repository.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/locale/locale_row_changes.hpp"

namespace zelk {

template <class Entity>
using LocaleTextMember = std::optional<std::string> Entity::*;

template <class Entity, class Key>
struct LocaleTextWrites {
  std::vector<Entity> inserts;
  std::vector<Key> deletes;
  LocaleUpdates<Key, Entity> updates;

  bool empty() const { return inserts.empty() && deletes.empty() && updates.empty(); }
};

// Every nullable text member of the record.
template <class Entity>
std::vector<LocaleTextMember<Entity>> localeTextMembers() {
  std::vector<LocaleTextMember<Entity>> out;
  for (const auto& info : Entity::schema()) {
    if (const auto* member = std::get_if<LocaleTextMember<Entity>>(&info.member)) out.push_back(*member);
  }
  return out;
}

// keyOf(locale) -> Key of the owner's row; get(Key) -> std::optional<Entity>,
// the row as stored; fresh() -> the owner's new row (its owner and other
// columns set, texts and locale filled in here).
template <class Entity, class Key, class KeyOf, class Get, class Fresh>
LocaleTextWrites<Entity, Key> localeTextWrites(const DatabaseLocaleChanges& changes, const QString& fieldKey,
                                               LocaleTextMember<Entity> text, KeyOf keyOf, Get get, Fresh fresh) {
  LocaleTextWrites<Entity, Key> writes;
  auto& updates = writes.updates;
  const auto storedRow = [&](const Key& key) {
    auto stored = get(key);
    if (!stored) throw RecordNotFoundException();
    return std::move(*stored);
  };
  const auto cleared = [&](const Key& key, const Entity& stored) {
    Entity record = stored;
    record.*text = std::nullopt;
    updates.emplace_back(key, std::move(record), stored, true);
  };
  // The rows of the removed locales, by locale: index into updates.
  std::map<std::string, std::size_t> removed;
  for (const QString& locale : changes.deletedLocales) {
    const std::string code = locale.toStdString();
    const Key key = keyOf(code);
    // A row gone meanwhile fails the save in its transaction, as a delete of it does.
    auto stored = get(key);
    if (!stored) {
      writes.deletes.push_back(key);
      continue;
    }
    removed.emplace(code, updates.size());
    cleared(key, *stored);
  }
  // A removed locale takes one line; a second one collides as any line under a stored locale does.
  std::set<std::string> refilled;
  const auto takes = [&](const std::string& locale) { return removed.contains(locale) && !refilled.contains(locale); };
  const auto refill = [&](const std::string& locale, std::optional<std::string> value) {
    refilled.insert(locale);
    auto& update = updates[removed.at(locale)];
    update.dropWhenEmpty = !value;
    update.record.*text = std::move(value);
  };
  for (const DatabaseLocaleRow& row : changes.rows) {
    const std::string locale = row.values().value(QStringLiteral("locale")).toStdString();
    const auto value = localeRowText(row, fieldKey);
    if (!row.locale()) {
      if (takes(locale)) {
        refill(locale, value.value_or(std::string()));
        continue;
      }
      Entity added = fresh();
      for (const auto member : localeTextMembers<Entity>()) added.*member = std::nullopt;
      added.locale = locale;
      added.*text = value.value_or(std::string());
      writes.inserts.push_back(std::move(added));
      continue;
    }
    const std::string loadedLocale = row.locale()->toStdString();
    const Key key = keyOf(loadedLocale);
    Entity stored = storedRow(key);
    if (locale != loadedLocale && takes(locale)) {
      refill(locale, value ? value : stored.*text);
      cleared(key, stored);
      continue;
    }
    Entity updated = stored;
    updated.locale = locale;
    if (value) updated.*text = *value;
    // One entry per key, in first-seen order, written as far as it differs
    // from the row it was made from.
    bool replaced = false;
    for (auto& update : updates) {
      if (update.key == key) {
        update.record = updated;
        replaced = true;
      }
    }
    if (!replaced) updates.emplace_back(key, std::move(updated), std::move(stored));
  }
  return writes;
}

}  // namespace zelk
