// The view models of the quest's one-row tabs ("模板补充", "发放奖励",
// "提交物品"): the one-row machine over quest_template_addon,
// quest_offer_reward and quest_request_items, linked to the quest's ID, with
// one controller per column made from the record. A new one per tab (a
// factory). UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "repository/quest/quest_satellite_repository.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "view_model/generic/one_row_traits.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// The traits of one table, written once over its repository.
template <class Repo, class Row, const char* Module, const char* Title>
struct QuestSatelliteTraits : OneRowTraits<Repo, &Row::id, &Repo::getByKey, &Repo::createDefault, &Repo::storeRecord,
                                           &Repo::updateRecord> {
  // The base receives the key column and the four operations as member pointers, so a new table's
  // repository must offer getByKey, createDefault, storeRecord and updateRecord under exactly
  // these names, and its row must have an id.
  static constexpr const char* kModule = Module;
  // Module and Title have the same type, so an alias that swaps them still compiles. The table
  // name goes first.
  static constexpr const char* kActivityTitle = Title;
};

// Keeps the whole row in one record form, so no column is named here apart from id. A derived
// class only passes the columns whose control should differ from the one the record gives.
template <class Traits>
class QuestSatelliteLinkedDetailViewModel : public LinkedDetailViewModel<Traits> {
 public:
  using Entity = typename Traits::Entity;
  using Repository = typename Traits::Repository;

  // The base is built before form_, so the form receives a view model whose base part already
  // exists.
  explicit QuestSatelliteLinkedDetailViewModel(const std::vector<FieldOverride>& controls) : form_(*this, controls) {}
  // Both pointers are moved on to the base first; do not read them in a later initializer or in
  // the body.
  QuestSatelliteLinkedDetailViewModel(const std::vector<FieldOverride>& controls,
                                      std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : LinkedDetailViewModel<Traits>(std::move(repository), std::move(bus)), form_(*this, controls) {}
  // The controllers are disposed here and not left to the base destructor: members are destroyed
  // after this body but before the base, so form_ would already be gone by then.
  ~QuestSatelliteLinkedDetailViewModel() override { this->disposeControllers(); }

  // Every column's controller, by field name.
  RecordForm<Entity>& form() { return form_; }
  const RecordForm<Entity>& form() const { return form_; }
  // The string is the record's field name, so renaming that field means changing it here too.
  IntFieldController& idController() { return form_.intController("id"); }

 protected:
  // Counterpart of collectCandidate: the form spreads the row over its controllers, and collect
  // reads them back into a new entity.
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  Entity collectCandidate() const override { return form_.collect(); }

 private:
  // Built with a reference to this view model and destroyed before its base part.
  RecordForm<Entity> form_;
};

// Arrays and not literals, since they serve as template arguments; inline keeps one address, and
// so one traits type, across source files.
inline constexpr char kQuestTemplateAddonModule[] = "quest_template_addon";
inline constexpr char kQuestOfferRewardModule[] = "quest_offer_reward";
inline constexpr char kQuestRequestItemsModule[] = "quest_request_items";
inline constexpr char kQuestTemplateAddonTitle[] = "模板补充";
inline constexpr char kQuestOfferRewardTitle[] = "发放奖励";
inline constexpr char kQuestRequestItemsTitle[] = "提交物品";

using QuestTemplateAddonLinkedDetailTraits = QuestSatelliteTraits<QuestTemplateAddonRepository, QuestTemplateAddonEntity,
                                                                  kQuestTemplateAddonModule, kQuestTemplateAddonTitle>;
using QuestOfferRewardLinkedDetailTraits = QuestSatelliteTraits<QuestOfferRewardRepository, QuestOfferRewardEntity,
                                                                kQuestOfferRewardModule, kQuestOfferRewardTitle>;
using QuestRequestItemsLinkedDetailTraits = QuestSatelliteTraits<QuestRequestItemsRepository, QuestRequestItemsEntity,
                                                                 kQuestRequestItemsModule, kQuestRequestItemsTitle>;

// Two columns, allowableClasses and specialFlags, get flag controls; the others keep the control
// made from the record.
class QuestTemplateAddonLinkedDetailViewModel : public QuestSatelliteLinkedDetailViewModel<QuestTemplateAddonLinkedDetailTraits> {
 public:
  // The same list is written out in the constructor below. Change both together, or the form would
  // depend on how the view model was created.
  QuestTemplateAddonLinkedDetailViewModel() : QuestSatelliteLinkedDetailViewModel({flagField("allowableClasses"), flagField("specialFlags")}) {}
  QuestTemplateAddonLinkedDetailViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : QuestSatelliteLinkedDetailViewModel({flagField("allowableClasses"), flagField("specialFlags")}, std::move(repository), std::move(bus)) {}
};

// The reward and completion texts are edited as plain texts, NULL kept while empty.
class QuestOfferRewardLinkedDetailViewModel : public QuestSatelliteLinkedDetailViewModel<QuestOfferRewardLinkedDetailTraits> {
 public:
  // As with the addon table, the override list is repeated in the second constructor and has to
  // match it.
  QuestOfferRewardLinkedDetailViewModel() : QuestSatelliteLinkedDetailViewModel({textField("rewardText")}) {}
  QuestOfferRewardLinkedDetailViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : QuestSatelliteLinkedDetailViewModel({textField("rewardText")}, std::move(repository), std::move(bus)) {}
  // Asks for the same field name that both constructors pass to textField.
  StringFieldController& rewardTextController() { return form().stringController("rewardText"); }
};

// Has the same shape as the reward view model, with completionText as its one override.
class QuestRequestItemsLinkedDetailViewModel : public QuestSatelliteLinkedDetailViewModel<QuestRequestItemsLinkedDetailTraits> {
 public:
  QuestRequestItemsLinkedDetailViewModel() : QuestSatelliteLinkedDetailViewModel({textField("completionText")}) {}
  QuestRequestItemsLinkedDetailViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : QuestSatelliteLinkedDetailViewModel({textField("completionText")}, std::move(repository), std::move(bus)) {}
  StringFieldController& completionTextController() { return form().stringController("completionText"); }
};

// Each table needs two entries, one for the generic one-row machine and one for the template
// derived from it.
ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<QuestTemplateAddonLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestSatelliteLinkedDetailViewModel<QuestTemplateAddonLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<QuestOfferRewardLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestSatelliteLinkedDetailViewModel<QuestOfferRewardLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<QuestRequestItemsLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestSatelliteLinkedDetailViewModel<QuestRequestItemsLinkedDetailTraits>)

}  // namespace zelk
