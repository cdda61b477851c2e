// The item's random-enchantment tab: the linked-list machine over
// item_enchantment_template, linked to a group id and the kind the item named
// it by (RandomProperty or RandomSuffix). Members missing from the kind's
// client table are neither listed nor counted. No copy; a row is logged as
// its tab's title and key ("随机附魔组 12/345"), a delete not at all. One per tab (a factory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/item/item_enchantment_template_repository.hpp"
#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ItemEnchantmentTemplateLinkedListTraits {
  using Repository = ItemEnchantmentTemplateRepository;
  using Link = ItemEnchantmentTemplateLinkKey;
  using Key = ItemEnchantmentTemplateKey;
  using Entity = ItemEnchantmentTemplateEntity;
  using Brief = BriefItemEnchantmentTemplateEntity;

  static constexpr const char* kModule = "item_enchantment_template";
  static constexpr const char* kActivityTitle = "随机附魔组";
  static constexpr bool kLogsDeletes = false;

  static std::int64_t count(const Repository& r, const Link& l, AbsentClientTables* noted) {
    return r.countItemEnchantmentTemplatesByEntry(l.id, l.kind, noted);
  }
  static std::vector<Brief> page(const Repository& r, const Link& l, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefItemEnchantmentTemplatesByEntry(l.id, l.kind, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& k) { return r.getItemEnchantmentTemplate(k); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    return r.storeItemEnchantmentTemplate(e, write);
  }
  static void update(const Repository& r, const Key& k, const Entity& e, WriteContext& write) {
    r.updateItemEnchantmentTemplate(k, e, write);
  }
  static void destroy(const Repository& r, const Key& k, WriteContext& write) {
    r.destroyItemEnchantmentTemplate(k, write);
  }
  static Entity createDefault(const Repository& r, const Link& l) { return r.createItemEnchantmentTemplate(l.id); }
  static Entity blank(const Link& l) { return {.entry = l.id, .ench = 0, .chance = 0.0}; }
  static Key keyOf(const Entity& e) { return {.entry = e.entry, .ench = e.ench}; }
  // Any group id counts, 0 and negative ones too: the page links only items
  // that name a group.
  static bool usable(const Link&) { return true; }
};

class ItemEnchantmentTemplateLinkedListViewModel : public LinkedListViewModel<ItemEnchantmentTemplateLinkedListTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  // No link: the empty tab and the form on the row (0, 0, 0.0).
  void clearLink() { LinkedListViewModel::clearLink(Entity{}); }

  RecordForm<ItemEnchantmentTemplateEntity>& form() { return form_; }
  const RecordForm<ItemEnchantmentTemplateEntity>& form() const { return form_; }
  IntFieldController& entryController() const { return form_.intController("entry"); }
  IntFieldController& enchController() const { return form_.intController("ench"); }
  DoubleFieldController& chanceController() const { return form_.doubleController("chance"); }

 protected:
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  // A member's chance is its percentage of the group's roll.
  Entity collectCandidate() const override {
    Entity row = form_.collect();
    checkPercent(row.chance, "chance");
    return row;
  }

 private:
  RecordForm<ItemEnchantmentTemplateEntity> form_{*this};
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<ItemEnchantmentTemplateLinkedListTraits>)

}  // namespace zelk
