// How a translations save ends, shared by the translations dialogs and the
// delegates that write for them. A save is about the translations of one
// owner, or about the record's own row where the translations are its
// columns (a WriteSubject), so a save after a write of unknown outcome about
// the same subject waits for that one's decision, whichever dialog, form or
// list made it. The activity entry of a save is posted once it is known to
// have landed: by the save right after it committed, or, when its COMMIT's
// answer was lost, by the decision of the receipt the driver left in the
// save's context. A save of unknown outcome is kept and decided as every
// other write (unknown_writes.hpp): what became of it is told through the same
// notice, whether the dialog is still open or not; an open dialog stays
// saving until then: one that landed closes it as saved, one that did not
// (or could not be decided) leaves it open, unchanged, to save again.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "entity/core/activity_log_entity.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/write_subject.hpp"

class QWidget;

namespace zelk {

// The activity entry of a translations save: the table written, the action
// (a save that only adds rows creates them; any other updates the owner's
// translations), the name and the owner's key values ("378", "13/2").
struct LocaleEntry {
  std::string module;
  ActivityActionType action = ActivityActionType::update;
  std::string name;
  std::string key;
};

// What one translations save carries: the context its repositories write
// through (where the driver leaves the receipt of a lost answer), and the
// activity entry to post once it landed (none: it wrote nothing).
class LocaleWrite {
 public:
  WriteContext& context() { return *context_; }
  const std::shared_ptr<WriteContext>& sharedContext() const { return context_; }
  void note(LocaleEntry entry) { entry_ = std::move(entry); }
  // The entry noted, if any.
  const std::optional<LocaleEntry>& entry() const { return entry_; }
  // Posts the entry noted, if any; a failure to post is logged (the write has happened).
  void post() const noexcept;

 private:
  std::shared_ptr<WriteContext> context_ = std::make_shared<WriteContext>();
  std::optional<LocaleEntry> entry_;
};

// The save of a translations dialog: what it is about, and the write of the
// changes (on a worker, through the LocaleWrite it is handed).
template <class Changes>
struct LocaleSave {
  WriteSubject subject;
  std::function<void(LocaleWrite&, const Changes&)> write;
};

// Worker. Runs write through `locale`'s context, noting `entry`; once it
// committed posts that entry.
void recordLocaleWrite(LocaleWrite& locale, LocaleEntry entry, const std::function<void(WriteContext&)>& write);

// The ends of a dialog's save, run on the UI thread while the dialog lives.
struct LocaleSaveEnds {
  std::function<void()> saved;                                  // close as saved
  std::function<void(const QString& text, bool failed)> stopped;  // saving ends with text; failed: a failure
  std::function<void(const QString& text)> pending;             // not yet known: still saving
  std::function<QString(const std::exception_ptr&)> failureText = {};  // a failure's words (none: zelkErrorMessage's)
};

// Runs save on a worker, after the decision of any save of unknown outcome
// about `subject`, and ends it through `ends`; a failure is logged under
// logText. A save of unknown outcome is kept about `subject` for the next
// one; its decision goes on when the dialog goes, so what landed is still
// logged.
void runLocaleSave(QWidget* dialog, WriteSubject subject, std::function<void(LocaleWrite&)> save,
                   const QString& logText, LocaleSaveEnds ends);

}  // namespace zelk
