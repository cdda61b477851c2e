// The error line of a tab over its view model's `error`, where a failed save
// of the tab's form reads as the form told it: the view model words the
// failure as zelkErrorMessage does (a refused column by its name), the form by
// its fields' labels. While a save runs the line waits for the form's words,
// so the column's name never shows. A refusal of the tab's form goes when its
// dialog is discarded; a write of unknown outcome stays, as the view model
// decides it. A failure the user was told of elsewhere (a row dialog, the
// error dialog) is not told again here: the line is for the tab's own list,
// and shows what the view model says of it next; but a write of unknown
// outcome whose dialog went before its decision is told here. The line shows
// the view model's error line to the user (ShownLine). UI thread only.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/generic/decision_place.hpp"

namespace zelk {

class SaveFailureBanner {
 public:
  using Show = std::function<void(const std::optional<QString>&)>;

  void setShow(Show show) {
    show_ = std::move(show);
    redraw();
  }
  // The view model's error line, which this shows.
  void setLine(const WriteLine* line) { shown_ = std::make_unique<ShownLine>(line); }

  // The view model's error line changed: its words and what they say.
  void errorChanged(const WriteLine& line) {
    error_ = line.value();
    decided_ = line.decision().has_value();
    redraw();
  }

  void saveStarted() {
    ++running_;
    discardedWhileSaving_ = false;
    outcome_.reset();
    redraw();
  }

  // The save ended: `failure` none when it succeeded, else the words the form showed for it.
  void saveEnded(const std::exception_ptr& failure, const QString& text) {
    if (!running_) return;
    --running_;
    outcome_.reset();
    if (failure) {
      const bool refusal = !isWriteOutcomeUnknown(failure);
      outcome_ = Outcome{QString::fromStdString(zelkErrorMessage(failure)), text, refusal,
                         refusal && discardedWhileSaving_};
    }
    redraw();
  }

  // The failure of an operation that began with saveStarted, once told to the
  // user elsewhere (none when it succeeded): the view model's words for it stay off the line.
  void endedElsewhere(const std::exception_ptr& failure) {
    if (!running_) return;
    --running_;
    outcome_.reset();
    if (failure) {
      outcome_ = Outcome{QString::fromStdString(zelkErrorMessage(failure)), QString(), true, true,
                         isWriteOutcomeUnknown(failure)};
    }
    redraw();
  }

  // The line shows what the form said of the last save's failure.
  bool showsOutcome() const { return !running_ && outcome_ && !outcome_->dismissed && !outcome_->unknownElsewhere; }

  // The dialog the form was in was closed without a save: a write of unknown
  // outcome it told is told here from now on.
  void discarded() {
    if (running_) {
      discardedWhileSaving_ = true;
    } else if (outcome_ && outcome_->unknownElsewhere) {
      outcome_.reset();
    } else if (outcome_ && outcome_->refusal) {
      outcome_->dismissed = true;
    }
    redraw();
  }

  // The decision of a write told elsewhere found no place there (its dialog
  // and message went): the line tells it.
  void toldHere() {
    if (running_ || !outcome_) return;
    outcome_.reset();
    redraw();
  }

 private:
  struct Outcome {
    QString raw;   // what the view model says of the failure
    QString text;  // what the form says of it
    bool refusal;
    bool dismissed;
    bool unknownElsewhere = false;  // a write of unknown outcome told elsewhere: so is its decision
  };

  void redraw() {
    if (!show_) return;
    // The view model cleared its error when the save began; what it sets meanwhile is the save's end.
    if (running_) return show_(std::nullopt);
    if (outcome_ && error_ != outcome_->raw) {
      // The decision of a write told elsewhere is told there too (the dialog's line, the notice).
      if (outcome_->unknownElsewhere && decided_) {
        outcome_->raw = *error_;
        outcome_->unknownElsewhere = false;
      } else {
        outcome_.reset();
      }
    }
    if (!outcome_) return show_(error_);
    if (outcome_->dismissed) return show_(std::nullopt);
    show_(outcome_->text);
  }

  Show show_;
  std::unique_ptr<ShownLine> shown_;
  std::optional<QString> error_;
  bool decided_ = false;  // error_ is the decision of a write of unknown outcome
  std::optional<Outcome> outcome_;
  int running_ = 0;  // operations begun and not ended: a save, or one told elsewhere
  bool discardedWhileSaving_ = false;
};

}  // namespace zelk
