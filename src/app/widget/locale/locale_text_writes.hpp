// What a translations dialog's save writes to a *_locale table whose rows hold
// one or more texts of an owner per locale. The dialog shows one of the texts,
// so its save changes that text alone and never moves a row:
// - a line that leaves its locale (removed, or moved to another one) clears
//   the text in that locale's row (NULL, the column's default); the row goes
//   in the same transaction only when none of its texts is left
//   (LocaleUpdate::dropWhenEmpty);
// - a line that arrives at a locale (added, or moved there) puts its text into
//   that locale's row: a row its line just left, or a stored row whose text is
//   empty (NULL or ''), keeps its other texts; without a row it is a new row
//   with this text alone, every other text at its default (NULL) and the rest
//   as the table's new row gives it;
// - a loaded line that keeps its locale changes its text.
// One locale takes one line that holds a text: a second line there, or a
// line arriving where a stored text stays, fails the whole save before
// anything is written, as a duplicate key does. The texts of a row are its record's nullable text
// members. Runs on the dialog's worker thread, reading the stored rows
// through `get`.
#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "infrastructure/errors/refused_column_value.hpp"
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
  // The stored rows the save writes, by locale, each once: index into updates,
  // its `loaded` the row as read here, so only what differs from it is written.
  std::map<std::string, std::size_t> rows;
  const auto rowOf = [&](const std::string& locale) -> std::optional<std::size_t> {
    if (const auto it = rows.find(locale); it != rows.end()) return it->second;
    const Key key = keyOf(locale);
    auto stored = get(key);
    if (!stored) return std::nullopt;
    rows.emplace(locale, updates.size());
    updates.emplace_back(key, *stored, stored);
    return updates.size() - 1;
  };
  const auto storedText = [&](std::size_t row) -> const std::optional<std::string>& {
    return (*updates[row].loaded).*text;
  };
  // The column of the locale, so the dialog names its language field.
  std::string localeColumn = "locale";
  for (const auto& info : Entity::schema()) {
    if (info.name == "locale") localeColumn = std::string(info.column);
  }
  const auto collides = [localeColumn](const std::string& locale) {
    return TakenKeyException::amongWrites("two lines of the translations dialog at locale '" + locale + "'",
                                          {localeColumn});
  };

  // Departures first, so a line can arrive where another one left.
  std::set<std::string> vacated;
  const auto vacate = [&](const std::string& locale, std::size_t row) {
    updates[row].record.*text = std::nullopt;
    updates[row].dropWhenEmpty = true;
    vacated.insert(locale);
  };
  for (const QString& locale : changes.deletedLocales) {
    const std::string code = locale.toStdString();
    // A row gone meanwhile fails the save in its transaction, as a delete of it does.
    if (const auto row = rowOf(code)) {
      vacate(code, *row);
    } else {
      writes.deletes.push_back(keyOf(code));
    }
  }
  // A moved line carries the text it shows: as typed, else as stored.
  std::vector<std::optional<std::string>> carried(changes.rows.size());
  for (std::size_t i = 0; i < changes.rows.size(); ++i) {
    const DatabaseLocaleRow& line = changes.rows[i];
    if (!line.locale()) continue;
    const std::string from = line.locale()->toStdString();
    if (line.values().value(QStringLiteral("locale")).toStdString() == from) continue;
    const auto row = rowOf(from);
    if (!row) throw RecordNotFoundException();
    const auto value = localeRowText(line, fieldKey);
    carried[i] = value ? value : storedText(*row);
    vacate(from, *row);
  }

  // One line a locale: a second line that holds a text there collides.
  std::set<std::string> taken;
  const auto take = [&](const std::string& locale) {
    if (!taken.insert(locale).second) throw collides(locale);
  };
  const auto localeOf = [](const DatabaseLocaleRow& line) {
    return line.values().value(QStringLiteral("locale")).toStdString();
  };
  const auto stays = [&](const DatabaseLocaleRow& line) {
    return line.locale() && localeOf(line) == line.locale()->toStdString();
  };
  // The lines that keep their locale first: one left empty takes a line arriving there.
  std::set<std::string> kept;
  for (const DatabaseLocaleRow& line : changes.rows) {
    if (!stays(line)) continue;
    const std::string locale = localeOf(line);
    const auto row = rowOf(locale);
    if (!row) throw RecordNotFoundException();
    if (const auto value = localeRowText(line, fieldKey)) updates[*row].record.*text = *value;
    kept.insert(locale);
    if (const auto& shown = updates[*row].record.*text; shown && !shown->empty()) take(locale);
  }
  for (std::size_t i = 0; i < changes.rows.size(); ++i) {
    const DatabaseLocaleRow& line = changes.rows[i];
    if (stays(line)) continue;
    const std::string locale = localeOf(line);
    take(locale);
    // An added line is written as shown, '' for an empty one.
    const std::optional<std::string> arriving =
        line.locale() ? carried[i] : localeRowText(line, fieldKey).value_or(std::string());
    if (vacated.contains(locale)) {
      auto& update = updates[rows.at(locale)];
      update.record.*text = arriving;
      update.dropWhenEmpty = !arriving;
      continue;
    }
    if (const auto row = rowOf(locale)) {
      const auto& stored = storedText(*row);
      if (!kept.contains(locale) && stored && !stored->empty()) throw collides(locale);
      if (arriving) updates[*row].record.*text = arriving;
      continue;
    }
    Entity added = fresh();
    for (const auto member : localeTextMembers<Entity>()) added.*member = std::nullopt;
    added.locale = locale;
    added.*text = arriving;
    writes.inserts.push_back(std::move(added));
  }
  // A row read only to look at it is not written.
  std::erase_if(updates, [](const LocaleUpdate<Key, Entity>& update) {
    return !update.dropWhenEmpty && update.record == *update.loaded;
  });
  return writes;
}

}  // namespace zelk
