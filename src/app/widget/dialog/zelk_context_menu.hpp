// Row menus: a popup at a global position that closes on a choice, on a
// click outside (either button) or on escape, and is deleted when it closes.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace zelk {

struct ZelkContextMenuItem {
  QString text;
  std::optional<char32_t> icon;  // a glyph of the icon font
  bool enabled = true;
  std::function<void()> action;
};

// Returns the menu, already open; it deletes itself once closed.
QMenu* showZelkContextMenu(QWidget* context, const std::vector<ZelkContextMenuItem>& items,
                           const QPoint& globalPosition);

}  // namespace zelk
