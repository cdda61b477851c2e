#include "widget/editor/staged_build.hpp"

#include <QElapsedTimer>

#include <utility>

namespace zelk {

StagedBuild::StagedBuild(QObject* owner, int turnBudgetMs) : QObject(owner), budgetMs_(turnBudgetMs) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, [this] { run(true); });
}

void StagedBuild::add(std::function<void()> step) {
  steps_.push_back(std::move(step));
  if (running_ == 0 && !timer_.isActive()) timer_.start();
}

void StagedBuild::advance() { run(true); }

void StagedBuild::finish() { run(false); }

void StagedBuild::clear() {
  steps_.clear();
  settle();
}

void StagedBuild::whenComplete(std::function<void()> done) {
  if (complete()) {
    done();
  } else {
    whenComplete_.push_back(std::move(done));
  }
}

void StagedBuild::run(bool budgeted) {
  QElapsedTimer clock;
  clock.start();
  {
    struct Running {
      int& depth;
      explicit Running(int& d) : depth(d) { ++depth; }
      ~Running() { --depth; }
    } running(running_);
    // A step may itself finish the build (a lookup of a control not built
    // yet): each leaves the queue before it runs.
    while (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
      if (budgeted && clock.elapsed() >= budgetMs_) break;
    }
  }
  settle();
}

void StagedBuild::settle() {
  if (running_ != 0) return;
  if (!steps_.empty()) {
    if (!timer_.isActive()) timer_.start();
    return;
  }
  timer_.stop();
  auto done = std::exchange(whenComplete_, {});
  for (auto& fn : done) fn();
}

bool StagedBuild::allComplete(const QObject* root) {
  if (!root) return true;
  if (const auto* self = dynamic_cast<const StagedBuild*>(root); self && !self->complete()) return false;
  // No meta-object of its own, so found by type rather than by qobject_cast.
  for (const QObject* child : root->findChildren<QObject*>()) {
    if (const auto* build = dynamic_cast<const StagedBuild*>(child); build && !build->complete()) return false;
  }
  return true;
}

}  // namespace zelk
