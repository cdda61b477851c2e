#include "view_model/game_object/game_object_template_detail_view_model.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "constant/game_object_constants.hpp"
#include "form_model/int_field_group_rules.hpp"

namespace zelk {

namespace {

std::string dataField(int index) { return "data" + std::to_string(index); }

// The type a select, each data column a group whose editor follows the type:
// all of them fields of the form, tracked and checked like the others.
std::vector<FieldOverride> gameObjectControls() {
  std::vector<FieldOverride> controls{selectField("type")};
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) controls.push_back(groupField(dataField(i)));
  return controls;
}

}  // namespace

GameObjectTemplateDetailViewModel::GameObjectTemplateDetailViewModel()
    : form_(*this, gameObjectControls()) {
  makeDataControllers();
}

GameObjectTemplateDetailViewModel::GameObjectTemplateDetailViewModel(
    std::shared_ptr<GameObjectTemplateRepository> repository, std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)), form_(*this, gameObjectControls()) {
  makeDataControllers();
}

GameObjectTemplateDetailViewModel::~GameObjectTemplateDetailViewModel() {
  typeController().removeListener(typeListener_);
  disposeControllers();
}

void GameObjectTemplateDetailViewModel::makeDataControllers() {
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) data_[std::size_t(i)] = &form_.groupController(dataField(i));
  typeListener_ = typeController().addListener([this] { onTypeChanged(); });
  refreshDataFieldEditors();
}

void GameObjectTemplateDetailViewModel::applyCandidate(const GameObjectTemplateEntity& row) {
  // The type comes before the data columns: its listener sets their editors first.
  form_.apply(row);
}

GameObjectTemplateEntity GameObjectTemplateDetailViewModel::collectCandidate() const { return form_.collect(); }

IntFieldControllerGroup& GameObjectTemplateDetailViewModel::dataController(int index) const {
  if (index < 0 || index >= kGameObjectDataFieldCount) throw std::out_of_range("index");
  return *data_[std::size_t(index)];
}

void GameObjectTemplateDetailViewModel::onTypeChanged() {
  // The column is a TINYINT UNSIGNED; anything else has no schema either way.
  const qint64 type = typeController().collect();
  selectedType = type < 0 || type > 255 ? -1 : static_cast<int>(type);
  // A half-typed number does not carry over to the new type's meaning: it
  // goes back to the last value the field held.
  for (auto* group : data_) revertHalfTyped(*group);
  refreshDataFieldEditors();
}

void GameObjectTemplateDetailViewModel::refreshDataFieldEditors() {
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) {
    dataController(i).configure(integerFieldEditorOf(gameObjectDataFieldSpec(selectedType.value(), i)));
  }
}

}  // namespace zelk
