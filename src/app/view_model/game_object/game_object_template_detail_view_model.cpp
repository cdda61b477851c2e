#include "view_model/game_object/game_object_template_detail_view_model.hpp"

#include <stdexcept>
#include <string>
#include <variant>

#include "constant/game_object_constants.hpp"
#include "widget/form/int_field_group_rules.hpp"

namespace zelk {

namespace {

// The record's Data0 .. Data23 members, by index.
const std::array<std::int64_t GameObjectTemplateEntity::*, kGameObjectDataFieldCount>& dataMembers() {
  static const auto members = [] {
    std::array<std::int64_t GameObjectTemplateEntity::*, kGameObjectDataFieldCount> out{};
    for (int i = 0; i < kGameObjectDataFieldCount; ++i) {
      const std::string field = "data" + std::to_string(i);
      for (const auto& info : GameObjectTemplateEntity::schema()) {
        if (info.name == field) out[std::size_t(i)] = std::get<std::int64_t GameObjectTemplateEntity::*>(info.member);
      }
      if (!out[std::size_t(i)]) throw std::logic_error("gameobject_template has no field " + field);
    }
    return out;
  }();
  return members;
}

}  // namespace

GameObjectTemplateDetailViewModel::GameObjectTemplateDetailViewModel()
    : form_(*this, {selectField("type")}) {
  makeDataControllers();
}

GameObjectTemplateDetailViewModel::GameObjectTemplateDetailViewModel(
    std::shared_ptr<GameObjectTemplateRepository> repository, std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)), form_(*this, {selectField("type")}) {
  makeDataControllers();
}

GameObjectTemplateDetailViewModel::~GameObjectTemplateDetailViewModel() {
  typeController().removeListener(typeListener_);
  disposeControllers();
}

void GameObjectTemplateDetailViewModel::makeDataControllers() {
  for (auto& group : data_) group = &makeController<IntFieldControllerGroup>();
  typeListener_ = typeController().addListener([this] { onTypeChanged(); });
  refreshDataFieldEditors();
}

void GameObjectTemplateDetailViewModel::applyCandidate(const GameObjectTemplateEntity& row) {
  form_.apply(row);
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) data_[std::size_t(i)]->init(row.*dataMembers()[std::size_t(i)]);
}

GameObjectTemplateEntity GameObjectTemplateDetailViewModel::collectCandidate() const {
  GameObjectTemplateEntity record = form_.collect();
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) {
    record.*dataMembers()[std::size_t(i)] = data_[std::size_t(i)]->collect();
  }
  return record;
}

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
