// How a translations save ends, shared by the translations dialogs and the
// delegates that write for them. The activity entry of a save is posted once
// it is known to have landed: by the save right after it committed, or, when
// its COMMIT's answer was lost, by the decision of its receipt. The dialog
// shows a save of unknown outcome as not yet known and stays saving until that
// decision: one that landed closes it as saved, one that did not leaves it open,
// unchanged, to save again.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>

#include "quib/quib_exception.hpp"

class QWidget;

namespace zelk {

// A translations write of unknown outcome with the entry to post should it
// have landed. Its cause is the write's own failure, so it reads as that one.
class RecordedUnknownWrite final : public quib::QuibException {
 public:
  RecordedUnknownWrite(const std::exception_ptr& failure, std::function<void()> post);
  const std::function<void()>& post() const { return post_; }

 private:
  std::function<void()> post_;
};

// Worker. Runs write; once it committed posts the update of `module` named
// `name` on the service locator's bus. A write of unknown outcome is thrown
// again as a RecordedUnknownWrite that carries that entry.
void recordLocaleWrite(const std::string& module, const std::string& name, const std::function<void()>& write);

// The ends of a dialog's save, run on the UI thread while the dialog lives.
struct LocaleSaveEnds {
  std::function<void()> saved;                                  // close as saved
  std::function<void(const QString& text, bool failed)> stopped;  // saving ends with text; failed: a failure
  std::function<void(const QString& text)> pending;             // not yet known: still saving
  std::function<QString(const std::exception_ptr&)> failureText = {};  // a failure's words (none: zelkErrorMessage's)
};

// Runs save on a worker and ends it through `ends`; a failure is logged under
// logText. The decision of a write of unknown outcome goes on when the
// dialog goes, so what landed is still logged.
void runLocaleSave(QWidget* dialog, std::function<void()> save, const QString& logText, LocaleSaveEnds ends);

}  // namespace zelk
