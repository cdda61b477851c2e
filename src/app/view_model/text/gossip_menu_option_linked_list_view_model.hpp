// The options tab's machine: the options of one gossip menu (the link is its MenuID; 0, a menu not stored
// yet, leaves the tab empty) on the one-to-many machine. Saves and deletes go through their use cases,
// each one transaction that posts the write's one activity entry; a new option takes the first free
// number from 0 to 31, and a copy the next free one of its menu. A new one per tab (a factory).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "use_case/text/gossip_menu_option_use_cases.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Bundles the repository and two use cases behind the gossip option tab and adapts them to the
// one-to-many machine. Reads, copies and new-row defaults go to the repository; stores and updates
// share the save use case, and deletes have their own. The view model hands rows to a RecordForm,
// which fills and collects the controllers, so the accessors are lookups by field name. The
// default constructor assembles the bundle from the service locator, while the other takes one
// ready made.
struct GossipMenuOptionServices {
  std::shared_ptr<GossipMenuOptionRepository> options;
  std::shared_ptr<SaveGossipMenuOptionUseCase> save;
  std::shared_ptr<DestroyGossipMenuOptionUseCase> destroy;
};

// Repository is the whole service bundle here, not a single repository, so the machine's calls can
// reach the use cases through the same first argument.
struct GossipMenuOptionTraits {
  using Repository = GossipMenuOptionServices;
  using Link = std::int64_t;
  using Key = GossipMenuOptionKey;
  using Entity = GossipMenuOptionEntity;
  using Brief = BriefGossipMenuOptionEntity;
  static constexpr const char* kModule = "gossip_menu_option";

  static std::int64_t count(const Repository& s, const Link& menu, AbsentClientTables* noted) { return s.options->countGossipMenuOptions(menu, noted); }
  static std::vector<Brief> page(const Repository& s, const Link& menu, std::int64_t page, AbsentClientTables* noted) {
    return s.options->getBriefGossipMenuOptions(menu, page, noted);
  }
  static std::optional<Entity> get(const Repository& s, const Key& key) { return s.options->getGossipMenuOption(key); }
  // The empty key marks the row as new; update calls the same use case with a key. The key the use
  // case returns is passed on, so the machine learns where the row was stored.
  static Key store(const Repository& s, const Entity& row, WriteContext& write) {
    return s.save->execute({.key = std::nullopt, .record = row}, write);
  }
  // key says where the row is stored now, while row holds the edited values. The two may differ
  // when the edit changes a key column, so the old key must not be rebuilt from row.
  static void update(const Repository& s, const Key& key, const Entity& row, WriteContext& write) {
    s.save->execute({.key = key, .record = row}, write);
  }
  static void destroy(const Repository& s, const Key& key, WriteContext& write) { s.destroy->execute(key, write); }
  // Goes to the repository without a use case, which is why recordsItself answers false for a copy
  // and true for other actions.
  static Key copy(const Repository& s, const Key& key, WriteContext& write) {
    return s.options->copyGossipMenuOption(key, write);
  }
  static Entity createDefault(const Repository& s, const Link& menu) { return s.options->createGossipMenuOption(menu); }
  // Sets the menu and leaves the other members at the entity's own defaults, without asking the
  // repository for a free number as createDefault does.
  static Entity blank(const Link& menu) {
    Entity row;
    row.menuId = menu;
    return row;
  }
  // Built from the key alone, so the name is the same whether or not the row could be read.
  static std::string entityName(const Key& key, const std::optional<Entity>&) { return gossipMenuOptionName(key); }
  // The save and delete use cases post their own entries; a copy is the machine's.
  static constexpr bool recordsItself(ActivityActionType action) { return action != ActivityActionType::copy; }
  // A delete takes the option's translations along, an update that moves it carries them.
  static std::vector<WriteSubject> writtenBeside(const Key& key) {
    return {WriteSubject::translations("gossip_menu_option_locale", key)};
  }
  // Tests for 0 rather than for a positive value, unlike the spell tabs: a negative menu ID counts
  // as usable.
  static bool usable(const Link& menu) { return menu != 0; }
};

class GossipMenuOptionLinkedListViewModel : public LinkedListViewModel<GossipMenuOptionTraits> {
 public:
  GossipMenuOptionLinkedListViewModel()
      : GossipMenuOptionLinkedListViewModel(located(), ServiceLocator::instance().getShared<EventBus>()) {}
  // The base is built before form_, which receives a reference to this object. controls() is
  // static, so calling it here does not touch members that are not built yet.
  GossipMenuOptionLinkedListViewModel(std::shared_ptr<GossipMenuOptionServices> services,
                                      std::shared_ptr<EventBus> bus)
      : LinkedListViewModel(std::move(services), std::move(bus)), form_(*this, controls()) {}
  // Runs while form_ still exists: members are destroyed after this body and before the base
  // destructor, so leaving the call to the base would be too late for form_.
  ~GossipMenuOptionLinkedListViewModel() override { disposeControllers(); }

  RecordForm<GossipMenuOptionEntity>& form() { return form_; }
  // Fields are found by string, so a misspelt name still compiles. The kind asked for must also
  // agree with the field's entry in controls().
  IntFieldController& menuIdController() { return form_.intController("menuId"); }
  IntFieldController& optionIdController() { return form_.intController("optionId"); }
  SelectFieldController<qint64>& optionIconController() { return form_.selectController("optionIcon"); }
  SelectFieldController<qint64>& optionTypeController() { return form_.selectController("optionType"); }
  SelectFieldController<qint64>& boxCodedController() { return form_.selectController("boxCoded"); }
  FlagFieldController& optionNpcFlagController() { return form_.flagController("optionNpcFlag"); }
  StringFieldController& optionTextController() { return form_.stringController("optionText"); }
  StringFieldController& boxTextController() { return form_.stringController("boxText"); }
  IntFieldController& optionBroadcastTextIdController() { return form_.intController("optionBroadcastTextId"); }
  IntFieldController& boxBroadcastTextIdController() { return form_.intController("boxBroadcastTextId"); }
  IntFieldController& actionMenuIdController() { return form_.intController("actionMenuId"); }
  IntFieldController& actionPoiIdController() { return form_.intController("actionPoiId"); }
  IntFieldController& boxMoneyController() { return form_.intController("boxMoney"); }
  IntFieldController& verifiedBuildController() { return form_.intController("verifiedBuild"); }

 protected:
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  Entity collectCandidate() const override { return form_.collect(); }

 private:
  // Names the fields whose control is set explicitly. The accessors ask for matching kinds:
  // selectField("optionIcon") goes with selectController("optionIcon"). Change both together.
  static std::vector<FieldOverride> controls() {
    return {selectField("optionIcon"), selectField("optionType"), selectField("boxCoded"), flagField("optionNpcFlag"),
            textField("optionText"),   textField("boxText")};
  }
  // The repository is the locator's shared instance, while each call creates its own pair of use
  // cases, held by the returned bundle.
  static std::shared_ptr<GossipMenuOptionServices> located() {
    auto& locator = ServiceLocator::instance();
    return std::make_shared<GossipMenuOptionServices>(GossipMenuOptionServices{
        .options = locator.getShared<GossipMenuOptionRepository>(),
        .save = std::shared_ptr<SaveGossipMenuOptionUseCase>(locator.create<SaveGossipMenuOptionUseCase>()),
        .destroy = std::shared_ptr<DestroyGossipMenuOptionUseCase>(locator.create<DestroyGossipMenuOptionUseCase>())});
  }

  // Holds the edited values between applyCandidate and collectCandidate.
  RecordForm<GossipMenuOptionEntity> form_;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<GossipMenuOptionTraits>)

}  // namespace zelk
