// The text entries of the locale catalogue: npc_text_locale (owner ID, sixteen texts) and
// gossip_menu_option_locale (owner an option's key, the zhCN row alone: OptionText and BoxText). Both
// save one text of a row (locale_text_writes.hpp).
#include <any>
#include <array>
#include <stdexcept>

#include "repository/text/text_locale_repositories.hpp"
#include "use_case/text/gossip_menu_option_use_cases.hpp"
#include "use_case/text/text_activity.hpp"
#include "widget/locale/locale_activity_name.hpp"
#include "widget/locale/locale_row_changes.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/locale_text_writes.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

// A NULL text has no entry, so the dialog can tell it from an empty one.
void insertText(QMap<QString, QString>& values, const QString& key, const std::optional<std::string>& text) {
  if (text) values.insert(key, QString::fromStdString(*text));
}

// The text field of a locale record named by its field key, or null.
template <class R>
std::optional<std::string> R::*textField(const QString& fieldKey) {
  const std::string key = fieldKey.toStdString();
  for (const auto& info : R::schema()) {
    if (info.name != key) continue;
    // A matching name is not enough: get_if yields null for a member of another type, so a key
    // naming a column that is not an optional text ends in the null return, as an unknown name
    // does.
    if (auto* member = std::get_if<std::optional<std::string> R::*>(&info.member)) return *member;
  }
  return nullptr;
}

// The static hooks ownerLocaleDelegate is instantiated with for npc_text_locale. The texts are
// found through Entity::schema() instead of a list written out here, so the schema's names must
// equal the field keys that npcTextField builds.
struct NpcTextLocaleTraits {
  using Repository = NpcTextLocaleRepository;
  using Entity = NpcTextLocaleEntity;
  using Key = NpcTextLocaleKey;
  using Brief = BriefNpcTextLocaleEntity;

  static std::string ownerName(std::int64_t owner) { return std::string(kNpcTextTitle) + " " + std::to_string(owner); }
  static std::int64_t count(const Repository& r, std::int64_t owner) { return r.countNpcTextLocales(owner); }
  static std::vector<Brief> briefs(const Repository& r, std::int64_t owner) { return r.getBriefNpcTextLocales(owner); }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getNpcTextLocale(key); }
  static void apply(const Repository& r, const std::vector<Entity>& inserts, const std::vector<Key>& deletes,
                    const Repository::Updates& updates, WriteContext& write) {
    r.applyNpcTextLocaleChanges(inserts, deletes, updates, write);
  }
  static Key key(std::int64_t owner, const std::string& locale) { return {.id = owner, .locale = locale}; }
  static Key keyOfBrief(const Brief& brief) { return brief.key(); }
  // "locale" and all sixteen texts.
  static QMap<QString, QString> values(const Entity& e, const QString&) {
    // The locale entry is there even when the sixteen texts are NULL. The field key is ignored, so
    // a row holds the same entries whichever text its delegate edits.
    QMap<QString, QString> out{{QStringLiteral("locale"), QString::fromStdString(e.locale)}};
    for (const auto& info : Entity::schema()) {
      if (auto* member = std::get_if<std::optional<std::string> Entity::*>(&info.member)) {
        // The key is built from pointer and length, so it needs no terminating zero. In e.**member
        // the inner star reads the member pointer out of the variant and .* applies it to the
        // record.
        insertText(out, QString::fromUtf8(info.name.data(), qsizetype(info.name.size())), e.**member);
      }
    }
    return out;
  }
  static LocaleTextMember<Entity> member(const QString& fieldKey) {
    const auto found = textField<Entity>(fieldKey);
    // Stops here because a null member pointer must not be applied to a record.
    if (!found) throw std::invalid_argument("unknown npc_text locale field: " + fieldKey.toStdString());
    return found;
  }
  static Entity newRecord(std::int64_t owner) {
    Entity e;
    e.id = owner;
    return e;
  }
};

DatabaseLocaleEditorDelegate npcTextField(int entry, int variant) {
  // Entry 3, variant 1 gives the key "text31" and the header "文本3-1". One digit each keeps the
  // keys distinct.
  const QString suffix = QString::number(entry) + QString::number(variant);
  return ownerLocaleDelegate<NpcTextLocaleTraits>(QStringLiteral("text") + suffix,
                                                  QStringLiteral("文本%1-%2").arg(entry).arg(variant));
}

using OptionLocale = GossipMenuOptionLocaleEntity;
using OptionLocaleKey = GossipMenuOptionLocaleKey;

// Unlike textField, this throws on an unknown key itself, so its callers need no null check.
std::optional<std::string> OptionLocale::*optionLocaleText(const QString& fieldKey) {
  if (fieldKey == QLatin1String("optionText")) return &OptionLocale::optionText;
  if (fieldKey == QLatin1String("boxText")) return &OptionLocale::boxText;
  throw std::invalid_argument("unknown gossip_menu_option locale field: " + fieldKey.toStdString());
}

std::vector<DatabaseLocaleRow> loadGossipMenuOptionLocaleRows(const std::any& owner) {
  // The owner must hold exactly a GossipMenuOptionKey; any other content makes any_cast throw
  // std::bad_any_cast.
  const auto key = std::any_cast<GossipMenuOptionKey>(owner);
  const auto repository = ServiceLocator::instance().getShared<GossipMenuOptionLocaleRepository>();
  const auto row = repository->getGossipMenuOptionLocale({.menuId = key.menuId, .optionId = key.optionId, .locale = "zhCN"});
  // No stored row gives an empty list, while a row whose two texts are both NULL still gives one
  // row, holding only its locale.
  if (!row) return {};
  QMap<QString, QString> values{{QStringLiteral("locale"), QString::fromStdString(row->locale)}};
  insertText(values, QStringLiteral("optionText"), row->optionText);
  insertText(values, QStringLiteral("boxText"), row->boxText);
  return {DatabaseLocaleRow::persisted(std::move(values))};
}

// The dialog edits one of the two texts of the zhCN row, as the other translation dialogs do.
void saveGossipMenuOptionLocaleField(LocaleWrite& locale, const std::any& owner, const DatabaseLocaleChanges& changes,
                                     const QString& fieldKey) {
  const auto option = std::any_cast<GossipMenuOptionKey>(owner);
  const auto repository = ServiceLocator::instance().getShared<GossipMenuOptionLocaleRepository>();
  // Works out the inserts, deletes and updates before anything is written; an unknown field key
  // throws at this point. The callbacks build a row's key from a language, read the stored row,
  // and make a new row that carries only the option's key. Inside the first one, locale is the
  // language code and hides the LocaleWrite of the same name.
  const auto writes = localeTextWrites<OptionLocale, OptionLocaleKey>(
      changes, fieldKey, optionLocaleText(fieldKey),
      [&](const std::string& locale) {
        return OptionLocaleKey{.menuId = option.menuId, .optionId = option.optionId, .locale = locale};
      },
      [&](const OptionLocaleKey& key) { return repository->getGossipMenuOptionLocale(key); },
      [&] { return OptionLocale{.menuId = option.menuId, .optionId = option.optionId}; });
  // Returns before recordLocaleWrite, so a save without changes neither touches the table nor logs
  // an entry.
  if (writes.empty()) return;
  recordLocaleWrite(locale,
                    {std::string(repository->tableSpec().table), translationAction(writes),
                     translationEntryName(gossipMenuOptionName(option), writtenLocales(writes)),
                     gossipMenuOptionKey(option)},
                    [&](WriteContext& write) {
                      repository->applyGossipMenuOptionLocaleChanges(writes.inserts, writes.deletes, writes.updates,
                                                                     write);
                    });
}

CompositeKeyLocaleEditorDelegate gossipMenuOptionField(const char* fieldKey, const char* header) {
  const QString key = QString::fromUtf8(fieldKey);
  CompositeKeyLocaleEditorDelegate d;
  // Keys and headers pair up by position: the language first, then the edited text. The columns on
  // the line after are derived from d.keys, so the keys have to be set before them.
  d.keys = {QStringLiteral("locale"), key};
  d.headers = {QStringLiteral("语言"), QString::fromUtf8(header)};
  d.columns = localeKeyColumns<OptionLocale>(d.keys);
  d.loadRows = [](const std::any& owner) { return loadGossipMenuOptionLocaleRows(owner); };
  // The key is captured by value because the delegate outlives this function's locals.
  d.save = [key](LocaleWrite& write, const std::any& owner, const DatabaseLocaleChanges& changes) {
    saveGossipMenuOptionLocaleField(write, owner, changes, key);
  };
  // The field key is not part of the subject, so the OptionText and BoxText editors of one option
  // name the same subject.
  d.subject = [](const std::any& owner) {
    const auto repository = ServiceLocator::instance().getShared<GossipMenuOptionLocaleRepository>();
    return WriteSubject::translations(std::string(repository->tableSpec().table),
                                      std::any_cast<GossipMenuOptionKey>(owner));
  };
  return d;
}

}  // namespace

const CompositeKeyLocaleEditorDelegate& ZelkLocalePickerDelegates::gossipMenuOptionOptionText() {
  static const CompositeKeyLocaleEditorDelegate delegate = gossipMenuOptionField("optionText", "选项文本");
  return delegate;
}

const CompositeKeyLocaleEditorDelegate& ZelkLocalePickerDelegates::gossipMenuOptionBoxText() {
  static const CompositeKeyLocaleEditorDelegate delegate = gossipMenuOptionField("boxText", "确认文本");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::npcTextText(int entry, int variant) {
  // The first call builds all sixteen delegates at once. Slot i holds entry i / 2, variant i % 2:
  // slot 7 is entry 3, variant 1, the same slot the return line finds as 3 * 2 + 1.
  static const std::array<DatabaseLocaleEditorDelegate, 16> delegates = [] {
    std::array<DatabaseLocaleEditorDelegate, 16> out;
    for (int i = 0; i < 16; ++i) out[std::size_t(i)] = npcTextField(i / 2, i % 2);
    return out;
  }();
  // Both numbers are checked separately, since a bad pair can still give a valid index: entry 0,
  // variant 2 would land on slot 2, which is entry 1, variant 0.
  if (entry < 0 || entry > 7 || variant < 0 || variant > 1) throw std::out_of_range("no npc_text locale text");
  return delegates[std::size_t(entry * 2 + variant)];
}

}  // namespace zelk
