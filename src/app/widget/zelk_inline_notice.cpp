/*
 * Shows an optional message in a muted, selectable box and ties the label's visibility to it, so
 * nullopt takes the box out of the layout.
 */
#include "widget/zelk_inline_notice.hpp"

#include "widget/zelk_theme.hpp"

namespace zelk {

ZelkInlineNotice::ZelkInlineNotice(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("inlineNotice"));
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setStyleSheet(QStringLiteral("QLabel{background:%1;border:1px solid %2;border-radius:6px;padding:8px;color:%3;}")
                    .arg(theme::css(theme::muted()), theme::css(theme::border()), theme::css(theme::mutedForeground())));
  // Starts hidden; otherwise an empty box would appear together with the parent.
  setMessage(std::nullopt);
}

void ZelkInlineNotice::setMessage(const std::optional<QString>& message) {
  message_ = message;
  setText(message.value_or(QString()));
  setVisible(message.has_value());
}

}  // namespace zelk
