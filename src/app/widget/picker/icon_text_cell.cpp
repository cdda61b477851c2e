#include "widget/picker/icon_text_cell.hpp"

#include <QPainter>

#include <optional>

#include "widget/zelk_icon_text.hpp"

namespace zelk {

ZelkTableCell iconTextCell(const QString& icon, const QString& text, QColor color) {
  ZelkTableCell cell = ZelkTableCell::ofText(text, color);
  cell.paint = [icon, text, color](QPainter* painter, const QRect& rect) {
    ZelkIconText widget(icon, text, color.isValid() ? std::optional<QColor>(color) : std::nullopt);
    widget.resize(rect.size());
    widget.render(painter, rect.topLeft(), QRegion(), QWidget::DrawChildren);
  };
  return cell;
}

}  // namespace zelk
