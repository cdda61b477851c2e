#include "widget/dialog/zelk_context_menu.hpp"

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

#include <QMenu>

namespace zelk {

QMenu* showZelkContextMenu(QWidget* context, const std::vector<ZelkContextMenuItem>& items,
                           const QPoint& globalPosition) {
  auto* menu = new QMenu(context ? context->window() : nullptr);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // A press outside only closes the menu; it must not reach the row beneath
  // and open a second one.
  menu->setAttribute(Qt::WA_NoMouseReplay);
  menu->setStyleSheet(QStringLiteral("QMenu{background:%1;border:1px solid %2;border-radius:6px;padding:4px;}"
                                     "QMenu::item{padding:6px 24px 6px 8px;border-radius:4px;color:%3;}"
                                     "QMenu::item:selected{background:%4;}"
                                     "QMenu::item:disabled{color:%5;}")
                          .arg(theme::css(theme::surface()), theme::css(theme::border()),
                               theme::css(theme::onSurface()), theme::css(theme::accent()),
                               theme::css(theme::disabled())));
  for (const ZelkContextMenuItem& item : items) {
    QAction* action = menu->addAction(item.text);
    if (item.icon) action->setIcon(ZelkIcons::icon(*item.icon, 16, theme::onSurface()));
    action->setEnabled(item.enabled);
    if (item.action) {
      // Runs after the menu has closed, so the action may open a dialog.
      QObject::connect(action, &QAction::triggered, menu, [run = item.action] { run(); });
    }
  }
  menu->popup(globalPosition);
  return menu;
}

}  // namespace zelk
