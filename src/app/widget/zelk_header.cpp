/*
 * Builds a page heading, a titled card and an error box from the theme's fonts and colours. The
 * card's paintEvent fills the rounded box, and a graphics effect adds the shadow. The error box
 * keeps the whole message in message_ and derives the label's text from it in showText(), which
 * runs again when the message or the mode changes and, in one-line mode, on each resize.
 */
#include "widget/zelk_header.hpp"

#include "widget/zelk_soft_shadow.hpp"
#include "widget/zelk_theme.hpp"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

ZelkHeader::ZelkHeader(const QString& title, QWidget* parent) : QLabel(title, parent) {
  setFont(theme::textFont(20, 700));
}

// The card becomes the parent of both widgets and deletes them with itself. `title` is
// dereferenced, so it must not be null.
ZelkCard::ZelkCard(QWidget* title, QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  title->setParent(this);
  title->setFont(theme::textFont(20, 700));
  title->setContentsMargins(16, 16, 16, 16);
  column->addWidget(title, 0, Qt::AlignLeft);
  auto* line = new QFrame(this);
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::withOpacity(theme::outline(), 0.2))));
  column->addWidget(line);
  column->addWidget(child, 1);
  auto* shadow = new ZelkSoftShadow(theme::withOpacity(theme::outline(), 0.1), 8, 8, 4, this);
  // A shadow reaching past the margin that parents leave free would be cut off; the check runs in
  // debug builds only.
  Q_ASSERT(shadow->reach() <= kShadowReach);
  setGraphicsEffect(shadow);
}

ZelkCard::ZelkCard(const QString& title, QWidget* child, QWidget* parent)
    : ZelkCard(new QLabel(title), child, parent) {}

void ZelkCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(rect()), 4, 4);
  p.fillPath(path, theme::surface());
}

ZelkInlineError::ZelkInlineError(const std::optional<QString>& message, QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setStyleSheet(QStringLiteral("QLabel{background:%1;border:1px solid %2;border-radius:6px;padding:8px;color:%3;}")
                    .arg(theme::css(theme::withOpacity(theme::destructive(), 0.1)),
                         theme::css(theme::withOpacity(theme::destructive(), 0.4)), theme::css(theme::destructive())));
  setMessage(message);
}

void ZelkInlineError::setMessage(const std::optional<QString>& message) {
  message_ = message;
  showText();
  // An empty string still counts as a message and shows an empty box; only nullopt hides the
  // label.
  setVisible(message.has_value());
}

void ZelkInlineError::setOneLine() {
  oneLine_ = true;
  setWordWrap(false);
  // Ignored keeps the text's width out of the layout, so a long message cannot widen the row.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  showText();
}

void ZelkInlineError::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (oneLine_) showText();
}

void ZelkInlineError::showText() {
  const QString text = message_.value_or(QString());
  if (!oneLine_) return setText(text);
  setToolTip(text);
  // Cut from message_ rather than from text(), so a label that was narrow shows more again once it
  // widens.
  setText(fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, contentsRect().width())));
}

}  // namespace zelk
