#include "widget/zelk_header.hpp"

#include "widget/zelk_soft_shadow.hpp"
#include "widget/zelk_theme.hpp"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zelk {

ZelkHeader::ZelkHeader(const QString& title, QWidget* parent) : QLabel(title, parent) {
  setFont(theme::textFont(20, 700));
}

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
  setText(message.value_or(QString()));
  setVisible(message.has_value());
}

}  // namespace zelk
