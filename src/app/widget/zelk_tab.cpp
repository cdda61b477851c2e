/*
 * A tab bar over a stack of pages that are built when first needed. A tap reaches
 * ZelkTab::eventFilter and then handleTap, which scrolls the bar, fades the old page out, builds
 * the new one while hidden, and leaves switchPages to swap them and fade in. These steps are
 * chained by single-shot timers, and switching_ stays set from the tap to the end of the last fade
 * so that two switches cannot overlap. The fade is a veil painted over the pages, not a change to
 * the pages themselves.
 */
#include "widget/zelk_tab.hpp"

#include "widget/zelk_theme.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace zelk {

namespace {

// Imitates page opacity by painting the background colour over the pages: a cover of 0 shows them
// fully, 1 hides them.
class FadeVeil final : public QWidget {
 public:
  explicit FadeVeil(QWidget* parent) : QWidget(parent) { hide(); }
  void setCover(double cover) {
    cover_ = cover;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QColor colour = backdrop();
    colour.setAlphaF(float(std::clamp(cover_, 0.0, 1.0)));
    QPainter(this).fillRect(rect(), colour);
  }

 private:
  // The colour the pages are drawn on: that of the nearest ancestor that fills its background.
  QColor backdrop() const {
    // The walk ends at the window at the latest, since a window counts even if it does not fill
    // its background.
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
      if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    }
    return palette().color(QPalette::Window);
  }

  double cover_ = 0;
};

}  // namespace

LazyIndexedStack::LazyIndexedStack(std::vector<ZelkPageFactory> children, QWidget* parent)
    : QWidget(parent), factories_(std::move(children)), built_(factories_.size(), nullptr) {
  // built_ runs parallel to factories_, with a null entry for each page not made yet.
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  veil_ = new FadeVeil(this);
}

// Makes a page without showing it, and at most once; an index out of range is ignored.
void LazyIndexedStack::prepare(int index) {
  if (index < 0 || index >= int(factories_.size())) return;
  QWidget*& page = built_[std::size_t(index)];
  if (page) return;
  page = factories_[std::size_t(index)]();
  // An empty widget stands for a factory that returned null, so the entry is filled and the
  // factory is not called again.
  if (!page) page = new QWidget();
  // The stack keeps every page but the current one hidden.
  stack_->addWidget(page);
  // A page built just now lies above the veil.
  veil_->raise();
}

void LazyIndexedStack::setIndex(int index) {
  if (index < 0 || index >= int(factories_.size())) return;
  prepare(index);
  index_ = index;
  // Records pages that were actually shown, as opposed to those only built by prepare.
  activated_.insert(index);
  stack_->setCurrentWidget(built_[std::size_t(index)]);
  veil_->raise();
}

// An opacity of 0.25 becomes a cover of 0.75. Values outside 0..1 are clamped first.
void LazyIndexedStack::setPageOpacity(double opacity) {
  pageOpacity_ = std::clamp(opacity, 0.0, 1.0);
  auto* veil = static_cast<FadeVeil*>(veil_);
  veil->setCover(1.0 - pageOpacity_);
  if (pageOpacity_ >= 1.0) {
    // Hiding the veil repaints everything under it from the pages themselves.
    veil->hide();
    return;
  }
  veil->setGeometry(rect());
  veil->raise();
  veil->show();
}

void LazyIndexedStack::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The veil is not in the stacked layout, so nothing else keeps it at the size of the pages.
  veil_->setGeometry(rect());
}

// Only looks the page up: the result is null for an index out of range and for a page not built
// yet.
QWidget* LazyIndexedStack::builtPage(int index) const {
  if (index < 0 || index >= int(built_.size())) return nullptr;
  return built_[std::size_t(index)];
}

namespace {

class TabItem final : public QLabel {
 public:
  TabItem(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setContentsMargins(8, 0, 8, 0);
    setAlignment(Qt::AlignCenter);
    setFixedHeight(ZelkTab::kBarHeight);
    setFont(theme::textFont(14, 500));
  }
  // Disabled wins over selected for the colour and the cursor, while the weight follows selected
  // alone.
  void setState(bool selected, bool disabled) {
    QColor color = theme::onSurface();
    if (disabled) {
      color = theme::withOpacity(theme::outline(), 0.5);
    } else if (selected) {
      color = theme::primary();
    }
    setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(color)));
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QFont f = font();
    f.setWeight(selected ? QFont::DemiBold : QFont::Medium);
    setFont(f);
  }
};

class BarStrip final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(theme::withOpacity(theme::outline(), 0.2));
    p.drawLine(0, height() - 1, width(), height() - 1);
  }
};

}  // namespace

ZelkTab::ZelkTab(const QStringList& labels, std::vector<ZelkPageFactory> pages, std::set<int> disabled,
                 QWidget* parent)
    : QWidget(parent), labels_(labels), disabled_(std::move(disabled)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* strip = new BarStrip(this);
  strip->setFixedHeight(kBarHeight);
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(0, 0, 0, 0);
  bar_ = new QScrollArea(strip);
  bar_->setFrameShape(QFrame::NoFrame);
  bar_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bar_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bar_->setWidgetResizable(false);
  bar_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  bar_->viewport()->setAutoFillBackground(false);
  auto* row = new QWidget();
  row->setAutoFillBackground(false);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  // The row takes the size its labels ask for, independent of the viewport, so a long row
  // overflows and can be scrolled instead of being squeezed.
  rowLayout->setSizeConstraint(QLayout::SetFixedSize);
  for (int i = 0; i < labels.size(); ++i) {
    auto* item = new TabItem(labels[i], row);
    item->installEventFilter(this);
    items_.push_back(item);
    rowLayout->addWidget(item);
  }
  bar_->setWidget(row);
  stripLayout->addWidget(bar_);
  column->addWidget(strip);

  // The underline belongs to the viewport, not to the scrolled row, so it does not move with the
  // tabs; each change of the scroll value has to place it again.
  indicator_ = new QWidget(bar_->viewport());
  indicator_->setObjectName(QStringLiteral("zelkTabIndicator"));
  indicator_->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::primary())));
  indicatorAnimation_ = new QPropertyAnimation(indicator_, "geometry", this);
  indicatorAnimation_->setDuration(kIndicatorMs);
  indicatorAnimation_->setEasingCurve(QEasingCurve::OutCubic);
  connect(bar_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { moveIndicator(false); });
  row->installEventFilter(this);

  stack_ = new LazyIndexedStack(std::move(pages), this);
  fade_ = new QVariantAnimation(this);
  fade_->setDuration(kFadeMs);
  // Fast at first, slow at the end: the old page is nearly gone well before its fade ends, and the new one
  // is nearly all there early in its own.
  fade_->setEasingCurve(QEasingCurve::OutCubic);
  connect(fade_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { stack_->setPageOpacity(value.toDouble()); });
  column->addWidget(stack_, 1);

  // Only the first page is built up front.
  stack_->setIndex(0);
  updateItems();
}

QRect ZelkTab::indicatorTarget() const {
  if (items_.empty()) return {};
  const QWidget* item = items_[std::size_t(index_)];
  // The offset is the sum of the widths of the tabs before the current one.
  int offset = 0;
  for (int i = 0; i < index_; ++i) offset += items_[std::size_t(i)]->width();
  // With tabs 60, 80 and 70 wide, the third one current and the bar scrolled by 30, x is 60 + 80 -
  // 30 = 110 and the width 70. The sum holds because the row has no margins or spacing.
  return QRect(offset - bar_->horizontalScrollBar()->value(), kBarHeight - 2, item->width(), 2);
}

void ZelkTab::moveIndicator(bool animate) {
  const QRect target = indicatorTarget();
  indicator_->raise();
  if (animate && indicator_->isVisible()) {
    indicatorAnimation_->stop();
    indicatorAnimation_->setStartValue(indicator_->geometry());
    indicatorAnimation_->setEndValue(target);
    indicatorAnimation_->start();
  } else {
    if (indicatorAnimation_->state() == QAbstractAnimation::Running) {
      // A slide in progress is given the new end instead of being cut short by a jump.
      indicatorAnimation_->setEndValue(target);
    } else {
      indicator_->setGeometry(target);
    }
  }
}

void ZelkTab::updateItems() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    static_cast<TabItem*>(items_[i])->setState(int(i) == index_, disabled_.count(int(i)) > 0);
  }
}

// Watches the row and its labels. Layout events are passed on after scheduling the underline; a
// left-button release on an enabled tab is consumed.
bool ZelkTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
    // Item widths are known once laid out; the underline follows them.
    QTimer::singleShot(0, this, [this] { moveIndicator(false); });
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == watched && mouse->button() == Qt::LeftButton && !disabled_.count(int(i))) {
        handleTap(int(i));
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Changes only the look of the tabs and which taps count; the current page stays, even if its own
// tab is now disabled.
void ZelkTab::setDisabledTabs(std::set<int> disabled) {
  disabled_ = std::move(disabled);
  updateItems();
}

int ZelkTab::scrollTarget(int index) const {
  QWidget* item = items_[std::size_t(index)];
  QScrollBar* scroll = bar_->horizontalScrollBar();
  // A tab at x 300 and 80 wide in a viewport of 400 gives 300 + 40 - 200 = 140. The clamp keeps
  // tabs near either end from scrolling past the bar's range.
  const int centred = item->x() + item->width() / 2 - bar_->viewport()->width() / 2;
  return std::clamp(centred, scroll->minimum(), scroll->maximum());
}

int ZelkTab::scrollWait(int index) const {
  return scrollTarget(index) == bar_->horizontalScrollBar()->value() ? 0 : kScrollMs;
}

void ZelkTab::handleTap(int index) {
  if (switching_ || index == index_ || index < 0 || index >= int(items_.size())) return;
  if (disabled_.count(index)) return;
  switching_ = true;

  // Scroll the tapped tab to the middle of the bar, then fade out, switch, fade in. A bar that is already
  // there (all its tabs fit, as on most pages) has nothing to wait for.
  const int wait = scrollWait(index);
  if (wait > 0) {
    QScrollBar* scroll = bar_->horizontalScrollBar();
    auto* scrollAnimation = new QPropertyAnimation(scroll, "value", this);
    scrollAnimation->setDuration(kScrollMs);
    scrollAnimation->setStartValue(scroll->value());
    scrollAnimation->setEndValue(scrollTarget(index));
    scrollAnimation->start(QAbstractAnimation::DeleteWhenStopped);
  }

  // The timers are bound to this object, so none of the remaining steps runs once the tab widget
  // is destroyed.
  QTimer::singleShot(wait, this, [this, index] {
    fadeTo(0.0);
    // A page never shown is made while the old one fades, hidden, so the switch itself only shows it.
    QTimer::singleShot(0, this, [this, index] { stack_->prepare(index); });
    QTimer::singleShot(kFadeMs, this, [this, index] { switchPages(index); });
  });
}

void ZelkTab::switchPages(int index) {
  // What is left of the old page goes out of sight before the new one is shown.
  fade_->stop();
  // The fade and the timer that leads here run separately, so the veil is forced to full cover;
  // otherwise the new page could flash through. index_ is set before updateItems and moveIndicator
  // because both read it.
  stack_->setPageOpacity(0.0);
  index_ = index;
  stack_->setIndex(index);
  updateItems();
  moveIndicator(true);
  fadeTo(1.0);
  QTimer::singleShot(kFadeMs, this, [this] {
    fade_->stop();
    // Full opacity is set outright, which also hides the veil, and only then are taps accepted
    // again.
    stack_->setPageOpacity(1.0);
    switching_ = false;
  });
}

void ZelkTab::fadeTo(double opacity) {
  fade_->stop();
  // Starting from the current opacity avoids a jump if an earlier fade was stopped halfway.
  fade_->setStartValue(stack_->pageOpacity());
  fade_->setEndValue(opacity);
  fade_->start();
}

}  // namespace zelk
