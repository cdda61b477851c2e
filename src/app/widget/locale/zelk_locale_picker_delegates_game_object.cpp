// The game object entries of the locale catalogue: gameobject_template_locale,
// owner entry, texts name ("name") and castBarCaption ("castBarCaption"). A
// row shows only the member's own text; a save carries the other text and the
// build over from the stored row.
#include <stdexcept>

#include "repository/game_object/game_object_template_locale_repository.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

struct GameObjectTemplateLocaleTraits {
  using Repository = GameObjectTemplateLocaleRepository;
  using Entity = GameObjectTemplateLocaleEntity;
  using Key = GameObjectTemplateLocaleKey;
  using Brief = BriefGameObjectTemplateLocaleEntity;

  static std::int64_t count(const Repository& r, std::int64_t owner) {
    return r.countGameObjectTemplateLocales(owner);
  }
  static std::vector<Brief> briefs(const Repository& r, std::int64_t owner) {
    return r.getBriefGameObjectTemplateLocales(owner);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getGameObjectTemplateLocale(key); }
  static void apply(const Repository& r, const std::vector<Entity>& inserts, const std::vector<Key>& deletes,
                    const Repository::Updates& updates) {
    r.applyGameObjectTemplateLocaleChanges(inserts, deletes, updates);
  }
  static Key key(std::int64_t owner, const std::string& locale) { return {.entry = owner, .locale = locale}; }
  static Key keyOfBrief(const Brief& brief) { return brief.key(); }
  static std::optional<std::string>& textOf(Entity& e, const QString& fieldKey) {
    if (fieldKey == QLatin1String("name")) return e.name;
    if (fieldKey == QLatin1String("castBarCaption")) return e.castBarCaption;
    throw std::invalid_argument("unknown game object locale field: " + fieldKey.toStdString());
  }
  static QMap<QString, QString> values(Entity e, const QString& fieldKey) {
    return {{QStringLiteral("locale"), QString::fromStdString(e.locale)},
            {fieldKey, QString::fromStdString(textOf(e, fieldKey).value_or(std::string()))}};
  }
  static Entity newRecord(std::int64_t owner, const std::string& locale, const QString& fieldKey,
                          const std::string& text) {
    return withText({.entry = owner, .locale = {}, .name = "", .castBarCaption = "", .verifiedBuild = 0}, locale,
                    fieldKey, text);
  }
  // The stored row with the new locale and the one text changed.
  static Entity withText(Entity stored, const std::string& locale, const QString& fieldKey,
                         const std::string& text) {
    stored.locale = locale;
    textOf(stored, fieldKey) = text;
    return stored;
  }
};

DatabaseLocaleEditorDelegate gameObjectField(const char* fieldKey, const char* header) {
  return ownerLocaleDelegate<GameObjectTemplateLocaleTraits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));
}

}  // namespace

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::gameObjectName() {
  static const DatabaseLocaleEditorDelegate delegate = gameObjectField("name", "名称");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::gameObjectCaption() {
  static const DatabaseLocaleEditorDelegate delegate = gameObjectField("castBarCaption", "使用说明");
  return delegate;
}

}  // namespace zelk
