// The error line of a tab over its view model's `error`, where a failed save
// of the tab's form reads as the form told it: the view model words the
// failure as zelkErrorMessage does (a refused column by its name), the form by
// its fields' labels. While a save runs the line waits for the form's words,
// so the column's name never shows. A refusal of a row dialog's save goes
// when that dialog is discarded; a write of unknown outcome stays, as the view
// model decides it. UI thread only.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "infrastructure/errors/zelk_error_message.hpp"

namespace zelk {

class SaveFailureBanner {
 public:
  using Show = std::function<void(const std::optional<QString>&)>;

  void setShow(Show show) {
    show_ = std::move(show);
    redraw();
  }

  // The view model's error changed.
  void errorChanged(std::optional<QString> error) {
    error_ = std::move(error);
    redraw();
  }

  void saveStarted() {
    saving_ = true;
    discardedWhileSaving_ = false;
    outcome_.reset();
    redraw();
  }

  // The save ended: `failure` none when it succeeded, else the words the form showed for it.
  void saveEnded(const std::exception_ptr& failure, const QString& text) {
    if (!saving_) return;
    saving_ = false;
    outcome_.reset();
    if (failure) {
      const bool refusal = !isWriteOutcomeUnknown(failure);
      outcome_ = Outcome{QString::fromStdString(zelkErrorMessage(failure)), text, refusal,
                         refusal && discardedWhileSaving_};
    }
    redraw();
  }

  // The dialog the form was in was closed without a save.
  void discarded() {
    if (saving_) {
      discardedWhileSaving_ = true;
    } else if (outcome_ && outcome_->refusal) {
      outcome_->dismissed = true;
    }
    redraw();
  }

 private:
  struct Outcome {
    QString raw;   // what the view model says of the failure
    QString text;  // what the form says of it
    bool refusal;
    bool dismissed;
  };

  void redraw() {
    if (!show_) return;
    // The view model cleared its error when the save began; what it sets meanwhile is the save's end.
    if (saving_) return show_(std::nullopt);
    if (outcome_ && error_ != outcome_->raw) outcome_.reset();
    if (!outcome_) return show_(error_);
    if (outcome_->dismissed) return show_(std::nullopt);
    show_(outcome_->text);
  }

  Show show_;
  std::optional<QString> error_;
  std::optional<Outcome> outcome_;
  bool saving_ = false;
  bool discardedWhileSaving_ = false;
};

}  // namespace zelk
