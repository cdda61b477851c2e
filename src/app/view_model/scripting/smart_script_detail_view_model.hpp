// The state behind the smart-script detail page: the detail machine over
// smart_scripts (four-column key) with one controller per column. The
// sixteen parameter columns are controller groups whose editor kind follows
// the line's event, action and target type; the four type selects feed the
// observable types the form reads. While the line is new, its id is the next
// free one of the entry and source type as chosen. A new one per page (a
// factory). UI thread only.
#pragma once

#include <QProperty>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>

#include "repository/scripting/smart_script_repository.hpp"
#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/scripting/smart_script_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SmartScriptDetailTraits {
  using Repository = SmartScriptRepository;
  using Key = SmartScriptKey;
  using Entity = SmartScriptEntity;
  // A line is logged as the list names it: its comment, else its key.
  using ListTraits = SmartScriptListTraits;

  static constexpr const char* kModule = "smart_scripts";
  // The event's chance to fire is a percentage.
  static constexpr ColumnBounds kBounds[] = {percentColumn("event_chance")};

  static Entity create(const Repository& r) { return r.createSmartScript(); }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getSmartScript(key); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) { return r.storeSmartScript(e, write); }
  static void update(const Repository& r, const Key& key, const Entity& e, WriteContext& write) {
    r.updateSmartScript(key, e, write);
  }
  static Key keyOf(const Entity& e) { return SmartScriptKey::fromEntity(e); }
  static void validate(const Entity& e) { checkColumnBounds(e, kBounds); }
  static Entity withKey(Entity e, const Key& key) {
    e.entryOrGuid = key.entryOrGuid;
    e.sourceType = key.sourceType;
    e.id = key.id;
    e.link = key.link;
    return e;
  }
};

class SmartScriptDetailViewModel : public DetailViewModel<SmartScriptDetailTraits> {
 public:
  SmartScriptDetailViewModel();
  SmartScriptDetailViewModel(std::shared_ptr<SmartScriptRepository> repository, std::shared_ptr<EventBus> bus);
  ~SmartScriptDetailViewModel() override;

  // The types as chosen in the form; the form's editors follow them.
  QProperty<qint64> sourceType{0};
  QProperty<qint64> eventType{0};
  QProperty<qint64> actionType{0};
  QProperty<qint64> targetType{0};

  RecordForm<SmartScriptEntity>& form() { return form_; }
  const RecordForm<SmartScriptEntity>& form() const { return form_; }
  SelectFieldController<qint64>& sourceTypeController() { return form_.selectController("sourceType"); }
  SelectFieldController<qint64>& eventTypeController() { return form_.selectController("eventType"); }
  SelectFieldController<qint64>& actionTypeController() { return form_.selectController("actionType"); }
  SelectFieldController<qint64>& targetTypeController() { return form_.selectController("targetType"); }
  IntFieldController& entryOrGuidController() { return form_.intController("entryOrGuid"); }
  IntFieldController& idController() { return form_.intController("id"); }
  // "eventParam1" .. "eventParam6", "actionParam1" .. "actionParam6", "targetParam1" .. "targetParam4".
  IntFieldControllerGroup& paramGroup(const std::string& field) { return form_.groupController(field); }

  // The id proposed for a new line once the entry or source type changed;
  // resolves when the proposal (if any) is in the form. An id the user typed
  // is theirs: no proposal replaces it.
  QFuture<void> proposeId();

 protected:
  void applyCandidate(const SmartScriptEntity& row) override;
  SmartScriptEntity collectCandidate() const override { return form_.collect(); }

 private:
  void attachListeners();
  void refreshEventEditors();
  void refreshActionEditors();
  void refreshTargetEditors();
  void refreshParamEditors();

  std::shared_ptr<SmartScriptRepository> repository_;
  RecordForm<SmartScriptEntity> form_;
  RunCounter proposals_;
  // The id text the form was last given (the record's, then each proposal);
  // any other text in the field was typed.
  QString proposedIdText_;
  bool applying_ = false;
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<SmartScriptDetailTraits>)

}  // namespace zelk
