// The locale editor over one world *_locale table whose rows are keyed by an
// owner id and a locale: loading the owner's rows (at most one page, checked
// against the count) and saving the dialog's changes in one apply. A table
// supplies a Traits type:
//   using Repository, Entity, Key, Brief;
//   static std::int64_t count(const Repository&, std::int64_t owner);
//   static std::vector<Brief> briefs(const Repository&, std::int64_t owner);
//   static std::optional<Entity> get(const Repository&, const Key&);
//   static void apply(const Repository&, inserts, deleteKeys, LocaleUpdates<Key, Entity>, WriteContext&);
//   static Key key(std::int64_t owner, const std::string& locale);
//   static Key keyOfBrief(const Brief&);
//   static QMap<QString, QString> values(const Entity&, const QString& fieldKey);  // "locale" + texts;
//                                                                                 // a NULL text has no entry
//   static LocaleTextMember<Entity> member(const QString& fieldKey);  // unknown: std::invalid_argument
//   static Entity newRecord(std::int64_t owner);  // an added row but its locale and texts
// Only the rows the dialog hands over are written (it leaves out the lines
// the user did not change), and of those only the text the dialog shows
// (locale_text_writes.hpp): every other column keeps what is stored at the
// save, even bytes that do not read as UTF-8, and removing a line clears that
// text, not the row. A save that wrote posts one activity entry (the table, the
// owner as its list names it, Traits::ownerName, and the languages written)
// once it is known to have landed. Both run on the dialog's worker thread; the repository
// comes from the service locator at each call. A table whose texts are
// nullable members and whose repository has the generated names gets its
// Traits from ZELK_OWNER_LOCALE_TRAITS below.
#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/locale_table_repository.hpp"
#include "widget/locale/locale_activity_name.hpp"
#include "widget/locale/locale_row_changes.hpp"
#include "widget/locale/locale_save.hpp"
#include "widget/locale/locale_text_writes.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk {

template <class Traits>
std::vector<DatabaseLocaleRow> loadOwnerLocaleRows(std::int64_t owner, const QString& fieldKey) {
  const auto repository = ServiceLocator::instance().getShared<typename Traits::Repository>();
  const auto briefs = Traits::briefs(*repository, owner);
  const std::int64_t count = Traits::count(*repository, owner);
  if (static_cast<std::int64_t>(briefs.size()) != count) {
    throw RefusedInputException("locale count exceeds the current editor page range",
                                "该记录的翻译有 " + std::to_string(count) + " 条，编辑器最多只能打开 " +
                                    std::to_string(RepositoryMixin::pageSize) + " 条（或翻译在读取时被修改），无法在此编辑");
  }
  std::vector<DatabaseLocaleRow> rows;
  rows.reserve(briefs.size());
  for (const auto& brief : briefs) {
    auto stored = Traits::get(*repository, Traits::keyOfBrief(brief));
    if (!stored) throw RecordNotFoundException();
    rows.push_back(DatabaseLocaleRow::persisted(Traits::values(*stored, fieldKey)));
  }
  return rows;
}

template <class Traits>
void saveOwnerLocaleRows(LocaleWrite& locale, std::int64_t owner, const DatabaseLocaleChanges& changes,
                         const QString& fieldKey) {
  using Entity = typename Traits::Entity;
  using Key = typename Traits::Key;
  const auto repository = ServiceLocator::instance().getShared<typename Traits::Repository>();
  const auto writes = localeTextWrites<Entity, Key>(
      changes, fieldKey, Traits::member(fieldKey),
      [owner](const std::string& locale) { return Traits::key(owner, locale); },
      [&](const Key& key) { return Traits::get(*repository, key); }, [owner] { return Traits::newRecord(owner); });
  if (writes.empty()) return;
  std::string name = std::to_string(owner);
  if constexpr (requires { Traits::ownerName(owner); }) name = Traits::ownerName(owner);
  recordLocaleWrite(locale,
                    {std::string(repository->tableSpec().table), translationAction(writes),
                     translationEntryName(name, writtenLocales(writes)), std::to_string(owner)},
                    [&](WriteContext& write) {
                      Traits::apply(*repository, writes.inserts, writes.deletes, writes.updates, write);
                    });
}

// The column of each field key of the locale record R, as its schema declares it.
template <class R>
QStringList localeKeyColumns(const QStringList& keys) {
  QStringList columns;
  for (const QString& key : keys) {
    QString column = key;
    for (const auto& info : R::schema()) {
      if (key == QLatin1String(info.name.data(), qsizetype(info.name.size()))) {
        column = QString::fromUtf8(info.column.data(), qsizetype(info.column.size()));
      }
    }
    columns << column;
  }
  return columns;
}

// The delegate of one text of the table: keys "locale" and the field key.
template <class Traits>
DatabaseLocaleEditorDelegate ownerLocaleDelegate(const QString& fieldKey, const QString& header) {
  DatabaseLocaleEditorDelegate d;
  d.keys = {QStringLiteral("locale"), fieldKey};
  d.headers = {QStringLiteral("语言"), header};
  d.columns = localeKeyColumns<typename Traits::Entity>(d.keys);
  d.loadRows = [fieldKey](qint64 owner) { return loadOwnerLocaleRows<Traits>(owner, fieldKey); };
  d.save = [fieldKey](LocaleWrite& write, qint64 owner, const DatabaseLocaleChanges& changes) {
    saveOwnerLocaleRows<Traits>(write, owner, changes, fieldKey);
  };
  d.subject = [](qint64 owner) {
    const auto repository = ServiceLocator::instance().getShared<typename Traits::Repository>();
    return WriteSubject::translations(std::string(repository->tableSpec().table), owner);
  };
  return d;
}

// The texts of a table by field key, and what follows from them alone.
template <class Repo, class Ent, class K, class B, std::size_t N>
struct OwnerLocaleTexts {
  using Repository = Repo;
  using Entity = Ent;
  using Key = K;
  using Brief = B;
  using Texts = std::array<std::pair<std::string_view, LocaleTextMember<Ent>>, N>;

  static Key keyOfBrief(const Brief& brief) { return brief.key(); }

  // kind names the table in the error of an unknown field key ("quest").
  static LocaleTextMember<Ent> memberOf(const Texts& texts, const QString& fieldKey, const char* kind) {
    for (const auto& [name, member] : texts) {
      if (fieldKey == QLatin1String(name.data(), qsizetype(name.size()))) return member;
    }
    throw std::invalid_argument("unknown " + std::string(kind) + " locale field: " + fieldKey.toStdString());
  }
};

}  // namespace zelk

// The Traits of the locale table Word (WordRepository, WordEntity, WordKey,
// BriefWordEntity), whose owner is the key's and row's member `owner`, named
// in the log as the list of OwnerList shows it, with its N texts as {field
// key, member} pairs. A row shows only the member's own text (none when
// NULL); an added row has VerifiedBuild 0.
#define ZELK_OWNER_LOCALE_TRAITS(Word, OwnerList, owner, kind, N, ...)                                           \
  struct Word##Traits : OwnerLocaleTexts<Word##Repository, Word##Entity, Word##Key, Brief##Word##Entity, N> {   \
    static std::string ownerName(std::int64_t o) { return listedOwnerName<OwnerList>(o); }                     \
    static const Texts& texts() {                                                                              \
      static const Texts t{{__VA_ARGS__}};                                                                     \
      return t;                                                                                                \
    }                                                                                                          \
    static std::int64_t count(const Repository& r, std::int64_t o) { return r.count##Word##s(o); }            \
    static std::vector<Brief> briefs(const Repository& r, std::int64_t o) { return r.getBrief##Word##s(o); }  \
    static std::optional<Entity> get(const Repository& r, const Key& key) { return r.get##Word(key); }        \
    static void apply(const Repository& r, const std::vector<Entity>& inserts, const std::vector<Key>& deletes, \
                      const Repository::Updates& updates, WriteContext& write) {                               \
      r.apply##Word##Changes(inserts, deletes, updates, write);                                                \
    }                                                                                                          \
    static Key key(std::int64_t o, const std::string& locale) { return {.owner = o, .locale = locale}; }      \
    static LocaleTextMember<Entity> member(const QString& fieldKey) { return memberOf(texts(), fieldKey, kind); } \
    static QMap<QString, QString> values(const Entity& e, const QString& fieldKey) {                           \
      const auto text = member(fieldKey);                                                                      \
      QMap<QString, QString> out{{QStringLiteral("locale"), QString::fromStdString(e.locale)}};                \
      if (e.*text) out.insert(fieldKey, QString::fromStdString(*(e.*text)));                                   \
      return out;                                                                                              \
    }                                                                                                          \
    static Entity newRecord(std::int64_t o) {                                                                  \
      Entity e;                                                                                                \
      e.owner = o;                                                                                             \
      e.verifiedBuild = 0;                                                                                     \
      return e;                                                                                                \
    }                                                                                                          \
  };
