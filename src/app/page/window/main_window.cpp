#include "page/window/main_window.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "widget/dialog/unsaved_changes.hpp"

namespace zelk {
namespace {
constexpr int kResizeBorder = 4;
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("zelkMainWindow"));
  setMouseTracking(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kResizeBorder, kResizeBorder, kResizeBorder, kResizeBorder);
  layout->setSpacing(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window leaves the page it shows: unsaved edits there are asked about first.
  StackRouter* shell = router().shellRouter();
  if (!closing_ && shell && isAncestorOf(shell) && hasUnsavedChanges(shell->topPage())) {
    event->ignore();
    askBeforeLeaving(this, [this] {
      closing_ = true;
      close();
    });
    return;
  }
  QWidget::closeEvent(event);
}

void MainWindow::setContent(QWidget* content) {
  content->setParent(this);
  layout()->addWidget(content);
}

Qt::Edges MainWindow::edgesAt(const QPoint& pos) const {
  Qt::Edges edges;
  if (isMaximized()) return edges;
  if (pos.x() < kResizeBorder) edges |= Qt::LeftEdge;
  if (pos.x() >= width() - kResizeBorder) edges |= Qt::RightEdge;
  if (pos.y() < kResizeBorder) edges |= Qt::TopEdge;
  if (pos.y() >= height() - kResizeBorder) edges |= Qt::BottomEdge;
  return edges;
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  const Qt::Edges edges = edgesAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && edges && windowHandle()) {
    windowHandle()->startSystemResize(edges);
    return;
  }
  QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  const Qt::Edges edges = edgesAt(event->position().toPoint());
  if ((edges & Qt::LeftEdge && edges & Qt::TopEdge) || (edges & Qt::RightEdge && edges & Qt::BottomEdge)) {
    setCursor(Qt::SizeFDiagCursor);
  } else if ((edges & Qt::RightEdge && edges & Qt::TopEdge) || (edges & Qt::LeftEdge && edges & Qt::BottomEdge)) {
    setCursor(Qt::SizeBDiagCursor);
  } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
    setCursor(Qt::SizeHorCursor);
  } else if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
  QWidget::mouseMoveEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(0xE4, 0xE4, 0xE7));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void startWindowDrag(QWidget* widget) {
  if (!widget) return;
  if (QWindow* handle = widget->window()->windowHandle()) handle->startSystemMove();
}

}  // namespace zelk
