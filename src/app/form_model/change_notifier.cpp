/*
 * Keeps callbacks in a list under increasing ids and runs them synchronously, then emits
 * `changed`; disposing empties the list and ends registration for good.
 */
#include "form_model/change_notifier.hpp"

#include <algorithm>

namespace zelk {

ListenerId ChangeNotifier::addListener(std::function<void()> callback) {
  // Real ids start at 1, so this 0 names no listener and removing it does nothing.
  if (disposed_) return 0;
  const ListenerId id = nextId_++;
  listeners_.emplace_back(id, std::move(callback));
  return id;
}

void ChangeNotifier::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ChangeNotifier::dispose() {
  listeners_.clear();
  disposed_ = true;
}

void ChangeNotifier::notifyListeners() {
  const auto snapshot = listeners_;
  for (const auto& [id, callback] : snapshot) {
    // A listener removed by an earlier callback of this round is not called.
    const bool stillThere =
        std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& e) { return e.first == id; });
    if (stillThere) callback();
  }
  emit changed();
}

}  // namespace zelk
