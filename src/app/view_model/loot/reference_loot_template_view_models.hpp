// The list and detail machines of reference_loot_template, keyed by Entry and
// Item. The list filters by Entry and item name and offers copy and delete;
// its activity log names a row by its comment, else by its key's text form.
// The detail form follows whether the row names a further group
// (`isReferenceRow`: Reference is a number other than 0), which clears the
// quest flag when the reference changes; every save posts the name
// "ReferenceLootTemplate". A new one per page (a factory). UI thread only.
#pragma once

#include <QProperty>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/loot/loot_template_repositories.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/loot/loot_chance.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ReferenceLootTemplateListTraits {
  using Repository = ReferenceLootTemplateRepository;
  using Key = ReferenceLootTemplateKey;
  using Entity = ReferenceLootTemplateEntity;
  using Brief = BriefReferenceLootTemplateEntity;
  using Filter = ReferenceLootTemplateFilter;

  static constexpr const char* kModule = "reference_loot_template";
  static constexpr const char* kActivityTitle = "关联掉落";
  static constexpr std::array<std::string_view, 2> kFilterFields{"entry", "name"};

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countReferenceLootTemplates(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefReferenceLootTemplates(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getReferenceLootTemplate(key); }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) {
    r.destroyReferenceLootTemplate(key, write);
  }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copyReferenceLootTemplate(key, write);
  }
  // The row's comment when it has one, else the list's title and the key's values.
  static std::string entityName(const std::optional<Entity>& row, const Key& key) {
    return row && row->comment && !row->comment->empty() ? *row->comment
                                                         : titledKeyName<ReferenceLootTemplateListTraits>(key);
  }
};

class ReferenceLootTemplateListViewModel : public ListViewModel<ReferenceLootTemplateListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& entryController() { return filterController("entry"); }
  StringFieldController& nameController() { return filterController("name"); }
};

struct ReferenceLootTemplateDetailTraits {
  using Repository = ReferenceLootTemplateRepository;
  using Key = ReferenceLootTemplateKey;
  using Entity = ReferenceLootTemplateEntity;
  // Saves are logged as the list names the row.
  using ListTraits = ReferenceLootTemplateListTraits;

  static constexpr const char* kModule = "reference_loot_template";

  static Entity create(const Repository& r) { return r.createReferenceLootTemplate(); }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getReferenceLootTemplate(key); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    return r.storeReferenceLootTemplate(e, write);
  }
  static void update(const Repository& r, const Key& key, const Entity& e, WriteContext& write) {
    r.updateReferenceLootTemplate(key, e, write);
  }
  static Key keyOf(const Entity& e) { return Key::fromEntity(e); }
  static Entity withKey(Entity e, const Key& key) {
    e.entry = key.entry;
    e.item = key.item;
    return e;
  }
};

class ReferenceLootTemplateDetailViewModel : public DetailViewModel<ReferenceLootTemplateDetailTraits> {
 public:
  ReferenceLootTemplateDetailViewModel();
  ReferenceLootTemplateDetailViewModel(std::shared_ptr<ReferenceLootTemplateRepository> repository,
                                       std::shared_ptr<EventBus> bus);
  ~ReferenceLootTemplateDetailViewModel() override;

  // The Reference field holds a number other than 0 (a text that is no number: false).
  QProperty<bool> isReferenceRow{false};

  RecordForm<ReferenceLootTemplateEntity>& form() { return form_; }
  const RecordForm<ReferenceLootTemplateEntity>& form() const { return form_; }
  IntFieldController& entryController() { return form_.intController("entry"); }
  IntFieldController& itemController() { return form_.intController("item"); }
  IntFieldController& referenceController() { return form_.intController("reference"); }
  DoubleFieldController& chanceController() { return form_.doubleController("chance"); }
  SelectFieldController<qint64>& questRequiredController() { return form_.selectController("questRequired"); }
  FlagFieldController& lootModeController() { return form_.flagController("lootMode"); }
  IntFieldController& groupIdController() { return form_.intController("groupId"); }
  IntFieldController& minCountController() { return form_.intController("minCount"); }
  IntFieldController& maxCountController() { return form_.intController("maxCount"); }

 protected:
  // Reference before QuestRequired, so a loaded row keeps its stored quest flag.
  void applyCandidate(const ReferenceLootTemplateEntity& row) override { form_.apply(row); }
  ReferenceLootTemplateEntity collectCandidate() const override {
    ReferenceLootTemplateEntity row = form_.collect();
    checkLootChance(row);
    return row;
  }

 private:
  void syncReferenceState();

  RecordForm<ReferenceLootTemplateEntity> form_;
  ListenerId referenceListener_ = 0;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<ReferenceLootTemplateListTraits>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<ReferenceLootTemplateDetailTraits>)

}  // namespace zelk
