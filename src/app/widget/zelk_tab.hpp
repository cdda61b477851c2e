// The tab bar of detail pages with a sliding underline, and the page area
// below it that fades between pages. The fade is a veil drawn over the pages
// in the colour they sit on, never an effect on the pages themselves: pages
// keep painting straight to the window, and once the veil is gone nothing of
// the previous page is left on screen. A page is built the first time its tab
// is chosen (while the old page fades) and then kept, so a visited tab keeps
// its rows, scroll position and unsaved input.
#pragma once

#include <QWidget>

#include <functional>
#include <set>
#include <vector>

class QHBoxLayout;
class QPropertyAnimation;
class QVariantAnimation;
class QScrollArea;
class QStackedLayout;

namespace zelk {

using ZelkPageFactory = std::function<QWidget*()>;

class LazyIndexedStack : public QWidget {
 public:
  LazyIndexedStack(std::vector<ZelkPageFactory> children, QWidget* parent = nullptr);
  void setIndex(int index);
  // Builds the page at `index` without showing it, so that showing it later costs only the show.
  void prepare(int index);
  int index() const { return index_; }
  // The page at `index`, or null while it has never been shown.
  QWidget* builtPage(int index) const;
  // How much of the current page shows through the veil: 1 uncovered, 0 hidden.
  void setPageOpacity(double opacity);
  double pageOpacity() const { return pageOpacity_; }
  QWidget* veil() const { return veil_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<ZelkPageFactory> factories_;
  std::vector<QWidget*> built_;
  std::set<int> activated_;
  QStackedLayout* stack_;
  QWidget* veil_;
  double pageOpacity_ = 1.0;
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
  // How long a tap on `index` waits for the bar to bring that tab to its
  // middle: kScrollMs, or 0 when the bar is already where it would scroll to.
  int scrollWait(int index) const;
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
  int scrollTarget(int index) const;  // the bar's scroll value that centres the tab
  void moveIndicator(bool animate);
  void fadeTo(double opacity);
  void switchPages(int index);

  QStringList labels_;
  std::set<int> disabled_;
  std::vector<QWidget*> items_;
  QScrollArea* bar_ = nullptr;
  QWidget* indicator_ = nullptr;
  QPropertyAnimation* indicatorAnimation_ = nullptr;
  LazyIndexedStack* stack_ = nullptr;
  QVariantAnimation* fade_ = nullptr;
  int index_ = 0;
  bool switching_ = false;
};

}  // namespace zelk
