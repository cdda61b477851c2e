// The state behind the condition detail page: the detail machine over
// conditions (ten-column key). Both signed columns are edited in a mode
// (normal type, or reference template with a positive number); the source
// group and id and the three values are controller groups whose editor kind
// follows the source and condition type. Seven observable values feed the
// form. Every save is first checked against the types the server loads.
// A new one per page (a factory). UI thread only.
#pragma once

#include <QProperty>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>

#include "repository/scripting/condition_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ConditionDetailTraits {
  using Repository = ConditionRepository;
  using Key = ConditionKey;
  using Entity = ConditionEntity;

  static constexpr const char* kModule = "conditions";

  static Entity create(const Repository& r) { return r.createCondition(); }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getCondition(key); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) { return r.storeCondition(e, write); }
  static void update(const Repository& r, const Key& key, const Entity& e, WriteContext& write) {
    r.updateCondition(key, e, write);
  }
  static Key keyOf(const Entity& e) { return ConditionKey::fromEntity(e); }
  static Entity withKey(Entity e, const Key& key);
  // "条件 22/1/100/0/0 - note"; without the dash part when the comment is empty.
  static std::string entityName(const Entity& e, const Key&);
};

class ConditionDetailViewModel : public DetailViewModel<ConditionDetailTraits> {
 public:
  static constexpr qint64 kNormalMode = 0;
  static constexpr qint64 kTemplateMode = 1;

  ConditionDetailViewModel();
  ConditionDetailViewModel(std::shared_ptr<ConditionRepository> repository, std::shared_ptr<EventBus> bus);
  ~ConditionDetailViewModel() override;

  // As chosen in the form; the form's slots follow them.
  QProperty<qint64> conditionType{0};
  QProperty<qint64> sourceType{0};
  QProperty<qint64> sourceGroup{0};
  QProperty<qint64> conditionValue1{0};
  QProperty<qint64> errorType{0};
  QProperty<qint64> sourceMode{0};
  QProperty<qint64> conditionMode{0};

  // The record's columns (the two signed ones are not edited directly).
  RecordForm<ConditionEntity>& form() { return form_; }
  const RecordForm<ConditionEntity>& form() const { return form_; }

  SelectFieldController<qint64>& sourceModeController() { return sourceMode_; }
  SelectFieldController<qint64>& sourceTypeController() { return sourceType_; }
  IntFieldController& sourceReferenceIdController() { return sourceReferenceId_; }
  SelectFieldController<qint64>& conditionModeController() { return conditionMode_; }
  SelectFieldController<qint64>& conditionTypeController() { return conditionType_; }
  IntFieldController& conditionReferenceIdController() { return conditionReferenceId_; }
  IntFieldControllerGroup& sourceGroupController() { return form_.groupController("sourceGroup"); }
  IntFieldController& sourceEntryController() { return form_.intController("sourceEntry"); }
  IntFieldControllerGroup& sourceIdController() { return form_.groupController("sourceId"); }
  IntFieldController& elseGroupController() { return form_.intController("elseGroup"); }
  SelectFieldController<qint64>& conditionTargetController() { return form_.selectController("conditionTarget"); }
  IntFieldControllerGroup& conditionValueController(int n) {
    return form_.groupController("conditionValue" + std::to_string(n));
  }
  SelectFieldController<qint64>& negativeConditionController() {
    return form_.selectController("negativeCondition");
  }
  SelectFieldController<qint64>& errorTypeController() { return form_.selectController("errorType"); }
  SelectFieldController<qint64>& errorTextIdController() { return form_.selectController("errorTextId"); }

  // The condition type the value slots describe: -1 in template mode.
  qint64 effectiveConditionType() const;

 protected:
  void applyCandidate(const ConditionEntity& row) override;
  ConditionEntity collectCandidate() const override;

 private:
  void bindSignedColumns();
  void attachListeners();
  void refreshSourceEditors();
  void refreshConditionValueEditors();

  RecordForm<ConditionEntity> form_;
  SelectFieldController<qint64>& sourceMode_;
  SelectFieldController<qint64>& sourceType_;
  IntFieldController& sourceReferenceId_;
  SelectFieldController<qint64>& conditionMode_;
  SelectFieldController<qint64>& conditionType_;
  IntFieldController& conditionReferenceId_;
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<ConditionDetailTraits>)

}  // namespace zelk
