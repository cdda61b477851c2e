/*
 * Shows one condition row as an editable form and turns the form back into a row. On load,
 * applyCandidate fills the form, splits each signed column into a mode, a type and a reference
 * number, then copies the choices into the observable values and picks the editors. While the user
 * edits, listeners keep those values and editors in step with the controllers. On save,
 * collectCandidate joins the signed columns again, zeroes what a reference template leaves unused,
 * and has the condition type checked last.
 */
#include "view_model/scripting/condition_detail_view_model.hpp"

#include <stdexcept>
#include <vector>

#include "constant/scripting/condition_source_type.hpp"
#include "constant/scripting/condition_value_config.hpp"

namespace zelk {

namespace {

// Names the control kind of each listed column; the strings must match those the header's
// accessors pass to form_. Columns left out, such as sourceEntry and elseGroup, are reached there
// as plain integer controllers. The two kept columns get their editors from bindSignedColumns
// instead.
std::vector<FieldOverride> conditionControls() {
  return {groupField("sourceGroup"),     groupField("sourceId"),          selectField("conditionTarget"),
          groupField("conditionValue1"), groupField("conditionValue2"),   groupField("conditionValue3"),
          selectField("negativeCondition"), selectField("errorType"),     selectField("errorTextId"),
          textField("comment"),          keptField("sourceTypeOrReferenceId"), keptField("conditionTypeOrReference")};
}

// A template number is stored negated, so it must be above 0.
qint64 positiveReferenceId(qint64 number, const char* column) {
  // Negating 0 gives 0 and negating -5 gives 5, and both would load back as normal types rather
  // than as references.
  if (number > 0) return number;
  throw RefusedInputException(std::string("Invalid argument (") + column + "): " + std::to_string(number) +
                                  ": reference ID must be positive",
                              std::string("字段 ") + column + " 的引用 ID 必须大于 0，当前为 " + std::to_string(number));
}

}  // namespace

// Overwrites the ten key columns and leaves the others, such as comment and errorType, as they
// came in. A column added to the key has to be added here too.
ConditionEntity ConditionDetailTraits::withKey(Entity e, const Key& key) {
  e.sourceTypeOrReferenceId = key.sourceTypeOrReferenceId;
  e.sourceGroup = key.sourceGroup;
  e.sourceEntry = key.sourceEntry;
  e.sourceId = key.sourceId;
  e.elseGroup = key.elseGroup;
  e.conditionTypeOrReference = key.conditionTypeOrReference;
  e.conditionTarget = key.conditionTarget;
  e.conditionValue1 = key.conditionValue1;
  e.conditionValue2 = key.conditionValue2;
  e.conditionValue3 = key.conditionValue3;
  return e;
}

// Built from the entity's own columns; the key argument is not used.
std::string ConditionDetailTraits::entityName(const Entity& e, const Key&) {
  std::string name = "条件 " + std::to_string(e.sourceTypeOrReferenceId) + "/" + std::to_string(e.sourceGroup) +
                     "/" + std::to_string(e.sourceEntry) + "/" + std::to_string(e.sourceId) + "/" +
                     std::to_string(e.elseGroup);
  if (e.comment && !e.comment->empty()) name += " - " + *e.comment;
  return name;
}


ConditionDetailViewModel::ConditionDetailViewModel()
    : ConditionDetailViewModel(ServiceLocator::instance().getShared<ConditionRepository>(),
                               ServiceLocator::instance().getShared<EventBus>()) {}

ConditionDetailViewModel::ConditionDetailViewModel(std::shared_ptr<ConditionRepository> repository,
                                                   std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)),
      form_(*this, conditionControls()),
      sourceMode_(makeController<SelectFieldController<qint64>>(kNormalMode)),
      sourceType_(makeController<SelectFieldController<qint64>>(0)),
      sourceReferenceId_(makeController<IntFieldController>()),
      conditionMode_(makeController<SelectFieldController<qint64>>(kNormalMode)),
      conditionType_(makeController<SelectFieldController<qint64>>(0)),
      conditionReferenceId_(makeController<IntFieldController>()) {
  // The form must know how to load and collect the signed columns before a row is applied. Both
  // steps use the controllers initialised above, so they run in the constructor body.
  bindSignedColumns();
  attachListeners();
}

// The listeners capture this and write to members. Disposing in the destructor body happens while
// form_ and the observable values still exist, as members are destroyed only after it.
ConditionDetailViewModel::~ConditionDetailViewModel() { disposeControllers(); }

void ConditionDetailViewModel::bindSignedColumns() {
  // Each signed column is a mode, a type and a reference number: a negative
  // value is a reference template. Part of the form, so leaving with one
  // changed asks, and an emptied number is refused by its column.
  const auto bind = [this](const char* field, const char* column, std::int64_t ConditionEntity::*member,
                           SelectFieldController<qint64>& mode, SelectFieldController<qint64>& type,
                           IntFieldController& reference) {
    // The two functions outlive this call, so they hold references to the controllers themselves,
    // not to locals. The column name is kept as a bare pointer, which is why the calls below pass
    // string literals.
    form_.bindField(
        field, reference,
        [member, &mode, &type, &reference](const ConditionEntity& row) {
          // A stored -12 becomes template mode, type 0, reference 12; a stored 22 becomes normal
          // mode, type 22, reference 0. Zero counts as a normal type.
          const qint64 v = row.*member;
          mode.init(v < 0 ? kTemplateMode : kNormalMode);
          type.init(v < 0 ? 0 : v);
          reference.init(v < 0 ? -v : 0);
        },
        [member, column, &mode, &type, &reference](ConditionEntity& e) {
          if (mode.collect() != kTemplateMode) {
            e.*member = type.collect();
            return;
          }
          // The raw text is checked before the number is read, so an empty box is refused as empty
          // and not judged by its value. Reference 12 is then stored as -12.
          requireFilled(reference.editingController().text(), column);
          e.*member = -positiveReferenceId(reference.collect(), column);
        });
  };
  bind("sourceTypeOrReferenceId", "SourceTypeOrReferenceId", &ConditionEntity::sourceTypeOrReferenceId, sourceMode_,
       sourceType_, sourceReferenceId_);
  bind("conditionTypeOrReference", "ConditionTypeOrReference", &ConditionEntity::conditionTypeOrReference,
       conditionMode_, conditionType_, conditionReferenceId_);
}

void ConditionDetailViewModel::attachListeners() {
  sourceMode_.addListener([this] {
    sourceMode = sourceMode_.collect();
    refreshSourceEditors();
  });
  sourceType_.addListener([this] {
    sourceType = sourceType_.collect();
    refreshSourceEditors();
  });
  // Uses lastValue() since the text may not be a complete number while the user types.
  sourceGroupController().addListener([this] { sourceGroup = sourceGroupController().lastValue(); });
  conditionMode_.addListener([this] {
    conditionMode = conditionMode_.collect();
    refreshConditionValueEditors();
  });
  conditionType_.addListener([this] {
    conditionType = conditionType_.collect();
    refreshConditionValueEditors();
  });
  // The second and third values of some condition types depend on the first (31: 3 a creature, 5 an object).
  conditionValueController(1).addListener([this] {
    conditionValue1 = conditionValueController(1).lastValue();
    refreshConditionValueEditors();
  });
  errorTypeController().addListener([this] { errorType = errorTypeController().collect(); });
}

// Switching to template mode does not reset the type select, so its old choice must be ignored
// here or the value slots would still follow it.
qint64 ConditionDetailViewModel::effectiveConditionType() const {
  return conditionMode_.collect() == kTemplateMode ? -1 : conditionType_.collect();
}

void ConditionDetailViewModel::applyCandidate(const ConditionEntity& row) {
  // Must come first: it runs the loaders bound in bindSignedColumns, and the collect() calls below
  // read the modes and types they set. The editors are refreshed last, once type and first value
  // both belong to the new row.
  form_.apply(row);
  sourceMode = sourceMode_.collect();
  sourceType = sourceType_.collect();
  sourceGroup = row.sourceGroup;
  conditionMode = conditionMode_.collect();
  conditionType = conditionType_.collect();
  conditionValue1 = row.conditionValue1;
  errorType = row.errorType;
  refreshSourceEditors();
  refreshConditionValueEditors();
}

ConditionEntity ConditionDetailViewModel::collectCandidate() const {
  const bool templateSource = sourceMode_.collect() == kTemplateMode;
  const bool templateCondition = conditionMode_.collect() == kTemplateMode;
  ConditionEntity e = form_.collect();
  // Clears values typed before the switch to template mode, which would otherwise be saved. With
  // source reference 12 and a normal condition, the source column is -12, group, entry, id, both
  // error columns and the target are 0, and the three condition values stay.
  if (templateSource) {
    e.sourceGroup = 0;
    e.sourceEntry = 0;
    e.sourceId = 0;
    e.errorType = 0;
    e.errorTextId = 0;
  }
  if (templateSource || templateCondition) e.conditionTarget = 0;
  if (templateCondition) {
    e.conditionValue1 = 0;
    e.conditionValue2 = 0;
    e.conditionValue3 = 0;
    e.negativeCondition = 0;
  }
  // Types the core does not load are refused unless the stored row holds them already.
  requireWriteableConditionType(e, storedKey.value() ? record.value() : std::nullopt);
  return e;
}

void ConditionDetailViewModel::refreshSourceEditors() {
  const bool normal = sourceMode_.collect() != kTemplateMode;
  const qint64 type = sourceType_.collect();
  // Only normal mode offers a select: type 30 for the group, type 22 for the id. In template mode
  // both fall back to number editors, whatever type is still selected.
  sourceGroupController().configure(normal && type == 30 ? IntegerFieldEditor::select : IntegerFieldEditor::number);
  sourceIdController().configure(normal && type == 22 ? IntegerFieldEditor::select : IntegerFieldEditor::number);
}

void ConditionDetailViewModel::refreshConditionValueEditors() {
  qint64 value1 = 0;
  // collect() can throw on unfinished input. Falling back to the last value keeps an exception out
  // of the listeners and still gives the three slots a configuration.
  try {
    value1 = conditionValueController(1).collect();
  } catch (...) {
    value1 = conditionValueController(1).lastValue();
  }
  const ConditionValueConfig config = conditionValueConfig(effectiveConditionType(), value1);
  for (int n = 1; n <= 3; ++n) conditionValueController(n).configure(integerFieldEditorOf(config.value(n)));
}

}  // namespace zelk
