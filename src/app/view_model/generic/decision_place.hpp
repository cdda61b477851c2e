// Where the decision of a write of unknown outcome is told: the place where
// the user made the write, once. That is the machine's error line while it
// still says "…正在确认…" and a widget shows it (a page's line, a dialog or
// message that follows it), or what a dialog without such a line tells
// itself while it is open. Only when the place is gone does the notice tell
// it. Whoever hears of the decision first (the notice's listener, the watch)
// tells it there; the other gets the same answer. UI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model/generic/write_line.hpp"

namespace zelk {

// The machines' error lines a widget shows the user now. A widget that shows
// one holds a ShownLine for as long as it does.
class ShownLine {
 public:
  explicit ShownLine(const WriteLine* line) : line_(line) { ++counts()[line_]; }
  ~ShownLine() {
    auto it = counts().find(line_);
    if (it != counts().end() && --it->second <= 0) counts().erase(it);
  }
  ShownLine(const ShownLine&) = delete;
  ShownLine& operator=(const ShownLine&) = delete;

  static bool shown(const WriteLine* line) { return counts().contains(line); }

 private:
  static std::map<const WriteLine*, int>& counts() {
    static std::map<const WriteLine*, int> all;
    return all;
  }
  const WriteLine* line_;
};

// A machine's error line that showed a write of unknown outcome as being
// looked for ("…正在确认…"): the decision takes its place, whichever counter
// of the machine moved meanwhile, unless the line says something else by then
// (a later write or read of the machine has its own words there).
class DecisionLine {
 public:
  using Line = WriteLine;

  DecisionLine(QObject* machine, Line* line) : machine_(machine), line_(line) {}

  // The line says the decision in place of "…正在确认…"; true when a widget shows it to the user.
  bool show(bool landed, const std::string& text) const {
    if (!machine_ || !line_ || !line_->looking()) return false;
    line_->sayDecision(landed, QString::fromStdString(text));
    return ShownLine::shown(line_);
  }

 private:
  QPointer<QObject> machine_;  // owns line_
  Line* line_;
};

// The place of one write, told its decision (landed, not landed, given up).
class DecisionPlace {
 public:
  // A dialog without such a line tells the decision itself (`landed`, in
  // the words `text`); true when it did (it was still open).
  using Here = std::function<bool(bool landed, const std::string& text)>;

  DecisionPlace(DecisionLine line, Here here) : line_(std::move(line)), here_(std::move(here)) {}

  // True when it was told where the write was made. Told once: a second
  // word of the same (the notice after the watch) gets the first answer.
  bool tell(bool landed, const std::string& text) {
    if (told_ == text) return toldHere_;
    told_ = text;
    toldHere_ = line_.show(landed, text);
    if (!toldHere_ && here_) toldHere_ = here_(landed, text);
    return toldHere_;
  }

 private:
  DecisionLine line_;
  Here here_;
  std::optional<std::string> told_;
  bool toldHere_ = false;
};

}  // namespace zelk
