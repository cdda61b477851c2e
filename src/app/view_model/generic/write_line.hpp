// A machine's error line: the words it shows, and what those words are about
// when they tell of a write of unknown outcome (the outcome being looked for,
// or its decision). Widgets act on that, never on the words: a reworded text
// or another verb changes nothing they decide. Whatever else is put on the
// line is plain words. UI thread only.
#pragma once

#include <QProperty>
#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "infrastructure/errors/zelk_error_message.hpp"

namespace zelk {

class WriteLine : public QProperty<std::optional<QString>> {
 public:
  using Words = std::optional<QString>;

  WriteLine() = default;

  // Plain words (none: the line is empty).
  WriteLine& operator=(Words words) {
    setValue(std::move(words));
    return *this;
  }
  void setValue(Words words) { say(Says::words, std::move(words)); }

  // The failure of a write, in the user's words (`reported`: in the write's
  // verb); one of unknown outcome says it is being looked for.
  void sayFailure(const std::exception_ptr& reported) {
    say(isWriteOutcomeUnknown(reported) ? Says::looking : Says::words,
        QString::fromStdString(zelkErrorMessage(reported)));
  }
  // The decision of a write of unknown outcome takes the line: landed or not (given up is not).
  void sayDecision(bool landed, QString words) { say(landed ? Says::landed : Says::notLanded, std::move(words)); }

  // Counts what was put on the line: the same number, the same saying (words
  // put again count anew).
  std::uint64_t said() const { return said_; }
  // The line says that a write's outcome is being looked for.
  bool looking() const { return says_ == Says::looking; }
  // The decision the line says; none when it says no decision.
  std::optional<bool> decision() const {
    if (says_ == Says::landed) return true;
    if (says_ == Says::notLanded) return false;
    return std::nullopt;
  }

 private:
  enum class Says { words, looking, landed, notLanded };

  // What the words are is set first: a notifier of the line reads it with them.
  void say(Says says, Words words) {
    says_ = says;
    ++said_;
    QProperty::setValue(std::move(words));
  }

  Says says_ = Says::words;
  std::uint64_t said_ = 0;
};

}  // namespace zelk
