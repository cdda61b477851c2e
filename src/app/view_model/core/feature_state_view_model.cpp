/*
 * Keeps two filtered views of the module list and flips one flag of one module. A toggle works out
 * the new value on the calling thread, writes it through the repository in the background, then
 * returns to the application thread to put a changed copy into the list. The filtered lists follow
 * by binding, so no method here updates them by hand.
 */
#include "view_model/core/feature_state_view_model.hpp"

#include <QPromise>

#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/async/background_task.hpp"
#include "repository/core/feature_repository.hpp"
#include "view_model/core/core_errors.hpp"

namespace zelk {
namespace {

// The entries are shared pointers, so the result shares its entities with the full list and keeps
// its order.
FeatureList filtered(const FeatureList& list, bool FeatureEntity::*flag) {
  FeatureList out;
  for (const auto& f : list) {
    if ((*f).*flag) out.push_back(f);
  }
  return out;
}

int indexOf(const FeatureList& list, std::int64_t id) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->id == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

FeatureStateViewModel::FeatureStateViewModel(std::shared_ptr<FeatureRepository> repository)
    : repository_(std::move(repository)) {
  // Reading features.value() inside the binding registers the dependency. Assigning to a filtered
  // list directly would drop its binding, and it would stop following features.
  pinnedFeatures.setBinding([this] { return filtered(features.value(), &FeatureEntity::isPinned); });
  favoriteFeatures.setBinding([this] { return filtered(features.value(), &FeatureEntity::isFavorite); });
}

void FeatureStateViewModel::replaceFeatures(const FeatureList& list) {
  features = list;
  loaded = true;
  error = std::nullopt;
}

QFuture<void> FeatureStateViewModel::toggleFavorite(std::int64_t id) { return toggle(id, false); }
QFuture<void> FeatureStateViewModel::togglePinned(std::int64_t id) { return toggle(id, true); }

QFuture<void> FeatureStateViewModel::toggle(std::int64_t id, bool pinned) {
  const FeatureList current = features.value();
  const int index = indexOf(current, id);
  if (index < 0) {
    // The message names the id for the log; the user sees the class's own text.
    return failedFuture<void>(
        std::make_exception_ptr(RecordNotFoundException("feature module not found: " + std::to_string(id))));
  }
  // If isPinned is false now, togglePinned stores true; the same value is later shown, not
  // computed again.
  const bool flag = pinned ? !current[index]->isPinned : !current[index]->isFavorite;
  error = std::nullopt;
  auto repository = repository_;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto result = promise->future();
  runInBackground([repository, id, flag, pinned] {
    if (pinned) {
      repository->updatePinned(id, flag);
    } else {
      repository->updateFavorite(id, flag);
    }
  }).then(QCoreApplication::instance(), guardedBy(this, [this, id, flag, pinned, promise](QFuture<void> done) {
            try {
              // Rethrows an exception of the background write, so a failed write skips the list
              // change and lands in the catch block.
              done.waitForFinished();
              // The list may have been replaced while the write ran, so the index is looked up
              // again. If the id is gone, the list stays as it is and the future still succeeds.
              const FeatureList now = features.value();
              const int at = indexOf(now, id);
              if (at >= 0) {
                FeatureList next = now;
                next[at] = std::make_shared<const FeatureEntity>(pinned ? now[at]->copyWith(std::nullopt, flag)
                                                                        : now[at]->copyWith(flag, std::nullopt));
                features = std::move(next);
              }
            } catch (...) {
              const auto failure = std::current_exception();
              const QString prefix =
                  pinned ? QStringLiteral("更新固定状态失败: ") : QStringLiteral("更新收藏状态失败: ");
              error = prefix + userErrorText(failure);
              promise->setException(failure);
            }
            promise->finish();
          }));
  return result;
}

}  // namespace zelk
