// Work that would hold the UI thread too long in one go (a form of hundreds
// of controls), spread over event-loop turns: each turn runs the queued steps
// until its time budget is spent (at least one step), so the window keeps
// painting and answering while a big form comes up. A lookup that needs the
// whole result calls finish(). Steps end with the owner: none runs after it.
// UI thread only.
#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

namespace zelk {

class StagedBuild final : public QObject {
 public:
  // The time one turn may spend before it yields to the event loop.
  static constexpr int kTurnBudgetMs = 8;

  explicit StagedBuild(QObject* owner, int turnBudgetMs = kTurnBudgetMs);

  // Queued after the steps already there; the first waits for the next turn.
  void add(std::function<void()> step);
  // One turn's budget of steps, now (the part a page shows at once).
  void advance();
  // Every step left, now.
  void finish();
  // Drops the steps not run yet (what they would make is no longer wanted).
  void clear();
  bool complete() const { return steps_.empty() && running_ == 0; }
  // Runs `done` once every step has run (at once when nothing is left).
  void whenComplete(std::function<void()> done);

  // Whether every staged build under `root` (itself included) is complete.
  static bool allComplete(const QObject* root);

 private:
  void run(bool budgeted);
  void settle();

  std::deque<std::function<void()>> steps_;
  std::vector<std::function<void()>> whenComplete_;
  QTimer timer_;
  int budgetMs_;
  int running_ = 0;
};

// A widget made inside a shown one in a later turn is shown at once (left to Qt, each is shown from a queued
// call, and those all run in one later turn with the paint behind them, one long stretch); in a parent still
// hidden it is styled now, in the turn that made it rather than in the one that shows the parent.
inline void showOrPolish(QWidget* child) {
  if (child->parentWidget() && child->parentWidget()->isVisible()) {
    child->show();
  } else {
    child->ensurePolished();
  }
}

}  // namespace zelk
