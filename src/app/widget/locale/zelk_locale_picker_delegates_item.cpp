// The item entries of the locale catalogue: item_template_locale, owner ID,
// texts Name ("name") and Description ("description"). A row shows only the
// member's own text; a save carries the other text over from the stored row.
#include <stdexcept>

#include "repository/item/item_template_locale_repository.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

struct ItemTemplateLocaleTraits {
  using Repository = ItemTemplateLocaleRepository;
  using Entity = ItemTemplateLocaleEntity;
  using Key = ItemTemplateLocaleKey;
  using Brief = BriefItemTemplateLocaleEntity;

  static std::int64_t count(const Repository& r, std::int64_t owner) { return r.countItemTemplateLocales(owner); }
  static std::vector<Brief> briefs(const Repository& r, std::int64_t owner) {
    return r.getBriefItemTemplateLocales(owner);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getItemTemplateLocale(key); }
  static void apply(const Repository& r, const std::vector<Entity>& inserts, const std::vector<Key>& deletes,
                    const Repository::Updates& updates) {
    r.applyItemTemplateLocaleChanges(inserts, deletes, updates);
  }
  static Key key(std::int64_t owner, const std::string& locale) { return {.id = owner, .locale = locale}; }
  static Key keyOfBrief(const Brief& brief) { return brief.key(); }
  static QMap<QString, QString> values(const Entity& e, const QString& fieldKey) {
    const auto& text = fieldKey == QLatin1String("description") ? e.description : e.name;
    return {{QStringLiteral("locale"), QString::fromStdString(e.locale)},
            {fieldKey, QString::fromStdString(text.value_or(std::string()))}};
  }
  static Entity newRecord(std::int64_t owner, const std::string& locale, const QString& fieldKey,
                          const std::string& text) {
    Entity e{.id = owner, .locale = {}, .name = "", .description = "", .verifiedBuild = 0};
    return withText(std::move(e), locale, fieldKey, text);
  }
  // The stored row with the new locale and the one text changed.
  static Entity withText(Entity stored, const std::string& locale, const QString& fieldKey,
                         const std::string& text) {
    stored.locale = locale;
    if (fieldKey == QLatin1String("name")) {
      stored.name = text;
    } else if (fieldKey == QLatin1String("description")) {
      stored.description = text;
    } else {
      throw std::invalid_argument("unknown item locale field: " + fieldKey.toStdString());
    }
    return stored;
  }
};

DatabaseLocaleEditorDelegate itemField(const char* fieldKey, const char* header) {
  return ownerLocaleDelegate<ItemTemplateLocaleTraits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));
}

}  // namespace

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::itemName() {
  static const DatabaseLocaleEditorDelegate delegate = itemField("name", "名称");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::itemDescription() {
  static const DatabaseLocaleEditorDelegate delegate = itemField("description", "描述");
  return delegate;
}

}  // namespace zelk
