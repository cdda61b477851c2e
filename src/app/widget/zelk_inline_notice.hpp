// A line above a list that tells what the list cannot show yet and how to
// get it (a client table the DBC import left out); hidden while there is
// nothing to tell. Unlike the error line, the rows below it are complete.
#pragma once

#include <QLabel>
#include <QString>

#include <optional>

namespace zelk {

class ZelkInlineNotice : public QLabel {
 public:
  explicit ZelkInlineNotice(QWidget* parent = nullptr);
  void setMessage(const std::optional<QString>& message);
  std::optional<QString> message() const { return message_; }

 private:
  std::optional<QString> message_;
};

}  // namespace zelk
