// The tab bar of detail pages with a sliding underline, and the page area
// below it that fades between pages. A page is built the first time its tab
// is shown and then kept, so a visited tab keeps its rows, scroll position
// and unsaved input.
#pragma once

#include <QWidget>

#include <functional>
#include <set>
#include <vector>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QPropertyAnimation;
class QScrollArea;
class QStackedLayout;

namespace zelk {

using ZelkPageFactory = std::function<QWidget*()>;

class LazyIndexedStack : public QWidget {
 public:
  LazyIndexedStack(std::vector<ZelkPageFactory> children, QWidget* parent = nullptr);
  void setIndex(int index);
  int index() const { return index_; }
  // The page at `index`, or null while it has never been shown.
  QWidget* builtPage(int index) const;

 private:
  std::vector<ZelkPageFactory> factories_;
  std::vector<QWidget*> built_;
  std::set<int> activated_;
  QStackedLayout* stack_;
  int index_ = -1;
};

class ZelkTab : public QWidget {
 public:
  static constexpr int kBarHeight = 40;
  static constexpr int kScrollMs = 150;
  static constexpr int kFadeMs = 150;
  static constexpr int kIndicatorMs = 300;

  ZelkTab(const QStringList& labels, std::vector<ZelkPageFactory> pages, std::set<int> disabled = {},
          QWidget* parent = nullptr);

  void handleTap(int index);
  // A detail page disables its child tabs while its record is new.
  void setDisabledTabs(std::set<int> disabled);
  int index() const { return index_; }
  bool switching() const { return switching_; }
  LazyIndexedStack* pages() const { return stack_; }
  QWidget* tabItem(int index) const { return items_[std::size_t(index)]; }
  // Where the underline is headed: left edge in bar coordinates and width.
  QRect indicatorTarget() const;
  QWidget* indicator() const { return indicator_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateItems();
  void moveIndicator(bool animate);

  QStringList labels_;
  std::set<int> disabled_;
  std::vector<QWidget*> items_;
  QScrollArea* bar_ = nullptr;
  QWidget* indicator_ = nullptr;
  QPropertyAnimation* indicatorAnimation_ = nullptr;
  LazyIndexedStack* stack_ = nullptr;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QPropertyAnimation* fade_ = nullptr;
  int index_ = 0;
  bool switching_ = false;
};

}  // namespace zelk
