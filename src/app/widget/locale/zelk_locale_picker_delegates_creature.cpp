// The creature entries of the locale catalogue: creature_template_locale,
// owner entry, texts Name ("name") and Title ("title").
#include <stdexcept>

#include "repository/creature/creature_template_locale_repository.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

QString textOf(const std::optional<std::string>& text) { return QString::fromStdString(text.value_or(std::string())); }

struct CreatureTemplateLocaleTraits {
  using Repository = CreatureTemplateLocaleRepository;
  using Entity = CreatureTemplateLocaleEntity;
  using Key = CreatureTemplateLocaleKey;
  using Brief = BriefCreatureTemplateLocaleEntity;

  static std::int64_t count(const Repository& r, std::int64_t owner) { return r.countCreatureTemplateLocales(owner); }
  static std::vector<Brief> briefs(const Repository& r, std::int64_t owner) {
    return r.getBriefCreatureTemplateLocales(owner);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getCreatureTemplateLocale(key); }
  static void apply(const Repository& r, const std::vector<Entity>& inserts, const std::vector<Key>& deletes,
                    const Repository::Updates& updates) {
    r.applyCreatureTemplateLocaleChanges(inserts, deletes, updates);
  }
  static Key key(std::int64_t owner, const std::string& locale) { return {.entry = owner, .locale = locale}; }
  static Key keyOfBrief(const Brief& brief) { return brief.key(); }
  static QMap<QString, QString> values(const Entity& e, const QString&) {
    return {{QStringLiteral("locale"), QString::fromStdString(e.locale)},
            {QStringLiteral("name"), textOf(e.name)},
            {QStringLiteral("title"), textOf(e.title)}};
  }
  static Entity newRecord(std::int64_t owner, const std::string& locale, const QString& fieldKey,
                          const std::string& text) {
    Entity e{.entry = owner, .locale = {}, .name = "", .title = "", .verifiedBuild = 0};
    return withText(std::move(e), locale, fieldKey, text);
  }
  // The stored row with the new locale and the one text changed.
  static Entity withText(Entity stored, const std::string& locale, const QString& fieldKey,
                         const std::string& text) {
    stored.locale = locale;
    if (fieldKey == QLatin1String("name")) {
      stored.name = text;
    } else if (fieldKey == QLatin1String("title")) {
      stored.title = text;
    } else {
      throw std::invalid_argument("unknown creature locale field: " + fieldKey.toStdString());
    }
    return stored;
  }
};

DatabaseLocaleEditorDelegate creatureTemplateField(const char* fieldKey, const char* header) {
  return ownerLocaleDelegate<CreatureTemplateLocaleTraits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));
}

}  // namespace

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::creatureTemplateName() {
  static const DatabaseLocaleEditorDelegate delegate = creatureTemplateField("name", "名称");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::creatureTemplateTitle() {
  static const DatabaseLocaleEditorDelegate delegate = creatureTemplateField("title", "称号");
  return delegate;
}

}  // namespace zelk
