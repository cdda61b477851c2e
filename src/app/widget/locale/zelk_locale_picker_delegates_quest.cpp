// The quest entries of the locale catalogue: quest_template_locale (nine
// texts), quest_offer_reward_locale (RewardText) and
// quest_request_items_locale (CompletionText), owner the quest's ID. A row
// added in the editor carries only its one text (the others empty) and
// VerifiedBuild 0; a row edited keeps every other column as stored.
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "repository/quest/quest_locale_repository.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"

namespace zelk {

namespace {

template <class Entity>
using TextMember = std::optional<std::string> Entity::*;

// A table's texts by field key, and its repository's names.
template <class Repo, class Ent, class K, class B, std::size_t N>
struct QuestLocaleTraits {
  using Repository = Repo;
  using Entity = Ent;
  using Key = K;
  using Brief = B;
  using Texts = std::array<std::pair<std::string_view, TextMember<Ent>>, N>;

  static Key key(std::int64_t owner, const std::string& locale) { return {.id = owner, .locale = locale}; }
  static Key keyOfBrief(const Brief& brief) { return brief.key(); }

  static TextMember<Ent> memberOf(const Texts& texts, const QString& fieldKey) {
    for (const auto& [name, member] : texts) {
      if (fieldKey == QLatin1String(name.data(), qsizetype(name.size()))) return member;
    }
    throw std::invalid_argument("unknown quest locale field: " + fieldKey.toStdString());
  }
};

#define ZELK_QUEST_LOCALE_TRAITS_(Word, N, ...)                                                                \
  struct Word##Traits : QuestLocaleTraits<Word##Repository, Word##Entity, Word##Key, Brief##Word##Entity, N> { \
    static const Texts& texts() {                                                                              \
      static const Texts t{{__VA_ARGS__}};                                                                     \
      return t;                                                                                                \
    }                                                                                                          \
    static std::int64_t count(const Repository& r, std::int64_t owner) { return r.count##Word##s(owner); }    \
    static std::vector<Brief> briefs(const Repository& r, std::int64_t owner) {                                \
      return r.getBrief##Word##s(owner);                                                                       \
    }                                                                                                          \
    static std::optional<Entity> get(const Repository& r, const Key& key) { return r.get##Word(key); }        \
    static void apply(const Repository& r, const std::vector<Entity>& inserts, const std::vector<Key>& deletes, \
                      const Repository::Updates& updates) {                                                    \
      r.apply##Word##Changes(inserts, deletes, updates);                                                       \
    }                                                                                                          \
    static QMap<QString, QString> values(const Entity& e, const QString& fieldKey) {                           \
      const auto member = memberOf(texts(), fieldKey);                                                         \
      return {{QStringLiteral("locale"), QString::fromStdString(e.locale)},                                    \
              {fieldKey, QString::fromStdString((e.*member).value_or(std::string()))}};                        \
    }                                                                                                          \
    static Entity withText(Entity stored, const std::string& locale, const QString& fieldKey,                  \
                           const std::string& text) {                                                          \
      const auto member = memberOf(texts(), fieldKey);                                                         \
      stored.locale = locale;                                                                                  \
      stored.*member = text;                                                                                   \
      return stored;                                                                                           \
    }                                                                                                          \
    static Entity newRecord(std::int64_t owner, const std::string& locale, const QString& fieldKey,            \
                            const std::string& text) {                                                         \
      Entity e;                                                                                                \
      e.id = owner;                                                                                            \
      for (const auto& text : texts()) e.*(text.second) = std::string();                                    \
      e.verifiedBuild = 0;                                                                                     \
      return withText(std::move(e), locale, fieldKey, text);                                                   \
    }                                                                                                          \
  };

using QTL = QuestTemplateLocaleEntity;
ZELK_QUEST_LOCALE_TRAITS_(QuestTemplateLocale, 9, {"title", &QTL::title}, {"details", &QTL::details},
                          {"objectives", &QTL::objectives}, {"endText", &QTL::endText},
                          {"completedText", &QTL::completedText}, {"objectiveText1", &QTL::objectiveText1},
                          {"objectiveText2", &QTL::objectiveText2}, {"objectiveText3", &QTL::objectiveText3},
                          {"objectiveText4", &QTL::objectiveText4})
ZELK_QUEST_LOCALE_TRAITS_(QuestOfferRewardLocale, 1, {"rewardText", &QuestOfferRewardLocaleEntity::rewardText})
ZELK_QUEST_LOCALE_TRAITS_(QuestRequestItemsLocale, 1,
                          {"completionText", &QuestRequestItemsLocaleEntity::completionText})

#undef ZELK_QUEST_LOCALE_TRAITS_

}  // namespace

#define ZELK_QUEST_LOCALE_DELEGATE_(name, Traits, fieldKey, header)                          \
  const DatabaseLocaleEditorDelegate& QuestLocalePickerDelegates::name() {                    \
    static const DatabaseLocaleEditorDelegate delegate =                                   \
        ownerLocaleDelegate<Traits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));  \
    return delegate;                                                                         \
  }

ZELK_QUEST_LOCALE_DELEGATE_(questTemplateTitle, QuestTemplateLocaleTraits, "title", "标题")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateDetails, QuestTemplateLocaleTraits, "details", "详情")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectives, QuestTemplateLocaleTraits, "objectives", "目标")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateEndText, QuestTemplateLocaleTraits, "endText", "结束文本")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateCompletedText, QuestTemplateLocaleTraits, "completedText", "完成文本")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText1, QuestTemplateLocaleTraits, "objectiveText1", "目标文本1")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText2, QuestTemplateLocaleTraits, "objectiveText2", "目标文本2")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText3, QuestTemplateLocaleTraits, "objectiveText3", "目标文本3")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText4, QuestTemplateLocaleTraits, "objectiveText4", "目标文本4")
ZELK_QUEST_LOCALE_DELEGATE_(questOfferReward, QuestOfferRewardLocaleTraits, "rewardText", "奖励文本")
ZELK_QUEST_LOCALE_DELEGATE_(questRequestItems, QuestRequestItemsLocaleTraits, "completionText", "完成文本")

#undef ZELK_QUEST_LOCALE_DELEGATE_

}  // namespace zelk
