// Small shared views: a page heading, a titled card and an inline error box.
#pragma once

#include <QLabel>
#include <QWidget>

#include <optional>

namespace zelk {

// 20 px, bold.
class ZelkHeader : public QLabel {
 public:
  explicit ZelkHeader(const QString& title, QWidget* parent = nullptr);
};

// A surface box with rounded corners and a soft shadow: the title, a line,
// then the child. The shadow falls outside the box: its parent leaves
// kShadowReach pixels free around it.
class ZelkCard : public QWidget {
 public:
  static constexpr int kShadowReach = 24;

  ZelkCard(QWidget* title, QWidget* child, QWidget* parent = nullptr);
  // The usual case: a text title.
  ZelkCard(const QString& title, QWidget* child, QWidget* parent = nullptr);

  QWidget* child() const { return child_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QWidget* child_;
};

// Nothing without a message; otherwise the message in a tinted box.
class ZelkInlineError : public QLabel {
 public:
  explicit ZelkInlineError(const std::optional<QString>& message = std::nullopt, QWidget* parent = nullptr);
  void setMessage(const std::optional<QString>& message);
  std::optional<QString> message() const { return message_; }
  // One line of the width the layout gives it, elided, the whole message in
  // its tooltip: it sits in a row whose height never changes.
  void setOneLine();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showText();

  std::optional<QString> message_;
  bool oneLine_ = false;
};

}  // namespace zelk
