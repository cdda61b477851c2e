/*
 * Copies the action tab's type select into actionType, once at construction and again on each
 * change the select reports, until the destructor removes the listener.
 */
#include "view_model/player_create/player_create_info_child_view_models.hpp"

namespace zelk {

namespace {

std::vector<FieldOverride> actionOverrides() {
  auto out = playerRaceClassSelects();
  out.push_back(selectField("type"));
  return out;
}

}  // namespace

PlayerCreateInfoActionLinkedListViewModel::PlayerCreateInfoActionLinkedListViewModel()
    : PlayerCreateChildViewModel(actionOverrides()) {
  syncActionType();
}

PlayerCreateInfoActionLinkedListViewModel::PlayerCreateInfoActionLinkedListViewModel(
    std::shared_ptr<PlayerCreateInfoActionRepository> repository, std::shared_ptr<EventBus> bus)
    : PlayerCreateChildViewModel(actionOverrides(), std::move(repository), std::move(bus)) {
  syncActionType();
}

PlayerCreateInfoActionLinkedListViewModel::~PlayerCreateInfoActionLinkedListViewModel() {
  typeController().removeListener(typeListener_);
}

// Runs once per object: typeListener_ holds one id, so a second call would leave the first
// listener with no way to remove it.
void PlayerCreateInfoActionLinkedListViewModel::syncActionType() {
  typeListener_ = typeController().addListener([this] { actionType = typeController().collect(); });
  actionType = typeController().collect();
}

}  // namespace zelk
