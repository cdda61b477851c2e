// The trainer whose spells a creature teaches: the TrainerId of the
// creature's creature_default_trainer row, none without one. Synchronous;
// runs on a worker. Failures pass to the caller unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "repository/creature/npc_trainer_repository.hpp"

namespace zelk {

class ResolveNpcTrainerParentUseCase {
 public:
  explicit ResolveNpcTrainerParentUseCase(std::shared_ptr<CreatureDefaultTrainerRepository> repository)
      : repository_(std::move(repository)) {}

  std::optional<std::int64_t> execute(std::int64_t creatureEntry) const {
    const auto row = repository_->getCreatureDefaultTrainer(creatureEntry);
    if (!row) return std::nullopt;
    return row->trainerId;
  }

 private:
  std::shared_ptr<CreatureDefaultTrainerRepository> repository_;
};

}  // namespace zelk
