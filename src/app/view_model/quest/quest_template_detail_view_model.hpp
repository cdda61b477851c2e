// The state behind the quest detail page and its main form: the detail
// machine over quest_template (key ID) with one controller per column, made
// from the record's field list; the selects, the two masks and the texts
// (edited as plain texts, NULL kept while empty) are declared here. A new
// one per page (a factory). UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "repository/quest/quest_template_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct QuestTemplateDetailTraits {
  using Repository = QuestTemplateRepository;
  using Key = std::int64_t;
  using Entity = QuestTemplateEntity;
  // Saves are logged under the name the list shows for the row.
  using ListTraits = QuestTemplateListTraits;

  static constexpr const char* kModule = "quest_template";

  static Entity create(const Repository& r) { return r.createQuestTemplate(); }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.getQuestTemplate(id); }
  // The ID actually stored: a taken one is stored under the largest plus one.
  static Key store(const Repository& r, const Entity& e, WriteContext& write) { return r.storeQuestTemplate(e, write); }
  static void update(const Repository& r, const Key& id, const Entity& e, WriteContext& write) {
    r.updateQuestTemplate(id, e, write);
  }
  static Key keyOf(const Entity& e) { return e.id; }
  static Entity withKey(Entity e, const Key& id) {
    e.id = id;
    return e;
  }
};

class QuestTemplateDetailViewModel : public DetailViewModel<QuestTemplateDetailTraits> {
 public:
  QuestTemplateDetailViewModel();
  QuestTemplateDetailViewModel(std::shared_ptr<QuestTemplateRepository> repository, std::shared_ptr<EventBus> bus);
  ~QuestTemplateDetailViewModel() override;

  // Every column's controller, by field name (form().intController("minLevel")).
  RecordForm<QuestTemplateEntity>& form() { return form_; }
  const RecordForm<QuestTemplateEntity>& form() const { return form_; }
  IntFieldController& idController() { return form_.intController("id"); }
  SelectFieldController<qint64>& questTypeController() { return form_.selectController("questType"); }
  StringFieldController& logTitleController() { return form_.stringController("logTitle"); }

 protected:
  void applyCandidate(const QuestTemplateEntity& row) override { form_.apply(row); }
  void settleCandidate(const QuestTemplateEntity& saved, const QuestTemplateEntity& stored) override {
    form_.settle(saved, stored);
  }
  QuestTemplateEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<QuestTemplateEntity> form_;
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<QuestTemplateDetailTraits>)

}  // namespace zelk
