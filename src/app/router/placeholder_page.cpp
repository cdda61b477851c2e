/*
 * Builds a page that holds only a heading, inside a margin of 24 on each side.
 */
#include "router/placeholder_page.hpp"

#include <QVBoxLayout>

#include "widget/zelk_header.hpp"

namespace zelk {

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlaceholderPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 24);
  column->addWidget(new ZelkHeader(title));
  // The stretch takes up the spare height and keeps the heading at the top.
  column->addStretch(1);
}

}  // namespace zelk
